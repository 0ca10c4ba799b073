#pragma once

#include "SparkfieldComponentList.h"
#include "SparkfieldEventHandler.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTechniqueComponent.h"

namespace Sparkfield
{

/// Tests the particles of its technique, expired ones included, and runs its event handlers when the test holds.
class SPARKFIELD_EXPORT ParticleObserver : public TechniqueComponent, public Linkable
{
public:
    static constexpr bool DEFAULT_ENABLED = true;
    static constexpr Particle::ParticleType DEFAULT_PARTICLE_TYPE = Particle::ParticleType::Visual;
    static constexpr float DEFAULT_INTERVAL = 0.05f;
    static constexpr bool DEFAULT_UNTIL_EVENT = false;

    ParticleObserver() : TechniqueComponent(AliasType::Observer) {}
    ParticleObserver(const ParticleObserver& other) : ParticleObserver() { *this = other; }
    /// Holds clones of the other's handlers, whose parent is this observer.
    ParticleObserver& operator=(const ParticleObserver& other);

    const Ogre::String& getObserverType() const { return mObserverType; }
    void setObserverType(const Ogre::String& observerType) { mObserverType = observerType; }

    const Ogre::String& getName() const { return mState.name; }
    void setName(const Ogre::String& name) { mState.name = name; }

    virtual bool isEnabled() const { return mState.enabled.current; }
    /// The first call also decides the state that every start returns to.
    virtual void setEnabled(bool enabled) { mState.enabled.set(enabled); }
    bool _getOriginalEnabled() const { return mState.enabled.original; }
    /// Lets the next `setEnabled` decide the original state again.
    void _resetEnabled() { mState.enabled.originalRecorded = false; }

    /// Seconds between observations. Until it is set, the observer observes in every frame.
    float getObserverInterval() const { return mState.interval; }
    void setObserverInterval(float interval);
    bool isObserverIntervalSet() const { return mState.intervalSet; }

    /// Whether the observer rests until the next start once its handlers have run.
    bool getObserveUntilEvent() const { return mState.untilEvent; }
    void setObserveUntilEvent(bool untilEvent) { mState.untilEvent = untilEvent; }

    /// Until it is set, particles of every type are observed.
    const Particle::ParticleType& getParticleTypeToObserve() const { return mState.particleType; }
    void setParticleTypeToObserve(Particle::ParticleType particleType);
    bool isParticleTypeToObserveSet() const { return mState.particleTypeSet; }

    /// Makes a handler of that type and adds it.
    ParticleEventHandler* createEventHandler(const Ogre::String& eventHandlerType);
    /// Takes the handler over. Null, and a handler that is held already, are ignored.
    void addEventHandler(ParticleEventHandler* eventHandler);
    /// Hands the handler back to the caller.
    void removeEventHandler(ParticleEventHandler* eventHandler);
    ParticleEventHandler* getEventHandler(std::size_t index) const { return mEventHandlers.at(index); }
    ParticleEventHandler* getEventHandler(const Ogre::String& name) const { return mEventHandlers.named(name); }
    std::size_t getNumEventHandlers() const { return mEventHandlers.size(); }
    void destroyEventHandler(ParticleEventHandler* eventHandler);
    void destroyEventHandler(std::size_t index) { destroyEventHandler(getEventHandler(index)); }
    void destroyAllEventHandlers() { mEventHandlers.clear(); }

    virtual void _notifyStart();
    virtual void _notifyStop() {}
    virtual void _notifyRescaled(const Ogre::Vector3& scale);

    /// Counts the interval down.
    virtual void _preProcessParticles(ParticleTechnique* technique, float timeElapsed);
    virtual void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                                  bool firstParticle);
    virtual void _firstParticle(ParticleTechnique*, Particle*, float /*timeElapsed*/) {}
    virtual void _postProcessParticles(ParticleTechnique*, float /*timeElapsed*/) {}

    /// The test.
    virtual bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) = 0;

    /// Copies every setting into an observer of the same type, and appends clones of the handlers. An override calls
    /// this version first.
    virtual void copyAttributesTo(ParticleObserver* observer) { copyParentAttributesTo(observer); }
    virtual void copyParentAttributesTo(ParticleObserver* observer);

protected:
    /// Runs the test if one is due, and the handlers if it holds. The particle may be null.
    virtual void _handleObserve(ParticleTechnique* technique, Particle* particle, float timeElapsed);
    /// Runs the handlers. The particle may be null.
    virtual void _handleEvent(ParticleTechnique* technique, Particle* particle, float timeElapsed);

    /// The scale of the system.
    Ogre::Vector3 mObserverScale{1, 1, 1};
    /// False in the frames between two observations.
    bool mObservationDue = true;

private:
    /// What a clone takes over.
    struct State
    {
        Ogre::String name;
        EnabledState enabled;
        Particle::ParticleType particleType = DEFAULT_PARTICLE_TYPE;
        bool particleTypeSet = false;
        float interval = DEFAULT_INTERVAL;
        float intervalRemainder = 0;
        bool intervalSet = false;
        bool untilEvent = DEFAULT_UNTIL_EVENT;
        bool eventHandlersExecuted = false;
    };

    struct HandlerDisposer
    {
        void operator()(ParticleEventHandler* handler) const
        {
            if (owns)
                CallScope::dispose(handler);
        }

        /// False for a handler without a type name.
        bool owns;
    };
    using HandlerPointer = std::unique_ptr<ParticleEventHandler, HandlerDisposer>;

    void copyInto(ParticleObserver& observer) const;

    Ogre::String mObserverType;
    State mState;
    ComponentList<ParticleEventHandler, HandlerPointer> mEventHandlers;
};

} // namespace Sparkfield
