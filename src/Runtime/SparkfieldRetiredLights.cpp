/*
 * Lights leave their scene here in two steps: `retireLight` blackens, detaches and extracts one
 * and takes ownership of it, and `destroyRetiredLights` later frees all that have gathered.
 */
#include "Runtime/SparkfieldRetiredLights.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>

#include <memory>
#include <vector>

namespace Sparkfield
{

namespace
{

// Only the thread that renders comes here.
std::vector<std::unique_ptr<Ogre::Light>> retired;

} // namespace

void retireLight(Ogre::Light& light)
{
    light.setDiffuseColour(Ogre::ColourValue::Black);
    light.setSpecularColour(Ogre::ColourValue::Black);
    light.detachFromParent();
    light._getManager()->extractMovableObject(&light);
    retired.emplace_back(&light);
}

void destroyRetiredLights()
{
    retired.clear();
}

} // namespace Sparkfield
