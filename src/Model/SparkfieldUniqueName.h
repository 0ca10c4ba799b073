#pragma once

#include <OgrePrerequisites.h>

#include <locale>
#include <sstream>
#include <string>

namespace Sparkfield
{

/// The prefix followed by an address: a name that no other living object of the library has.
inline Ogre::String uniqueName(const Ogre::String& prefix, const void* owner)
{
    std::ostringstream name;
    name.imbue(std::locale::classic());
    name << prefix << owner;
    return name.str();
}

/// The name, or else the first of `name_1`, `name_2`, ... that is not taken. A host may have taken a name of the
/// library's, and that object stays the host's.
template <class IsTaken>
Ogre::String firstFreeName(const Ogre::String& name, IsTaken isTaken)
{
    Ogre::String candidate = name;
    for (unsigned number = 1; isTaken(candidate); ++number)
        candidate = name + "_" + std::to_string(number);
    return candidate;
}

/// The first free name for an object of that type in the scene. OGRE throws when it is asked to make one under a name
/// that an object of the type holds there.
Ogre::String freeObjectName(const Ogre::SceneManager& scene, const Ogre::String& type, const Ogre::String& name);

/// A child of the node under the first free name of a scene node, which OGRE also throws for when a node holds it.
Ogre::SceneNode* makeChildNode(Ogre::SceneNode& parent, const Ogre::String& name);

} // namespace Sparkfield
