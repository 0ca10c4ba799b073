#pragma once

#include "SparkfieldExport.h"

namespace Sparkfield
{

/// Anything that can be written as script text. Writers receive what they write through this interface.
class SPARKFIELD_EXPORT IElement
{
public:
    virtual ~IElement() = default;
};

} // namespace Sparkfield
