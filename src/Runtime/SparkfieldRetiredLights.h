#pragma once

#include <OgrePrerequisites.h>

namespace Sparkfield
{

/// Takes a light out of its scene at once, but keeps it, dark, until the frame ends. OGRE lists the lights of a scene
/// before it walks it, so one that a listener destroyed during that walk would still be used.
void retireLight(Ogre::Light& light);
void destroyRetiredLights();

} // namespace Sparkfield
