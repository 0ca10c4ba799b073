#pragma once

#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace Sparkfield
{

/// Whether two runs of numbers are the same in every bit, so that whatever is worked out from them comes out the same
/// too. Unlike `==`, this tells -0 from 0, and finds a NaN equal to itself.
inline bool sameBits(std::span<const float> first, std::span<const float> second)
{
    return std::ranges::equal(first, second,
                              [](float one, float other)
                              { return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other); });
}

inline bool sameBits(const Ogre::Vector3& first, const Ogre::Vector3& second)
{
    return sameBits(std::span(first.ptr(), 3), std::span(second.ptr(), 3));
}

inline bool sameBits(const Ogre::Quaternion& first, const Ogre::Quaternion& second)
{
    return sameBits(std::span(first.ptr(), 4), std::span(second.ptr(), 4));
}

/// Its three rows of four lie one after the other.
inline bool sameBits(const Ogre::Affine3& first, const Ogre::Affine3& second)
{
    return sameBits(std::span(first[0], 12), std::span(second[0], 12));
}

} // namespace Sparkfield
