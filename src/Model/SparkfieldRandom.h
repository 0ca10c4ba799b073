#pragma once

#include <OgreMath.h>
#include <OgreVector.h>

#include <algorithm>
#include <cstddef>

// Seeded effects rely on the order of the draws, which for a vector is z, y, x.
namespace Sparkfield
{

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
    const float z = Ogre::Math::RangeRandom(-reach.z, reach.z);
    const float y = Ogre::Math::RangeRandom(-reach.y, reach.y);
    const float x = Ogre::Math::RangeRandom(-reach.x, reach.x);
    return {x, y, z};
}

/// A unit vector at right angles to the axis; zero when the axis is.
inline Ogre::Vector3 randomPerpendicular(const Ogre::Vector3& axis)
{
    return axis.crossProduct(randomPointInCube()).normalisedCopy();
}

/// Any index into a list that is not empty, each as likely as the next.
inline std::size_t randomIndex(std::size_t count)
{
    // OGRE's random number can be exactly 1.
    return std::min(std::size_t(Ogre::Math::UnitRandom() * float(count)), count - 1);
}

} // namespace Sparkfield
