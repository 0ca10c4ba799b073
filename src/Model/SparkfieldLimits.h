#pragma once

#include "SparkfieldMath.h"

#include <OgreColourValue.h>
#include <OgreRenderQueue.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// What keeps a value within the range that OGRE can take.
namespace Sparkfield
{

/// OGRE ends the process on a group past its last.
constexpr std::uint8_t limitRenderQueueGroup(std::uint8_t group)
{
    return std::min<std::uint8_t>(group, Ogre::RENDER_QUEUE_MAX);
}

/// Every component within 0 to 1, and 0 for NaN. OGRE wraps round instead, so that 1.01 is nearly black.
inline Ogre::ColourValue clampColour(const Ogre::ColourValue& colour)
{
    const auto clamp = [](float component) { return std::min(std::max(0.0f, component), 1.0f); };
    return Ogre::ColourValue(clamp(colour.r), clamp(colour.g), clamp(colour.b), clamp(colour.a));
}

/// For a value that feeds on itself from frame to frame: it stops growing before it can overflow and turn into NaN.
inline void assignUnlessRunaway(Ogre::Vector3& target, const Ogre::Vector3& value)
{
    if (isPlaceable(value)) [[likely]]
        target = value;
    else
        assignUnlessFurtherOut(target, value);
}

inline void assignUnlessRunaway(float& target, float value)
{
    if (std::abs(value) <= WORLD_LIMIT || std::abs(value) <= std::abs(target))
        target = value;
}

/// The same, except that a value past the limit is held at the limit, with its sign. Only NaN is refused.
inline void assignWithinLimit(float& target, float value)
{
    const float limit = std::max(WORLD_LIMIT, std::abs(target));
    if (!std::isnan(value))
        target = std::clamp(value, -limit, limit);
}

/// For a value that is given rather than grown, such as one that an emitter hands a particle: past the world's limit it
/// is held at the limit, with its sign.
inline float heldWithinLimit(float value)
{
    return std::clamp(value, -WORLD_LIMIT, WORLD_LIMIT);
}

inline Ogre::Vector3 heldWithinLimit(const Ogre::Vector3& vector)
{
    return {heldWithinLimit(vector.x), heldWithinLimit(vector.y), heldWithinLimit(vector.z)};
}

/// What an orientation that feeds on itself does with a value whose square length is past the limit: it takes it only
/// if that is no more than the square length before, and finite, so that it can come back but not run further away,
/// and neither infinity nor NaN ever gets in. Out of line, as `assignUnlessFurtherOut` is.
[[gnu::cold, gnu::noinline]] inline void assignUnlessFurtherOut(Ogre::Quaternion& target, const Ogre::Quaternion& value)
{
    const float square = value.Dot(value);
    if (square <= target.Dot(target) && square <= std::numeric_limits<float>::max())
        target = value;
}

inline void assignUnlessRunaway(Ogre::Quaternion& target, const Ogre::Quaternion& value)
{
    if (value.Dot(value) <= WORLD_LIMIT) [[likely]]
        target = value;
    else
        assignUnlessFurtherOut(target, value);
}

/// What an orientation can be divided by, so that its square length neither overflows nor underflows.
inline float largestComponentOf(const Ogre::Quaternion& orientation)
{
    const auto& [w, x, y, z] = orientation;
    return std::max({std::abs(w), std::abs(x), std::abs(y), std::abs(z)});
}

/// Component by component, which keeps the turn that the orientation stands for. The smallest divisors have no finite
/// inverse, so this divides rather than multiplies.
inline Ogre::Quaternion dividedBy(const Ogre::Quaternion& orientation, float divisor)
{
    const auto& [w, x, y, z] = orientation;
    return {w / divisor, x / divisor, y / divisor, z / divisor};
}

/// For an orientation that is given rather than grown, such as an emitter's: one whose square length is past the
/// world's limit, which turning it would carry to infinity, is given at length 1, and one that is not a number as no
/// turn.
inline Ogre::Quaternion heldWithinLimit(const Ogre::Quaternion& orientation)
{
    if (orientation.Dot(orientation) <= WORLD_LIMIT)
        return orientation;

    // Divided by its largest component first, so that its square length cannot overflow.
    const Ogre::Quaternion reach = dividedBy(orientation, largestComponentOf(orientation));
    return std::isnormal(reach.Dot(reach)) ? reach * (1 / reach.Norm()) : Ogre::Quaternion::IDENTITY;
}

/// The vector divided by its largest component, for one of which only the direction counts and whose square length
/// would overflow. One that is zero, or has a component that is infinite or NaN, is returned as it is.
inline Ogre::Vector3 atUnitReach(const Ogre::Vector3& vector)
{
    const float largest = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
    return std::isfinite(largest) && largest > 0 ? vector / largest : vector;
}

/// The cross product at length 1, or zero. Where its square length overflows, which OGRE's normalising turns into NaN
/// or zero, that of the two at unit reach is taken instead: it has the same direction.
inline Ogre::Vector3 unitCrossProduct(const Ogre::Vector3& first, const Ogre::Vector3& second)
{
    const Ogre::Vector3 product = first.crossProduct(second);
    if (std::isfinite(product.squaredLength())) [[likely]]
        return product.normalisedCopy();
    return atUnitReach(atUnitReach(first).crossProduct(atUnitReach(second))).normalisedCopy();
}

} // namespace Sparkfield
