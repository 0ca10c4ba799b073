/*
 * Connects OGRE's movable-object creation and destruction to the ParticleSystemManager singleton,
 * which must exist whenever OGRE calls in here.
 */
#include "SparkfieldSystemFactory.h"

#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"

namespace Sparkfield
{

const Ogre::String ParticleSystemFactory::SF_FACTORY_TYPE_NAME = "SFParticleSystem";

Ogre::MovableObject* ParticleSystemFactory::createInstanceImpl(const Ogre::String& name,
                                                               const Ogre::NameValuePairList* params)
{
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    // The template is optional, but a name that is given and not found makes the manager throw
    // instead of returning a bare system.
    if (params && params->contains("templateName"))
        return manager._createSystemImpl(name, params->at("templateName"));
    return manager._createSystemImpl(name);
}

void ParticleSystemFactory::destroyInstance(Ogre::MovableObject* object)
{
    ParticleSystemManager::getSingleton()._destroySystemImpl(static_cast<ParticleSystem*>(object));
}

} // namespace Sparkfield
