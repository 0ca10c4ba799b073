// The component lists of a technique, and which of the components are emitted.

#include "SparkfieldTechnique.h"

#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"

#include <type_traits>

namespace Sparkfield
{

namespace
{

ParticleSystemManager& manager()
{
    return ParticleSystemManager::getSingleton();
}

} // namespace

// Takes ownership of the component and answers whether it did. Null, a component already in this
// list and one that its named parent really holds are refused, so that two techniques do not come
// to own the same one. The list is a member pointer because it is looked up in the other technique
// as well.
template <class Component>
bool ParticleTechnique::adopt(Components<Component> ParticleTechnique::*list, Component* component)
{
    if (!component)
        return false;

    // A clone names a parent that does not hold it.
    for (const ParticleTechnique* holder : {this, component->getParentTechnique()})
        if (holder && (holder->*list).contains(component))
            return false;

    (this->*list).add(Owned<Component>(component));
    (this->*list).needPreparation = true;
    // The parent is set only now, since the check above needs the former one.
    component->setParentTechnique(this);
    return true;
}

/// Takes a component out of play and hands it to the caller; null when it is not in the list.
template <class Component>
Component* ParticleTechnique::giveUp(Components<Component>& list, Component* component)
{
    Owned<Component> taken = list.take(component);
    if (!taken)
        return nullptr;

    // Observers are the one kind without a preparation step, which is why prepareAll is not
    // applied to them either.
    if constexpr (!std::is_same_v<Component, ParticleObserver>)
        component->_unprepare(this);
    component->setParentTechnique(nullptr);

    if constexpr (std::is_same_v<Component, ParticleEmitter>)
    {
        // Particles in the pool may still refer to this emitter as their parentEmitter, so the
        // pool has to forget it before the caller can delete it.
        component->_anchor().cut();
        mPool._forgetEmitter(component);
    }
    if constexpr (std::is_same_v<Component, ParticleAffector>)
        list.needPreparation = true; // It may have switched off the spatial hashing that others need.
    return taken.release();
}

template <class Component>
void ParticleTechnique::destroyAll(Components<Component>& list)
{
    // Takes the front component each time instead of iterating, since giveUp shrinks the list and
    // the calls it makes may change it further.
    while (!list.empty())
        CallScope::dispose(giveUp(list, list.at(0)));
}

void ParticleTechnique::destroyAllComponents()
{
    destroyAllEmitters();
    destroyAllAffectors();
    destroyAllObservers();
    _destroyAllBehaviourTemplates();
    destroyAllExterns();
    giveUpRenderer();
}

// The technique owns the new emitter; the returned pointer is only for setting it up. If the
// manager makes none, adopt refuses the null and null is returned.
ParticleEmitter* ParticleTechnique::createEmitter(const Ogre::String& emitterType)
{
    ParticleEmitter* emitter = manager().createEmitter(emitterType);
    addEmitter(emitter);
    return emitter;
}

// A refused emitter changes no marks. An accepted one may emit a component by name, or be the one
// that another emitter names, so the marks are worked out again.
void ParticleTechnique::addEmitter(ParticleEmitter* emitter)
{
    if (adopt(&ParticleTechnique::mEmitters, emitter))
        _notifyEmissionChange();
}

// Ownership passes to the caller. The marks are renewed only if the emitter named something to
// emit: without the one that emits the affector "Wind", that affector loses its mark unless
// another emitter names it.
void ParticleTechnique::removeEmitter(ParticleEmitter* emitter)
{
    if (giveUp(mEmitters, emitter) && !emitter->getEmitsName().empty())
        _notifyEmissionChange();
}

// A pointer that this technique does not hold is ignored, so an emitter already removed stays the
// caller's to delete.
void ParticleTechnique::destroyEmitter(ParticleEmitter* emitter)
{
    if (mEmitters.contains(emitter))
        manager().destroyEmitter(emitter);
}

void ParticleTechnique::destroyAllEmitters()
{
    destroyAll(mEmitters);
}

ParticleAffector* ParticleTechnique::createAffector(const Ogre::String& affectorType)
{
    ParticleAffector* affector = manager().createAffector(affectorType);
    addAffector(affector);
    return affector;
}

void ParticleTechnique::addAffector(ParticleAffector* affector)
{
    adopt(&ParticleTechnique::mAffectors, affector);
}

void ParticleTechnique::removeAffector(ParticleAffector* affector)
{
    giveUp(mAffectors, affector);
}

void ParticleTechnique::destroyAffector(ParticleAffector* affector)
{
    if (mAffectors.contains(affector))
        manager().destroyAffector(affector);
}

void ParticleTechnique::destroyAllAffectors()
{
    destroyAll(mAffectors);
}

ParticleObserver* ParticleTechnique::createObserver(const Ogre::String& observerType)
{
    ParticleObserver* observer = manager().createObserver(observerType);
    addObserver(observer);
    return observer;
}

void ParticleTechnique::addObserver(ParticleObserver* observer)
{
    adopt(&ParticleTechnique::mObservers, observer);
}

void ParticleTechnique::removeObserver(ParticleObserver* observer)
{
    giveUp(mObservers, observer);
}

void ParticleTechnique::destroyObserver(ParticleObserver* observer)
{
    if (mObservers.contains(observer))
        manager().destroyObserver(observer);
}

void ParticleTechnique::destroyAllObservers()
{
    destroyAll(mObservers);
}

void ParticleTechnique::_addBehaviourTemplate(ParticleBehaviour* behaviour)
{
    adopt(&ParticleTechnique::mBehaviourTemplates, behaviour);
}

void ParticleTechnique::_removeBehaviourTemplate(ParticleBehaviour* behaviour)
{
    giveUp(mBehaviourTemplates, behaviour);
}

void ParticleTechnique::_destroyBehaviourTemplate(ParticleBehaviour* behaviour)
{
    if (mBehaviourTemplates.contains(behaviour))
        manager().destroyBehaviour(behaviour);
}

void ParticleTechnique::_destroyAllBehaviourTemplates()
{
    destroyAll(mBehaviourTemplates);
}

Extern* ParticleTechnique::createExtern(const Ogre::String& externType)
{
    Extern* externObject = manager().createExtern(externType);
    addExtern(externObject);
    return externObject;
}

void ParticleTechnique::addExtern(Extern* externObject)
{
    adopt(&ParticleTechnique::mExterns, externObject);
}

void ParticleTechnique::removeExtern(Extern* externObject)
{
    giveUp(mExterns, externObject);
}

void ParticleTechnique::destroyExtern(Extern* externObject)
{
    if (mExterns.contains(externObject))
        manager().destroyExtern(externObject);
}

void ParticleTechnique::destroyAllExterns()
{
    destroyAll(mExterns);
}

ParticleBehaviour* ParticleTechnique::_getBehaviourTemplate(const Ogre::String& behaviourType) const
{
    return mBehaviourTemplates.firstWith(&ParticleBehaviour::getBehaviourType, behaviourType);
}

Extern* ParticleTechnique::getExternType(const Ogre::String& externType) const
{
    return mExterns.firstWith(&Extern::getExternType, externType);
}

void ParticleTechnique::setRenderer(const Ogre::String& rendererType)
{
    const CallScope scope; // The name may be the old renderer's own.
    destroyRenderer();
    if (!rendererType.empty())
        setRenderer(manager().createRenderer(rendererType));
}

void ParticleTechnique::setRenderer(ParticleRenderer* renderer)
{
    // Refuses null, the present renderer and one that another technique really holds. A renderer
    // that merely names a parent, as a clone does, is accepted.
    const ParticleTechnique* holder = renderer ? renderer->getParentTechnique() : nullptr;
    if (!renderer || renderer == getRenderer() || (holder && renderer == holder->getRenderer()))
        return;

    const CallScope scope;
    while (mRenderer) // A listener that hears of the old one's end may install yet another.
        giveUpRenderer();
    mRenderer.reset(renderer);
    renderer->setParentTechnique(this);
    // Until _prepareRenderer sets this flag, the renderer is neither queued nor given particles.
    renderer->setRendererInitialised(false);
}

Owned<ParticleRenderer> ParticleTechnique::giveUpRenderer()
{
    const CallScope scope;
    // Moved out first, so that whoever is called below already finds the technique without a
    // renderer.
    Owned<ParticleRenderer> renderer = std::move(mRenderer);
    // Forgotten so that the next frame passes the dimensions to whichever renderer follows, even
    // if they are unchanged.
    mRendererDimensions.reset();
    if (renderer)
    {
        if (renderer->isRendererInitialised())
            renderer->_unprepare(this);
        renderer->setRendererInitialised(false);
        renderer->_releaseSoftParticles();
        renderer->setParentTechnique(nullptr);
    }
    return renderer;
}

void ParticleTechnique::removeRenderer(ParticleRenderer* renderer)
{
    if (renderer == getRenderer())
        static_cast<void>(giveUpRenderer().release());
}

void ParticleTechnique::destroyRenderer()
{
    manager().destroyRenderer(getRenderer());
}

// An emitter may name a technique elsewhere in the system, so with a parent the marks are left to
// the system; a lone technique works out its own.
void ParticleTechnique::_notifyEmissionChange()
{
    if (mSuppressNotifyEmissionChange)
        return;

    if (mParentSystem)
        mParentSystem->_notifyEmissionChange();
    else
        _markForEmission();
}

void ParticleTechnique::_markForEmission()
{
    // Old marks are cleared first, since a component named by an emitter that has gone would
    // otherwise keep its mark.
    _resetMarkForEmission();
    mEmitters.forEach([this](ParticleEmitter& emitter) { _markForEmission(&emitter, true); });
}

// The type decides where the name is looked up: an emitter that emits the Emitter "B" marks B in
// this technique, whereas a Technique is sought in the parent system. An emitter that names itself
// marks nothing, and neither does the Visual type.
void ParticleTechnique::_markForEmission(ParticleEmitter* emitter, bool mark)
{
    const Ogre::String& name = emitter->getEmitsName();
    const ParticleType type = emitter->getEmitsType();

    Particle* emitted = nullptr;
    if (type == ParticleType::Technique && mParentSystem)
        emitted = mParentSystem->getTechnique(name);
    else if (type == ParticleType::Emitter && name != emitter->getName())
        emitted = getEmitter(name);
    else if (type == ParticleType::Affector)
        emitted = getAffector(name);

    if (emitted)
        emitted->_setMarkedForEmission(mark);
}

void ParticleTechnique::_resetMarkForEmission()
{
    const auto unmark = [](Particle& component) { component._setMarkedForEmission(false); };
    mEmitters.forEach(unmark);
    mAffectors.forEach(unmark);
}

} // namespace Sparkfield
