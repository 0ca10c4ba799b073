/*
 * Decides for each particle whether a condition is met and, if so, passes the particle to a list
 * of event handlers. _notifyStart arms the observer, _preProcessParticles updates once per step
 * whether an observation is due, and _processParticle then filters by type and leads through
 * _handleObserve to _handleEvent. Those steps share mState and mObservationDue. Handlers are told
 * their parent and the current scale when they join.
 */
#include "SparkfieldObserver.h"

#include "Model/SparkfieldTimers.h"
#include "SparkfieldSystemManager.h"

namespace Sparkfield
{

ParticleObserver& ParticleObserver::operator=(const ParticleObserver& other)
{
    // Assigning to itself would destroy the handlers before they could be cloned.
    if (this != &other)
    {
        TechniqueComponent::operator=(other);
        mObserverType = other.mObserverType;
        mObservationDue = other.mObservationDue;
        destroyAllEventHandlers();
        other.copyInto(*this);
    }
    return *this;
}

void ParticleObserver::setObserverInterval(float interval)
{
    mState.interval = interval;
    mState.intervalSet = true;
}

void ParticleObserver::setParticleTypeToObserve(Particle::ParticleType particleType)
{
    mState.particleType = particleType;
    mState.particleTypeSet = true;
}

ParticleEventHandler* ParticleObserver::createEventHandler(const Ogre::String& eventHandlerType)
{
    ParticleEventHandler* eventHandler = ParticleSystemManager::getSingleton().createEventHandler(eventHandlerType);
    addEventHandler(eventHandler);
    return eventHandler;
}

void ParticleObserver::addEventHandler(ParticleEventHandler* eventHandler)
{
    if (!eventHandler || mEventHandlers.contains(eventHandler))
        return;

    // A handler with an empty type is listed as not owned, and destroyEventHandler merely detaches
    // it instead of having the manager destroy it.
    const bool owns = !eventHandler->getEventHandlerType().empty();
    const ParticleObserver* parent = eventHandler->getParentObserver();
    // An owned handler that another observer still lists is refused, so it cannot end up with two
    // owners. It must be removed there first.
    if (owns && parent && parent->mEventHandlers.contains(eventHandler))
        return;

    mEventHandlers.add({eventHandler, {owns}});
    eventHandler->setParentObserver(this);
    // The handler may join after the last _notifyRescaled, so it gets the stored scale now.
    eventHandler->_notifyRescaled(mObserverScale);
}

void ParticleObserver::removeEventHandler(ParticleEventHandler* eventHandler)
{
    if (ParticleEventHandler* removed = mEventHandlers.take(eventHandler).release())
        removed->setParentObserver(nullptr);
}

void ParticleObserver::destroyEventHandler(ParticleEventHandler* eventHandler)
{
    if (!mEventHandlers.contains(eventHandler))
        return;

    if (eventHandler->getEventHandlerType().empty())
        removeEventHandler(eventHandler);
    else
        ParticleSystemManager::getSingleton().destroyEventHandler(eventHandler);
}

void ParticleObserver::_notifyStart()
{
    mState.eventHandlersExecuted = false;
    // Without an interval nothing changes this again during the run, so every step is due. With
    // one, _preProcessParticles replaces it in each step while the observer is enabled.
    mObservationDue = true;
    setEnabled(_getOriginalEnabled());
}

void ParticleObserver::_notifyRescaled(const Ogre::Vector3& scale)
{
    mObserverScale = scale;
    mEventHandlers.forEach([&](ParticleEventHandler& handler) { handler._notifyRescaled(scale); });
}

void ParticleObserver::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    if (mState.enabled.current && mState.intervalSet)
        mObservationDue = runsOut(mState.intervalRemainder, mState.interval, timeElapsed);
}

void ParticleObserver::_processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                                        bool firstParticle)
{
    if (!mState.enabled.current)
        return;

    if (firstParticle)
        _firstParticle(technique, particle, timeElapsed);
    // The type filter comes after the _firstParticle call, which therefore happens even if the
    // first particle is of another type.
    if (!mState.particleTypeSet || particle->particleType == mState.particleType)
        _handleObserve(technique, particle, timeElapsed);
}

void ParticleObserver::_handleObserve(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    // With untilEvent set, one handled event ends observation until _notifyStart clears the flag.
    // An observer without handlers never sets it.
    const bool done = mState.untilEvent && mState.eventHandlersExecuted;
    if (mState.enabled.current && mObservationDue && !done && _observe(technique, particle, timeElapsed))
        _handleEvent(technique, particle, timeElapsed);
}

void ParticleObserver::_handleEvent(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    if (mEventHandlers.empty())
        return;

    // Set first: a handler may restart the system, and the new run has had no event yet.
    mState.eventHandlersExecuted = true;
    const CallScope scope;
    mEventHandlers.forEach([&](ParticleEventHandler& handler) { handler._handle(technique, particle, timeElapsed); });
}

void ParticleObserver::copyParentAttributesTo(ParticleObserver* observer)
{
    copyInto(*observer);
}

void ParticleObserver::copyInto(ParticleObserver& observer) const
{
    // The scale must be copied before the handlers, because addEventHandler passes it on to each
    // clone. Clones are added to what the target already holds, which is why operator= empties the
    // target first.
    observer.mState = mState;
    observer.mObserverScale = mObserverScale;
    _copyParentTechniqueTo(observer);
    mEventHandlers.forEach(
        [&](ParticleEventHandler& handler)
        { observer.addEventHandler(ParticleSystemManager::getSingleton().cloneEventHandler(&handler)); });
}

} // namespace Sparkfield
