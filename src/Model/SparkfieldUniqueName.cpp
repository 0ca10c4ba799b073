/*
 * Finds free names by giving `firstFreeName` the scene's own lookup as its test. Movable objects
 * are looked up by type, so two of different types may share a name, while scene nodes have one
 * set of names per scene.
 */
#include "Model/SparkfieldUniqueName.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Sparkfield
{

Ogre::String freeObjectName(const Ogre::SceneManager& scene, const Ogre::String& type, const Ogre::String& name)
{
    return firstFreeName(name, [&](const Ogre::String& each) { return scene.hasMovableObject(each, type); });
}

Ogre::SceneNode* makeChildNode(Ogre::SceneNode& parent, const Ogre::String& name)
{
    const Ogre::SceneManager& scene = *parent.getCreator();
    return parent.createChildSceneNode(
        firstFreeName(name, [&](const Ogre::String& each) { return scene.hasSceneNode(each); }));
}

} // namespace Sparkfield
