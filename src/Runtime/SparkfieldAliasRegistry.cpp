/*
 * Keeps aliases by name and destroys each through the manager call for its type. An alias whose
 * name is taken over moves to a second list instead of being destroyed at once, so pointers to it
 * stay usable until it is destroyed in its turn. Forgetting goes by pointer and clears both
 * containers, whatever name the alias bears by then.
 */
#include "Runtime/SparkfieldAliasRegistry.h"

#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreLogManager.h>

#include <exception>

namespace Sparkfield
{

namespace
{

// The casts are unchecked, so the type that an alias reports has to match its real class.
void destroyByType(IAlias* alias)
{
    using Type = IAlias::AliasType;
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    switch (alias->getAliasType())
    {
    case Type::Technique:
        return manager.destroyTechnique(static_cast<ParticleTechnique*>(alias));
    case Type::Renderer:
        return manager.destroyRenderer(static_cast<ParticleRenderer*>(alias));
    case Type::Emitter:
        return manager.destroyEmitter(static_cast<ParticleEmitter*>(alias));
    case Type::Affector:
        return manager.destroyAffector(static_cast<ParticleAffector*>(alias));
    case Type::Observer:
        return manager.destroyObserver(static_cast<ParticleObserver*>(alias));
    case Type::Extern:
        return manager.destroyExtern(static_cast<Extern*>(alias));
    case Type::EventHandler:
        return manager.destroyEventHandler(static_cast<ParticleEventHandler*>(alias));
    case Type::Behaviour:
        return manager.destroyBehaviour(static_cast<ParticleBehaviour*>(alias));
    case Type::Undefined:
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: Trying to delete alias of undetermined type.",
                    "ParticleSystemManager::~ParticleSystemManager");
    }
}

} // namespace

void AliasRegistry::add(IAlias* alias)
{
    // For a new name the index operator first makes a null entry, so there is nothing to set
    // aside.
    if (IAlias* replaced = std::exchange(mByName[alias->getAliasName()], alias))
        mReplaced.push_back(replaced);
    Ogre::LogManager::getSingleton().logMessage("Sparkfield: Alias '" + alias->getAliasName() + "' registered");
}

IAlias* AliasRegistry::get(const Ogre::String& name) const
{
    const auto entry = mByName.find(name);
    if (entry == mByName.end())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: Cannot find alias.", "ParticleSystemManager::getAlias");
    return entry->second;
}

void AliasRegistry::destroy(IAlias* alias)
{
    const CallScope scope;
    if (alias)
        destroyByType(alias);
    // The alias may be gone by now, so its pointer is only compared. Null entries are dropped here
    // as well, which lets destroyAll finish.
    forget(alias);
}

void AliasRegistry::forget(IAlias* alias)
{
    std::erase_if(mByName, [alias](const auto& entry) { return entry.second == alias; });
    std::erase(mReplaced, alias);
}

void AliasRegistry::destroyAll()
{
    // Held back until both containers are empty, so that an alias of no known type does not keep
    // the rest from being destroyed. Of several such failures, the last is raised.
    std::exception_ptr failure;
    while (!mByName.empty() || !mReplaced.empty())
    {
        // Fetched anew each round, since destroy erases entries and would invalidate an iterator.
        IAlias* alias = mByName.empty() ? mReplaced.back() : mByName.begin()->second;
        try
        {
            destroy(alias);
        }
        catch (const Ogre::InvalidParametersException&)
        {
            // The exception left destroy before it could forget the alias; without this the loop
            // would pick the same one again.
            forget(alias);
            if (alias->getAliasType() == IAlias::AliasType::Undefined)
                failure = std::current_exception();
            else
                CallScope::dispose(alias); // Its factory has gone.
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Sparkfield
