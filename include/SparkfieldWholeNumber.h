#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Sparkfield
{

/// Reads a count, or any other whole number of a script: decimal digits after an optional sign, so `010` is ten, and
/// perhaps a point and zeros, so `100.0` is 100. Anything else (a fraction, an exponent, a base prefix, trailing
/// letters) gives false and leaves `value` as it is, and so does a number beyond the range of `Integer`. A field wider
/// than 32 bits takes the range of a 32-bit one.
template <std::integral Integer>
requires(!std::same_as<Integer, bool>) bool parseWholeNumber(std::string_view text, Integer& value)
{
    using Word32 = std::conditional_t<std::is_signed_v<Integer>, std::int32_t, std::uint32_t>;
    using Read = std::conditional_t<(sizeof(Integer) > sizeof(Word32)), Word32, Integer>;

    // from_chars takes a minus, but neither a plus nor a blank.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (const auto point = text.find('.');
        point != std::string_view::npos && text.find_first_not_of('0', point + 1) == std::string_view::npos)
        text.remove_suffix(text.size() - point);

    Read read{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || stop != end)
        return false;
    value = read;
    return true;
}

} // namespace Sparkfield
