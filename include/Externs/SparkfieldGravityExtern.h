#pragma once

#include "Externs/SparkfieldAttachableAffector.h"
#include "ParticleAffectors/SparkfieldGravityAffector.h"

namespace Sparkfield
{

/// Pulls particles towards the node that it is attached to.
class SPARKFIELD_EXPORT GravityExtern : public AttachableAffector<GravityAffector>
{
public:
    static const PropertyTable& getPropertyTable();
};

using GravityExternTranslator = TypeTranslator<GravityExtern>;
using GravityExternWriter = TypeWriter<GravityExtern>;
using GravityExternFactory = TypeFactory<GravityExtern, "Gravity">;

} // namespace Sparkfield
