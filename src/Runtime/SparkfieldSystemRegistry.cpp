#include "Runtime/SparkfieldSystemRegistry.h"

#include "SparkfieldSystemFactory.h"

#include <OgreSceneManager.h>

namespace Sparkfield
{

ParticleSystem* SystemRegistry::create(const Ogre::String& name, const Ogre::String* templateName,
                                       Ogre::SceneManager* sceneManager)
{
    const CallScope scope;

    // A listener may replace the system it has just destroyed, which the scene manager still knows by that name.
    for (const Link<ParticleSystem>& retired : std::vector(mRetired))
        if (retired && retired->_getManager() == sceneManager && retired->getName() == name)
            destroyNow(*retired);

    if (mByName.contains(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "SF: ParticleSystem with name '" + name + "' already exists.",
                    "ParticleSystemManager::createParticleSystem");

    Ogre::NameValuePairList params;
    if (templateName)
        params["templateName"] = *templateName;
    auto* system = static_cast<ParticleSystem*>(
        sceneManager->createMovableObject(name, ParticleSystemFactory::SF_FACTORY_TYPE_NAME, &params));
    return mByName[name] = system;
}

ParticleSystem* SystemRegistry::find(const Ogre::String& name) const
{
    const auto entry = mByName.find(name);
    return entry == mByName.end() ? nullptr : entry->second;
}

void SystemRegistry::forgetName(const ParticleSystem& system)
{
    if (find(system.getName()) == &system)
        mByName.erase(system.getName());
}

void SystemRegistry::destroy(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    if (!mAlive.contains(system))
        return;

    forgetName(*system);
    if (system->_getManager() != sceneManager || system->mShutDown)
        return;

    if (system->mOpenCalls == 0)
        return destroyNow(*system);

    system->retire();
    mRetired.emplace_back(system);
}

void SystemRegistry::destroyNow(ParticleSystem& system)
{
    // The listeners are told first, not from inside the scene manager: they may clear the scene.
    const CallScope scope;
    if (!mAlive.contains(&system))
        return;

    system.shutDown();
    if (mAlive.contains(&system) && system._getManager())
        system._getManager()->destroyMovableObject(&system);
    dispose(&system);
}

void SystemRegistry::destroyAll(Ogre::SceneManager* sceneManager)
{
    // Destroying a system destroys those that it emits, so each name is looked up again.
    for (const auto& entry : std::map(mByName))
        if (ParticleSystem* system = find(entry.first); system && system->_getManager() == sceneManager)
            destroy(system, sceneManager);
}

void SystemRegistry::destroyRetired()
{
    for (const Link<ParticleSystem>& retired : std::exchange(mRetired, {}))
        if (retired)
            destroyNow(*retired);
}

void SystemRegistry::destroyEverything()
{
    while (!mAlive.empty())
        destroyNow(**mAlive.begin());
}

ParticleSystem* SystemRegistry::adopt(Owned<ParticleSystem> system)
{
    mAlive.insert(system.get());
    return system.release();
}

void SystemRegistry::dispose(ParticleSystem* system)
{
    if (mAlive.erase(system) == 0)
        return;

    const CallScope scope;
    forgetName(*system);
    system->shutDown();
    CallScope::dispose(system);
}

void SystemRegistry::leaveScene(const Ogre::SceneManager& scene)
{
    for (const Link<ParticleSystem>& system : std::vector<Link<ParticleSystem>>(mAlive.begin(), mAlive.end()))
        if (system)
            system->leaveScene(scene);
}

} // namespace Sparkfield
