#pragma once

#include "SparkfieldMath.h"

#include <OgreMath.h>
#include <OgreQuaternion.h>

#include <algorithm>
#include <cmath>

namespace Sparkfield
{

/// For a value that feeds on itself from frame to frame: it stops growing before it can overflow and turn into NaN.
inline void assignUnlessRunaway(Ogre::Vector3& target, const Ogre::Vector3& value)
{
    if (isPlaceable(value))
        target = value;
}

inline void assignUnlessRunaway(float& target, float value)
{
    if (std::abs(value) <= std::max(WORLD_LIMIT, std::abs(target)))
        target = value;
}

inline void assignUnlessRunaway(Ogre::Quaternion& target, const Ogre::Quaternion& value)
{
    if (value.Dot(value) <= WORLD_LIMIT)
        target = value;
}

/// One factor for a scale of three. It is a little less than their mean, 0.9999 when unscaled, and effects are tuned to
/// it.
inline float meanScale(const Ogre::Vector3& scale)
{
    return 0.3333f * (scale.x + scale.y + scale.z);
}

/// A random point of the box from -reach to reach. The draws are for z, y and x, in that order.
inline Ogre::Vector3 randomOffset(const Ogre::Vector3& reach)
{
    const float z = Ogre::Math::RangeRandom(-reach.z, reach.z);
    const float y = Ogre::Math::RangeRandom(-reach.y, reach.y);
    const float x = Ogre::Math::RangeRandom(-reach.x, reach.x);
    return {x, y, z};
}

/// Adds the time to the count, and takes one step off it when it has passed one.
inline bool passesStep(float& count, float step, float timeElapsed)
{
    count += timeElapsed;
    if (!(count > step))
        return false;
    count -= step;
    return true;
}

} // namespace Sparkfield
