#pragma once

#include "SparkfieldExport.h"

namespace Sparkfield
{

class IElement;
class ParticleScriptSerializer;

/// Writes one kind of element as script text.
class SPARKFIELD_EXPORT ScriptWriter
{
public:
    virtual ~ScriptWriter() = default;

    virtual void write(ParticleScriptSerializer* serializer, const IElement* element) = 0;
};

} // namespace Sparkfield
