#pragma once

#include <OgreColourValue.h>
#include <OgreRenderQueue.h>

#include <algorithm>
#include <cstdint>

// What every renderer does to a value before OGRE gets it.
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

} // namespace Sparkfield
