#pragma once

#include "SparkfieldTechnique.h"

#include <OgreSceneManager.h>

#include <string>
#include <vector>

namespace Sparkfield::Testing
{

/// Every object of that OGRE type in the scene.
template <class Object = Ogre::MovableObject>
std::vector<Object*> objectsIn(Ogre::SceneManager* scene, const std::string& type)
{
    std::vector<Object*> objects;
    for (const auto& [name, object] : scene->getMovableObjects(type))
        objects.push_back(static_cast<Object*>(object));
    return objects;
}

/// The renderer of a technique, as its own class.
template <class Renderer>
Renderer& rendererOf(ParticleTechnique* technique)
{
    return dynamic_cast<Renderer&>(*technique->getRenderer());
}

} // namespace Sparkfield::Testing
