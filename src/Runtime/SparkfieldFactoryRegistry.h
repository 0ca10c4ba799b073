/*
 * Looks up factories by type name and uses them to create, clone and destroy components of one
 * kind. The differently named methods of each kind are reached through the member pointers in
 * Kind, so the logic is written once. Lookups that must succeed go through require or take, which
 * raise an exception when there is no factory, while find returns null.
 */
#pragma once

#include "SparkfieldCallScope.h"
#include "SparkfieldEventHandler.h"
#include "SparkfieldTechniqueComponent.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <map>

namespace Sparkfield
{

/// The factories of one kind of component, by type name. It does not own them.
template <class Factory, class Component>
class FactoryRegistry
{
public:
    /// What sets one kind apart from the others.
    struct Kind
    {
        /// As it stands in the names of operations, and in messages.
        const char* word;
        const char* lowerCaseWord;
        Ogre::String (Factory::*getFactoryType)() const;
        Component* (Factory::*create)();
        // Has to give the same string as getFactoryType of the factory that made the component,
        // because clone and destroy look the factory up by it.
        const Ogre::String& (Component::*getComponentType)() const;
    };

    explicit FactoryRegistry(const Kind& kind) : mKind(kind) {}

    void add(Factory* factory)
    {
        const Ogre::String type = (factory->*mKind.getFactoryType)();
        // A second factory of the same type takes the place of the first, which is not deleted.
        mFactories[type] = factory;
        Ogre::LogManager::getSingleton().logMessage("Sparkfield: Particle " + Ogre::String(mKind.word) + " Type '" +
                                                    type + "' registered");
    }

    Factory* find(const Ogre::String& type) const
    {
        const auto entry = mFactories.find(type);
        return entry == mFactories.end() ? nullptr : entry->second.get();
    }

    void remove(const Ogre::String& type) { take(type, "remove"); }
    // The entry is erased before the factory is deleted, so the map does not refer to it while its
    // destructor runs.
    void destroyFactory(const Ogre::String& type) { delete take(type, "destroy"); }

    Component* create(const Ogre::String& type) const { return (require(type, "create").*mKind.create)(); }

    Component* clone(Component* source) const
    {
        if (!source)
            return nullptr;

        // The copy is handed to the caller only after its attributes are copied, since
        // copyAttributesTo may throw.
        Owned<Component> copy(create((source->*mKind.getComponentType)()));
        source->copyAttributesTo(copy.get());
        return copy.release();
    }

    /// Destroys a component, after taking it from the parent that may still hold it.
    template <class Parent>
    void destroy(Component* component, void (Parent::*remove)(Component*)) const
    {
        if (!component)
            return;

        // Called only for its exception. It comes before any change, so a component whose factory
        // is missing stays whole and with its parent; AliasRegistry::destroyAll can then still
        // read its type and dispose of it.
        require((component->*mKind.getComponentType)(), "destroy");
        const CallScope scope;
        if (Parent* parent = parentOf(*component))
            (parent->*remove)(component);
        CallScope::dispose(component);
    }

private:
    // The overload is chosen at compile time: event handlers belong to an observer, the other
    // components to a technique. Either parent may be null.
    static ParticleTechnique* parentOf(const TechniqueComponent& component) { return component.getParentTechnique(); }
    static ParticleObserver* parentOf(const ParticleEventHandler& handler) { return handler.getParentObserver(); }

    // For emitters and the verb "create", a failure reads "SF: Cannot find requested emitter
    // type." and names the operation ParticleSystemManager::createEmitter.
    Factory& require(const Ogre::String& type, const Ogre::String& verb) const
    {
        Factory* factory = find(type);
        if (!factory)
            fail("requested " + Ogre::String(mKind.lowerCaseWord) + " type", verb + mKind.word);
        return *factory;
    }

    Factory* take(const Ogre::String& type, const Ogre::String& verb)
    {
        Factory* factory = find(type);
        if (!factory)
            fail(Ogre::String(mKind.lowerCaseWord) + " factory to " + verb, verb + mKind.word + "Factory");
        mFactories.erase(type);
        return factory;
    }

    [[noreturn]] static void fail(const Ogre::String& missing, const Ogre::String& operation)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: Cannot find " + missing + ".",
                    "ParticleSystemManager::" + operation);
    }

    // The struct is copied but its words are bare pointers, so they have to outlive the registry,
    // as string literals do.
    Kind mKind;
    std::map<Ogre::String, Link<Factory>> mFactories;
};

} // namespace Sparkfield
