#pragma once

#include <cstring>
#include <type_traits>

namespace Sparkfield
{

/// Whether two values are the same in every bit, so that whatever is worked out from them comes out the same too.
/// Unlike `==`, this tells -0 from 0, and finds a NaN equal to itself. The type must have no padding.
template <class Value>
bool sameBits(const Value& first, const Value& second)
{
    static_assert(std::is_standard_layout_v<Value>);
    return std::memcmp(&first, &second, sizeof(Value)) == 0;
}

} // namespace Sparkfield
