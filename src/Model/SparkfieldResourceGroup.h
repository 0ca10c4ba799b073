#pragma once

#include "SparkfieldSystem.h"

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

} // namespace Sparkfield
