#pragma once

#include <OgreMath.h>
#include <OgreVector.h>

#include <algorithm>
#include <cstddef>

namespace Sparkfield
{

/// A point of the cube from -1 to 1. Seeded effects rely on the order of the draws.
inline Ogre::Vector3 randomPointInCube()
{
    const float z = Ogre::Math::SymmetricRandom();
    const float y = Ogre::Math::SymmetricRandom();
    const float x = Ogre::Math::SymmetricRandom();
    return {x, y, z};
}

/// Any index into a list that is not empty, each as likely as the next.
inline std::size_t randomIndex(std::size_t count)
{
    // OGRE's random number can be exactly 1.
    return std::min(std::size_t(Ogre::Math::UnitRandom() * float(count)), count - 1);
}

} // namespace Sparkfield
