#pragma once

#include "Model/SparkfieldScopedValue.h"

namespace Sparkfield
{

/// Raises a flag for as long as it lives.
class ScopedFlag : ScopedValue<bool>
{
public:
    explicit ScopedFlag(bool& flag) : ScopedValue(flag, true) {}
};

} // namespace Sparkfield
