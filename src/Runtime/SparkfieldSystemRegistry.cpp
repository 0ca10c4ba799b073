/*
 * Makes particle systems through an Ogre scene manager, finds them by name and brings them to
 * their end. A birth passes through adopt and a death through dispose, so mAlive tells which
 * pointers may still be followed, while mByName holds just those made by create. destroy ends a
 * system at once, or retires it while a call is open. Shutting a system down can run listeners
 * that destroy or make others, so walks use copies and test each system again before touching it.
 */
#include "Runtime/SparkfieldSystemRegistry.h"

#include "Model/SparkfieldUniqueName.h"
#include "SparkfieldSystemFactory.h"

#include <OgreSceneManager.h>

#include <algorithm>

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

    // Names are unique across scene managers: "smoke" in one scene blocks "smoke" in another. The
    // test follows the loop above because listeners run there may have taken the name.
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
    // The name may have passed to another system. If a retired "smoke" waits in one scene while a
    // new "smoke" is made in a second, ending the first must not erase the second's entry.
    if (find(system.getName()) == &system)
        mByName.erase(system.getName());
}

void SystemRegistry::destroy(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    // The pointer is only compared until it is known to be alive, so one that has already been
    // destroyed is ignored.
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
    // Listeners told by shutDown may have destroyed the system, so it is looked up again. The
    // dispose below is for a system without a scene manager; for one already gone it finds no
    // entry and does nothing.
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
    // The list is emptied before the walk, so a system retired by a listener meanwhile goes into
    // the fresh list and waits for the next call.
    for (const Link<ParticleSystem>& retired : std::exchange(mRetired, {}))
        if (retired)
            destroyNow(*retired);
}

void SystemRegistry::destroyEverything()
{
    // Destroying one may destroy others, and their listeners may make more.
    while (!mAlive.empty())
        for (ParticleSystem* system : aliveInOrderMade())
            if (mAlive.contains(system))
                destroyNow(*system);
}

ParticleSystem* SystemRegistry::adopt(Owned<ParticleSystem> system)
{
    mAlive.emplace(system.get(), mSystemsMade++);
    return system.release();
}

Ogre::String SystemRegistry::nameEmitted(const Ogre::String& templateName, const void* pool)
{
    return uniqueName(templateName, pool) + std::to_string(mEmittedNamed++);
}

std::vector<ParticleSystem*> SystemRegistry::aliveInOrderMade() const
{
    std::vector<std::pair<std::uint64_t, ParticleSystem*>> made;
    made.reserve(mAlive.size());
    for (const auto& [system, number] : mAlive)
        made.emplace_back(number, system);
    std::ranges::sort(made);
    std::vector<ParticleSystem*> systems(made.size());
    std::ranges::transform(made, systems.begin(), [](const auto& entry) { return entry.second; });
    return systems;
}

void SystemRegistry::dispose(ParticleSystem* system)
{
    // Erasing first lets the rest run once for each system, even if a listener called by shutDown
    // leads back here.
    if (mAlive.erase(system) == 0)
        return;

    const CallScope scope;
    forgetName(*system);
    system->shutDown();
    CallScope::dispose(system);
}

void SystemRegistry::leaveScene(const Ogre::SceneManager& scene)
{
    // Links are made for all systems before the first one leaves, so one destroyed along the way
    // is skipped.
    const std::vector<ParticleSystem*> alive = aliveInOrderMade();
    for (const Link<ParticleSystem>& system : std::vector<Link<ParticleSystem>>(alive.begin(), alive.end()))
        if (system)
            system->leaveScene(scene);
}

} // namespace Sparkfield
