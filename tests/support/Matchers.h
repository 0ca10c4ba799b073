#pragma once

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <gmock/gmock.h>

#include <cmath>

namespace Sparkfield::Testing
{

/// The largest difference of any component; NaN if there is one, so that it is near nothing.
float difference(const Ogre::Vector3& a, const Ogre::Vector3& b);
float difference(const Ogre::ColourValue& a, const Ogre::ColourValue& b);
/// A quaternion and its negative are the same rotation.
float difference(const Ogre::Quaternion& a, const Ogre::Quaternion& b);

MATCHER_P2(IsWithin, tolerance, expected,
           std::string(negation ? "is not" : "is") + " within " + testing::PrintToString(tolerance) + " of " +
               testing::PrintToString(expected))
{
    return difference(arg, expected) <= tolerance;
}

inline auto Near(const Ogre::Vector3& expected, float tolerance = 1e-3f)
{
    return IsWithin(tolerance, expected);
}

inline auto Near(float x, float y, float z, float tolerance = 1e-3f)
{
    return IsWithin(tolerance, Ogre::Vector3(x, y, z));
}

inline auto Near(const Ogre::Quaternion& expected, float tolerance = 1e-3f)
{
    return IsWithin(tolerance, expected);
}

/// The default tolerance allows for 8-bit channels.
inline auto Near(const Ogre::ColourValue& expected, float tolerance = 0.01f)
{
    return IsWithin(tolerance, expected);
}

} // namespace Sparkfield::Testing
