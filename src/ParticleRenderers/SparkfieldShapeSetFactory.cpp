/*
 * Keeps a list of the sets it made, so that those still alive are deleted with the factory.
 */
#include "ParticleRenderers/SparkfieldShapeSetFactory.h"

#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

namespace Sparkfield
{

ShapeSetFactory::~ShapeSetFactory()
{
    while (!mInstances.empty())
    {
        // destroyInstance erases the set from mInstances, so the first entry is fetched anew each
        // time until none is left.
        Ogre::MovableObject* set = *mInstances.begin();
        // The scene must forget the set first, or it would keep a pointer to a deleted object.
        if (Ogre::SceneManager* scene = set->_getManager())
            scene->extractMovableObject(set);
        ShapeSetFactory::destroyInstance(set);
    }
}

Ogre::MovableObject* ShapeSetFactory::createInstanceImpl(const Ogre::String& name,
                                                         const Ogre::NameValuePairList* params)
{
    const auto parameter = [params](const char* key) { return params && params->contains(key) ? params->at(key) : ""; };
    Ogre::MovableObject* set = createSet(name, Ogre::StringConverter::parseUnsignedInt(parameter("poolSize")),
                                         Ogre::StringConverter::parseBool(parameter("externalData")));
    mInstances.insert(set);
    return set;
}

void ShapeSetFactory::destroyInstance(Ogre::MovableObject* object)
{
    mInstances.erase(object);
    delete object;
}

} // namespace Sparkfield
