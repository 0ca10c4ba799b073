#pragma once

#include "SparkfieldEnabledState.h"
#include "SparkfieldLink.h"

#include <OgreAny.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Sparkfield
{

class IVisualData;
class ParticleBehaviour;
class ParticleEmitter;
class ParticleTechnique;

/// The behaviours that one particle owns. A copy holds clones.
class SPARKFIELD_EXPORT BehaviourList
{
public:
    BehaviourList() = default;
    BehaviourList(const BehaviourList& other);
    BehaviourList& operator=(const BehaviourList& other);
    ~BehaviourList();

    void addCloneOf(ParticleBehaviour* behaviour);
    void addClonesOf(const BehaviourList& other);

    auto begin() const { return mBehaviours.begin(); }
    auto end() const { return mBehaviours.end(); }

private:
    struct Deleter
    {
        void operator()(ParticleBehaviour* behaviour) const;
    };

    std::vector<std::unique_ptr<ParticleBehaviour, Deleter>> mBehaviours;
};

/// Anything that can be emitted: a visual particle, or an emitter, affector, technique or system that lives as one.
class SPARKFIELD_EXPORT Particle
{
public:
    enum class ParticleType : std::uint8_t
    {
        Visual,
        Technique,
        Emitter,
        Affector,
        System
    };

    /// What has happened to a particle. Observers see Emitted and Collided for one frame.
    enum EventFlag : unsigned int
    {
        Expired = 1,
        Emitted = 2,
        Collided = 4
    };

    static inline float DEFAULT_TTL = 10.0f;
    static inline float DEFAULT_MASS = 1.0f;

    explicit Particle(ParticleType type = ParticleType::Visual) : particleType(type) {}
    virtual ~Particle() = default;

    /// Begins a life. The emitter's initialisation follows.
    virtual void _initForEmission();
    /// Ends a life.
    virtual void _initForExpiration(ParticleTechnique* technique, float timeElapsed);
    /// The first step of every frame of a life: works out the time fraction and runs the behaviours.
    virtual void _process(ParticleTechnique* technique, float timeElapsed);

    virtual bool isEnabled() const { return mEnabled.current; }
    /// The first call also decides the state that every start returns to.
    virtual void setEnabled(bool enabled) { mEnabled.set(enabled); }
    /// As `setEnabled`, but never decides the state that a start returns to.
    void _setEnabledForNow(bool enabled);
    bool _getOriginalEnabled() const { return mEnabled.original; }
    void _setOriginalEnabled(bool enabled) { mEnabled.setOriginal(enabled); }

    /// A frozen particle is not moved by its technique.
    bool isFreezed() const { return mFreezed; }
    void setFreezed(bool freezed) { mFreezed = freezed; }

    /// True for whatever lives in a pool, and for the listed component that pooled copies are made from.
    bool _isMarkedForEmission() const { return mMarkedForEmission; }
    void _setMarkedForEmission(bool marked) { mMarkedForEmission = marked; }

    unsigned int getEventFlags() const { return mEventFlags; }
    void setEventFlags(unsigned int flags) { mEventFlags = flags; }
    void addEventFlags(unsigned int flags) { mEventFlags |= flags; }
    void removeEventFlags(unsigned int flags) { mEventFlags &= ~flags; }
    /// Whether any of the given flags is set.
    bool hasEventFlags(unsigned int flags) const { return (mEventFlags & flags) != 0; }

    /// The particle's first behaviour of that type, or null.
    ParticleBehaviour* getBehaviour(const Ogre::String& behaviourType) const;
    bool _hasBehaviours() const { return mHasBehaviours; }
    /// Appends a clone of each behaviour to those the particle has.
    void copyBehaviours(const std::vector<ParticleBehaviour*>& behaviours);

    /// The velocity at emission, scaled by how much the direction has grown since; so 0 for good when emitted at rest.
    float calculateVelocity() const
    {
        const float length = direction.length();
        return originalVelocity *
               (originalScaledDirectionLength != 0 ? length / originalScaledDirectionLength : length);
    }

    /// Copies the state of motion and life, and appends clones of the behaviours.
    virtual void copyAttributesTo(Particle* particle);

    /// A `Link<Particle>` lasts for one life: it is cut when the particle expires or is taken out of play.
    Anchor& _anchor() { return mLife; }

    /// The share of its life that has passed by now; 1 for a life without length.
    float calculateTimeFraction() const
    {
        return totalTimeToLive > 0 ? (totalTimeToLive - timeToLive) / totalTimeToLive : 1.0f;
    }
    void _updateTimeFraction() { timeFraction = calculateTimeFraction(); }

    /// The host's own; the library never touches it.
    Ogre::Any userValue;
    IVisualData* visualData = nullptr;

    Ogre::Vector3 originalPosition{0, 0, 0};
    /// The direction at emission, before the velocity was applied.
    Ogre::Vector3 originalDirection{0, 0, 0};
    float originalVelocity = 0;
    float originalDirectionLength = 0;
    float originalScaledDirectionLength = 0;
    float mass = DEFAULT_MASS;

protected:
    BehaviourList mBehaviours;
    /// What `getDerivedPosition` of a component answered last.
    Ogre::Vector3 mDerivedPosition{0, 0, 0};
    EnabledState mEnabled;

private:
    friend class ParticleEmitter;
    friend class ParticlePool;

    bool mMarkedForEmission = false;
    Anchor mLife;
    /// Which life of its parent emitter the particle comes from.
    std::uint32_t mParentEmitterLife = 0;
    /// The number of the pool's latest sweep when the particle was released.
    std::uint32_t mReleasedInSweep = 0;

    // From here on: the one cache line that every frame touches.
public:
    Ogre::Vector3 position{0, 0, 0};
    /// Seconds left.
    float timeToLive = DEFAULT_TTL;
    /// The velocity vector, in units per second.
    Ogre::Vector3 direction{0, 0, 0};
    float totalTimeToLive = DEFAULT_TTL;
    /// The position before the latest step of motion.
    Ogre::Vector3 latestPosition{0, 0, 0};
    /// The share of its life that had passed at the start of this frame, 0 to 1.
    float timeFraction = 0;
    /// Null once that emitter has been removed or destroyed.
    ParticleEmitter* parentEmitter = nullptr;
    ParticleType particleType;

private:
    bool mFreezed = false;
    /// Spares a look at the list, which lies in another cache line.
    bool mHasBehaviours = false;
    unsigned int mEventFlags = 0;
};

} // namespace Sparkfield
