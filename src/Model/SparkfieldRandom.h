#pragma once

#include "Model/SparkfieldLimits.h"

#include <OgreMath.h>
#include <OgreVector.h>

#include <algorithm>
#include <cstddef>

// Seeded effects rely on the order of the draws, which for a vector is z, y, x.
namespace Sparkfield
{

/// The number at `unit` of the way from `low` to `high`: `low + unit * (high - low)`, to the bit, wherever that lies
/// between the two. Where it does not, as when the width is past the largest float, half the distance is taken twice
/// instead, and the result is held between them.
inline float between(float unit, float low, float high)
{
    const float drawn = (high - low) * unit + low;
    const float least = std::min(low, high);
    const float most = std::max(low, high);
    if (least <= drawn && drawn <= most) [[likely]]
        return drawn;

    const float half = high / 2 - low / 2;
    return std::clamp(low + half * unit + half * unit, least, most);
}

/// A number from `low` to `high`, or from `high` to `low`, to the bit as OGRE's `RangeRandom` draws it, but never
/// outside the two: a width that was rounded up cannot carry the draw past the far end.
inline float randomBetween(float low, float high)
{
    return between(Ogre::Math::UnitRandom(), low, high);
}

/// A point of the cube from -1 to 1.
inline Ogre::Vector3 randomPointInCube()
{
    const float z = Ogre::Math::SymmetricRandom();
    const float y = Ogre::Math::SymmetricRandom();
    const float x = Ogre::Math::SymmetricRandom();
    return {x, y, z};
}

/// A point of the box from -reach to reach.
inline Ogre::Vector3 randomOffset(const Ogre::Vector3& reach)
{
    const float z = randomBetween(-reach.z, reach.z);
    const float y = randomBetween(-reach.y, reach.y);
    const float x = randomBetween(-reach.x, reach.x);
    return {x, y, z};
}

/// A unit vector at right angles to the axis; zero when the axis is.
inline Ogre::Vector3 randomPerpendicular(const Ogre::Vector3& axis)
{
    return unitCrossProduct(axis, randomPointInCube());
}

/// Any index into a list that is not empty, each as likely as the next.
inline std::size_t randomIndex(std::size_t count)
{
    // OGRE's random number can be exactly 1.
    return std::min(std::size_t(Ogre::Math::UnitRandom() * float(count)), count - 1);
}

} // namespace Sparkfield
