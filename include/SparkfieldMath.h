#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Sparkfield
{

/// No coordinate beyond this is handed to OGRE, whose assertions end the process once a sum or a square overflows.
inline constexpr float WORLD_LIMIT = 1e15f;

inline bool isFinite(const Ogre::Vector3& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// Whether OGRE can take this as the position or scale of a node, or as the corner of a box. False for NaN.
inline bool isPlaceable(const Ogre::Vector3& vector)
{
    return std::abs(vector.x) <= WORLD_LIMIT && std::abs(vector.y) <= WORLD_LIMIT && std::abs(vector.z) <= WORLD_LIMIT;
}

/// What a vector that feeds on itself does with a value that is not placeable: it takes it only if no component lies
/// further from 0 than both the world's limit and the same component before, so that what is past the limit can come
/// back but not run further away, and NaN never gets in. Out of line, since it is seldom called, so that its callers'
/// common case keeps its few steps.
[[gnu::cold, gnu::noinline]] inline void assignUnlessFurtherOut(Ogre::Vector3& target, Ogre::Vector3 value)
{
    const auto takes = [](float was, float now) { return std::abs(now) <= std::max(WORLD_LIMIT, std::abs(was)); };
    if (takes(target.x, value.x) && takes(target.y, value.y) && takes(target.z, value.z))
        target = value;
}

/// The length of a finite vector whose squares overflow, as near as a float comes to it.
[[gnu::cold, gnu::noinline]] inline float lengthOfLong(const Ogre::Vector3& vector)
{
    const float longest = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
    const float length = longest * (vector / longest).length();
    return std::min(length, std::numeric_limits<float>::max());
}

/// The length, finite for every finite vector.
inline float lengthOf(const Ogre::Vector3& vector)
{
    const float length = vector.length();
    return std::isfinite(length) || !isFinite(vector) ? length : lengthOfLong(vector);
}

/// The vector at length 1; nothing when it is too short or too long to have a direction, or not a number.
inline std::optional<Ogre::Vector3> headingOf(const Ogre::Vector3& vector)
{
    return std::isnormal(vector.squaredLength()) ? std::optional(vector.normalisedCopy()) : std::nullopt;
}

// OGRE's two quaternion products, to the bit. Its own are calls into another library, which cost more than the sums.

inline Ogre::Vector3 turn(const Ogre::Quaternion& by, const Ogre::Vector3& vector)
{
    const Ogre::Vector3 axis(by.x, by.y, by.z);
    const Ogre::Vector3 across = axis.crossProduct(vector);
    return vector + across * (2 * by.w) + axis.crossProduct(across) * 2;
}

inline Ogre::Quaternion turn(const Ogre::Quaternion& by, const Ogre::Quaternion& orientation)
{
    const auto& [w, x, y, z] = orientation;
    return {by.w * w - by.x * x - by.y * y - by.z * z, by.w * x + by.x * w + by.y * z - by.z * y,
            by.w * y + by.y * w + by.z * x - by.x * z, by.w * z + by.z * w + by.x * y - by.y * x};
}

} // namespace Sparkfield
