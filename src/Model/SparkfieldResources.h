#pragma once

#include "SparkfieldSystem.h"

#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>

namespace Sparkfield
{

/// A system may outlive its group, and OGRE raises when it is asked about one that it does not know.
inline const Ogre::String& resourceGroupOf(const ParticleSystem* system)
{
    if (system && Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(system->getResourceGroupName()))
        return system->getResourceGroupName();
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

/// Raises OGRE's exception when the mesh cannot be loaded.
inline Ogre::MeshPtr loadMesh(const Ogre::String& name)
{
    constexpr auto usage = Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY;
    constexpr bool shadowed = true; // Reading then never waits for the graphics card.
    return Ogre::MeshManager::getSingleton().load(name, Ogre::RGN_DEFAULT, usage, usage, shadowed, shadowed);
}

} // namespace Sparkfield
