#include "Model/SparkfieldUniqueName.h"

#include <OgreSceneManager.h>

namespace Sparkfield
{

Ogre::String freeObjectName(const Ogre::SceneManager& scene, const Ogre::String& type, const Ogre::String& name)
{
    return firstFreeName(name, [&](const Ogre::String& each) { return scene.hasMovableObject(each, type); });
}

} // namespace Sparkfield
