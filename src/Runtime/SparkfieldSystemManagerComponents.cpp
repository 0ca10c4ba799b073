// How the manager makes, clones and destroys techniques and components.

#include "SparkfieldSystemManager.h"

#include "Runtime/SparkfieldManagerFactories.h"
#include "SparkfieldSystem.h"

namespace Sparkfield
{

// The technique starts with a "Billboard" renderer, so it has one before the caller chooses
// another. It has no parent system yet. The caller takes over the raw pointer and ends it with
// destroyTechnique.
ParticleTechnique* ParticleSystemManager::createTechnique()
{
    // The unique_ptr holds the technique while the renderer is made and set, so an exception there
    // frees it.
    auto technique = std::make_unique<ParticleTechnique>();
    technique->setRenderer(createRenderer("Billboard"));
    return technique.release();
}

// Null gives null. The copying is done by ParticleTechnique::copyAttributesTo, which comes back to
// this manager for a clone of each component. It also copies the pointer to the parent system but
// adds the clone to no system; that is left to the caller.
ParticleTechnique* ParticleSystemManager::cloneTechnique(ParticleTechnique* technique)
{
    if (!technique)
        return nullptr;

    // Built bare, not with createTechnique: copyAttributesTo sets a clone of the source's
    // renderer, so a "Billboard" made first would go to waste.
    auto clone = std::make_unique<ParticleTechnique>();
    technique->copyAttributesTo(clone.get());
    return clone.release();
}

// Detaches the technique before disposing of it, so that its system does not keep the pointer.
// Null is ignored.
void ParticleSystemManager::destroyTechnique(ParticleTechnique* technique)
{
    if (!technique)
        return;

    const CallScope scope;
    if (ParticleSystem* system = technique->getParentSystem())
        system->removeTechnique(technique);
    // The parent is read again because removeTechnique may have cleared it. If one is still named,
    // _leaveSystem ends the subscriptions and clears the pointer.
    if (technique->getParentSystem())
        technique->_leaveSystem(); // A clone names a system that does not hold it.
    CallScope::dispose(technique);
}

// Each kind of component has its own member in mFactories and the same seven calls here. A type
// name therefore counts only within its kind: a factory added here is not found by
// getAffectorFactory, even under the same name.
void ParticleSystemManager::addEmitterFactory(ParticleEmitterFactory* factory)
{
    mFactories->emitters.add(factory);
}

ParticleEmitterFactory* ParticleSystemManager::getEmitterFactory(const Ogre::String& type) const
{
    return mFactories->emitters.find(type);
}

void ParticleSystemManager::removeEmitterFactory(const Ogre::String& type)
{
    mFactories->emitters.remove(type);
}

void ParticleSystemManager::destroyEmitterFactory(const Ogre::String& type)
{
    mFactories->emitters.destroyFactory(type);
}

// Nothing here attaches the new emitter to a technique; that takes a call to addEmitter, as
// copyAttributesTo makes for its clones.
ParticleEmitter* ParticleSystemManager::createEmitter(const Ogre::String& type)
{
    return mFactories->emitters.create(type);
}

ParticleEmitter* ParticleSystemManager::cloneEmitter(ParticleEmitter* emitter)
{
    return mFactories->emitters.clone(emitter);
}

// The member pointer tells the shared destroy how this kind is taken out of the technique that
// holds it. A new kind of component needs a remove method of its own to pass.
void ParticleSystemManager::destroyEmitter(ParticleEmitter* emitter)
{
    mFactories->emitters.destroy(emitter, &ParticleTechnique::removeEmitter);
}

void ParticleSystemManager::addAffectorFactory(ParticleAffectorFactory* factory)
{
    mFactories->affectors.add(factory);
}

ParticleAffectorFactory* ParticleSystemManager::getAffectorFactory(const Ogre::String& type) const
{
    return mFactories->affectors.find(type);
}

void ParticleSystemManager::removeAffectorFactory(const Ogre::String& type)
{
    mFactories->affectors.remove(type);
}

void ParticleSystemManager::destroyAffectorFactory(const Ogre::String& type)
{
    mFactories->affectors.destroyFactory(type);
}

ParticleAffector* ParticleSystemManager::createAffector(const Ogre::String& type)
{
    return mFactories->affectors.create(type);
}

ParticleAffector* ParticleSystemManager::cloneAffector(ParticleAffector* affector)
{
    return mFactories->affectors.clone(affector);
}

void ParticleSystemManager::destroyAffector(ParticleAffector* affector)
{
    mFactories->affectors.destroy(affector, &ParticleTechnique::removeAffector);
}

void ParticleSystemManager::addObserverFactory(ParticleObserverFactory* factory)
{
    mFactories->observers.add(factory);
}

ParticleObserverFactory* ParticleSystemManager::getObserverFactory(const Ogre::String& type) const
{
    return mFactories->observers.find(type);
}

void ParticleSystemManager::removeObserverFactory(const Ogre::String& type)
{
    mFactories->observers.remove(type);
}

void ParticleSystemManager::destroyObserverFactory(const Ogre::String& type)
{
    mFactories->observers.destroyFactory(type);
}

ParticleObserver* ParticleSystemManager::createObserver(const Ogre::String& type)
{
    return mFactories->observers.create(type);
}

ParticleObserver* ParticleSystemManager::cloneObserver(ParticleObserver* observer)
{
    return mFactories->observers.clone(observer);
}

void ParticleSystemManager::destroyObserver(ParticleObserver* observer)
{
    mFactories->observers.destroy(observer, &ParticleTechnique::removeObserver);
}

void ParticleSystemManager::addEventHandlerFactory(ParticleEventHandlerFactory* factory)
{
    mFactories->eventHandlers.add(factory);
}

ParticleEventHandlerFactory* ParticleSystemManager::getEventHandlerFactory(const Ogre::String& type) const
{
    return mFactories->eventHandlers.find(type);
}

void ParticleSystemManager::removeEventHandlerFactory(const Ogre::String& type)
{
    mFactories->eventHandlers.remove(type);
}

void ParticleSystemManager::destroyEventHandlerFactory(const Ogre::String& type)
{
    mFactories->eventHandlers.destroyFactory(type);
}

ParticleEventHandler* ParticleSystemManager::createEventHandler(const Ogre::String& type)
{
    return mFactories->eventHandlers.create(type);
}

// The null test comes first, so a null handler goes on to the factories' clone. A handler with an
// empty type name comes back as the same pointer, so source and copy then hold one object, and a
// change made through either shows in both.
ParticleEventHandler* ParticleSystemManager::cloneEventHandler(ParticleEventHandler* eventHandler)
{
    // A handler without a type name is its maker's: it is shared, and never destroyed here.
    return eventHandler && eventHandler->getEventHandlerType().empty() ? eventHandler
                                                                       : mFactories->eventHandlers.clone(eventHandler);
}

// Mirrors cloneEventHandler: a handler that it would share is left alone, or its other holders
// would keep a dead pointer. Null is ignored too. The detaching method is an observer's, since
// observers and not techniques hold event handlers.
void ParticleSystemManager::destroyEventHandler(ParticleEventHandler* eventHandler)
{
    if (eventHandler && !eventHandler->getEventHandlerType().empty())
        mFactories->eventHandlers.destroy(eventHandler, &ParticleObserver::removeEventHandler);
}

void ParticleSystemManager::addRendererFactory(ParticleRendererFactory* factory)
{
    mFactories->renderers.add(factory);
}

ParticleRendererFactory* ParticleSystemManager::getRendererFactory(const Ogre::String& type) const
{
    return mFactories->renderers.find(type);
}

// createTechnique asks for "Billboard" by name, so removing that factory affects every technique
// it makes afterwards.
void ParticleSystemManager::removeRendererFactory(const Ogre::String& type)
{
    mFactories->renderers.remove(type);
}

void ParticleSystemManager::destroyRendererFactory(const Ogre::String& type)
{
    mFactories->renderers.destroyFactory(type);
}

ParticleRenderer* ParticleSystemManager::createRenderer(const Ogre::String& type)
{
    return mFactories->renderers.create(type);
}

// ParticleTechnique::copyAttributesTo passes its renderer untested, and a technique may have none,
// so null is an ordinary argument here.
ParticleRenderer* ParticleSystemManager::cloneRenderer(ParticleRenderer* renderer)
{
    return mFactories->renderers.clone(renderer);
}

void ParticleSystemManager::destroyRenderer(ParticleRenderer* renderer)
{
    mFactories->renderers.destroy(renderer, &ParticleTechnique::removeRenderer);
}

void ParticleSystemManager::addExternFactory(ExternFactory* factory)
{
    mFactories->externs.add(factory);
}

ExternFactory* ParticleSystemManager::getExternFactory(const Ogre::String& type) const
{
    return mFactories->externs.find(type);
}

void ParticleSystemManager::removeExternFactory(const Ogre::String& type)
{
    mFactories->externs.remove(type);
}

void ParticleSystemManager::destroyExternFactory(const Ogre::String& type)
{
    mFactories->externs.destroyFactory(type);
}

Extern* ParticleSystemManager::createExtern(const Ogre::String& type)
{
    return mFactories->externs.create(type);
}

Extern* ParticleSystemManager::cloneExtern(Extern* externObject)
{
    return mFactories->externs.clone(externObject);
}

void ParticleSystemManager::destroyExtern(Extern* externObject)
{
    mFactories->externs.destroy(externObject, &ParticleTechnique::removeExtern);
}

void ParticleSystemManager::addBehaviourFactory(ParticleBehaviourFactory* factory)
{
    mFactories->behaviours.add(factory);
}

ParticleBehaviourFactory* ParticleSystemManager::getBehaviourFactory(const Ogre::String& type) const
{
    return mFactories->behaviours.find(type);
}

void ParticleSystemManager::removeBehaviourFactory(const Ogre::String& type)
{
    mFactories->behaviours.remove(type);
}

void ParticleSystemManager::destroyBehaviourFactory(const Ogre::String& type)
{
    mFactories->behaviours.destroyFactory(type);
}

ParticleBehaviour* ParticleSystemManager::createBehaviour(const Ogre::String& type)
{
    return mFactories->behaviours.create(type);
}

ParticleBehaviour* ParticleSystemManager::cloneBehaviour(ParticleBehaviour* behaviour)
{
    return mFactories->behaviours.clone(behaviour);
}

// Techniques hold behaviours as templates, hence _removeBehaviourTemplate as the detaching method.
void ParticleSystemManager::destroyBehaviour(ParticleBehaviour* behaviour)
{
    mFactories->behaviours.destroy(behaviour, &ParticleTechnique::_removeBehaviourTemplate);
}

} // namespace Sparkfield
