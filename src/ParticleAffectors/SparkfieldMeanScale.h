#pragma once

#include <OgreVector.h>

namespace Sparkfield
{

/// One factor for a scale of three. It is a little less than their mean, 0.9999 when unscaled, and effects are tuned to
/// it.
inline float meanScale(const Ogre::Vector3& scale)
{
    return 0.3333f * (scale.x + scale.y + scale.z);
}

} // namespace Sparkfield
