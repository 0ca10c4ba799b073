#pragma once

#include "SparkfieldAttribute.h"
#include "SparkfieldCameraDependency.h"
#include "SparkfieldEmissionCounter.h"
#include "SparkfieldEvent.h"
#include "SparkfieldMath.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTechniqueComponent.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>

namespace Sparkfield
{

/// Decides how many particles its technique releases in a frame, and how each of them starts. An emitter can itself be
/// emitted.
///
/// Every `setDyn...` takes its attribute over. Attributes are evaluated at the system's time since its start.
class SPARKFIELD_EXPORT ParticleEmitter : public Particle, public TechniqueComponent
{
public:
    static constexpr bool DEFAULT_ENABLED = true;
    static inline const Ogre::Vector3 DEFAULT_POSITION{0, 0, 0};
    static constexpr bool DEFAULT_KEEP_LOCAL = false;
    static inline const Ogre::Vector3 DEFAULT_DIRECTION{0, 1, 0};
    static inline const Ogre::Quaternion DEFAULT_ORIENTATION{1, 0, 0, 0};
    static inline const Ogre::Quaternion DEFAULT_ORIENTATION_RANGE_START{1, 0, 0, 0};
    static inline const Ogre::Quaternion DEFAULT_ORIENTATION_RANGE_END{1, 0, 0, 0};
    static constexpr ParticleType DEFAULT_EMITS = ParticleType::Visual;
    static constexpr std::uint16_t DEFAULT_START_TEXTURE_COORDS = 0;
    static constexpr std::uint16_t DEFAULT_END_TEXTURE_COORDS = 0;
    static constexpr std::uint16_t DEFAULT_TEXTURE_COORDS = 0;
    static inline const Ogre::ColourValue DEFAULT_START_COLOUR_RANGE{0, 0, 0, 1};
    static inline const Ogre::ColourValue DEFAULT_END_COLOUR_RANGE{1, 1, 1, 1};
    static inline const Ogre::ColourValue DEFAULT_COLOUR{1, 1, 1, 1};
    static constexpr bool DEFAULT_AUTO_DIRECTION = false;
    static constexpr bool DEFAULT_FORCE_EMISSION = false;
    static constexpr float DEFAULT_EMISSION_RATE = 10;
    static constexpr float DEFAULT_TIME_TO_LIVE = 3;
    static constexpr float DEFAULT_MASS = 1;
    static constexpr float DEFAULT_VELOCITY = 100;
    static constexpr float DEFAULT_DURATION = 0;
    static constexpr float DEFAULT_REPEAT_DELAY = 0;
    static constexpr float DEFAULT_ANGLE = 20;
    static constexpr float DEFAULT_DIMENSIONS = 0;
    static constexpr float DEFAULT_WIDTH = 0;
    static constexpr float DEFAULT_HEIGHT = 0;
    static constexpr float DEFAULT_DEPTH = 0;

    ParticleEmitter() : Particle(ParticleType::Emitter), TechniqueComponent(AliasType::Emitter) {}

    const Ogre::String& getEmitterType() const { return mEmitterType; }
    void setEmitterType(const Ogre::String& emitterType) { mEmitterType = emitterType; }

    const Ogre::String& getName() const { return mName; }
    void setName(const Ogre::String& name);
    /// Quicker to compare than the name: emitters with the same stamp have the same name. Never 0.
    std::uint64_t _getNameStamp() const { return mNameStamp; }

    /// Works out the emitter's position in the world, and leaves it in `mDerivedPosition`.
    const Ogre::Vector3& getDerivedPosition();

    // What is emitted

    ParticleType getEmitsType() const { return mEmitsType; }
    void setEmitsType(ParticleType emitsType) { mEmitsType = emitsType; }

    /// The emitter, affector, technique or system template that is emitted. Set the type first.
    const Ogre::String& getEmitsName() const { return mEmitsName; }
    void setEmitsName(const Ogre::String& emitsName);

    // When, and how many

    /// Also draws a new duration, or a new repeat delay.
    void setEnabled(bool enabled) override;

    /// Particles per second.
    DynamicAttribute* getDynEmissionRate() const { return mEmissionRate.get(); }
    void setDynEmissionRate(DynamicAttribute* rate) { mEmissionRate.set(rate); }

    CameraDependency* getEmissionRateCameraDependency() const { return mRateDependency.get(); }
    void setEmissionRateCameraDependency(CameraDependency* dependency) { mRateDependency.set(dependency); }
    void setEmissionRateCameraDependency(float threshold, bool increase) { mRateDependency.set(threshold, increase); }

    /// Emits as many particles as the rate says at once, once for each start.
    bool isForceEmission() const { return mCounter.isBurst(); }
    void setForceEmission(bool forceEmission) { mCounter.setBurst(forceEmission); }

    /// Seconds until the emitter switches itself off. Once set, 0 means one frame.
    DynamicAttribute* getDynDuration() const { return mDuration.get(); }
    void setDynDuration(DynamicAttribute* duration);
    bool isDynDurationSet() const { return mDuration.isSet(); }
    void setDynDurationSet(bool set) { mDuration.markSet(set); }

    /// Seconds until a disabled emitter switches itself on, whatever had disabled it.
    DynamicAttribute* getDynRepeatDelay() const { return mRepeatDelay.get(); }
    void setDynRepeatDelay(DynamicAttribute* repeatDelay);
    bool isDynRepeatDelaySet() const { return mRepeatDelay.isSet(); }
    void setDynRepeatDelaySet(bool set) { mRepeatDelay.markSet(set); }

    // How particles move

    /// Normalised.
    virtual const Ogre::Vector3& getParticleDirection() const { return mMotion.direction; }
    virtual void setParticleDirection(const Ogre::Vector3& particleDirection);
    /// The direction as it was given.
    const Ogre::Vector3& getOriginalParticleDirection() const { return mMotion.originalDirection; }

    /// Whether the shape decides the direction, in the types that have one.
    bool isAutoDirection() const { return mMotion.autoDirection; }
    void setAutoDirection(bool autoDirection) { mMotion.autoDirection = autoDirection; }

    /// The spread, in OGRE's angle units. A fixed angle is an upper bound; any other kind gives the deviation itself.
    DynamicAttribute* getDynAngle() const { return mMotion.angle.get(); }
    void setDynAngle(DynamicAttribute* angle) { mMotion.angle.set(angle); }

    DynamicAttribute* getDynVelocity() const { return mMotion.velocity.get(); }
    void setDynVelocity(DynamicAttribute* velocity) { mMotion.velocity.set(velocity); }

    DynamicAttribute* getDynParticleMass() const { return mMotion.mass.get(); }
    void setDynParticleMass(DynamicAttribute* particleMass) { mMotion.mass.set(particleMass); }

    DynamicAttribute* getDynTotalTimeToLive() const { return mMotion.timeToLive.get(); }
    void setDynTotalTimeToLive(DynamicAttribute* seconds) { mMotion.timeToLive.set(seconds); }

    /// Whether particles follow the emitter when it moves.
    bool isKeepLocal() const { return mMotion.keepLocal; }
    void setKeepLocal(bool keepLocal) { mMotion.keepLocal = keepLocal; }

    /// Moves the particle as the emitter has moved since the last frame. False when the particle does not follow it.
    bool makeParticleLocal(Particle* particle);

    /// Whether the particle, one of this emitter's, follows it.
    bool _isFollowedBy(const Particle& particle) const
    {
        return mMotion.keepLocal && !hasEventFlags(Expired) &&
               (particle.parentEmitter != this || particle.mParentEmitterLife == mLifeCount);
    }

    /// How far that is, going by the latest `getDerivedPosition`.
    Ogre::Vector3 _localShift() const
    {
        return (_isMarkedForEmission() ? position : mDerivedPosition) - latestPosition;
    }

    // How visual particles look. Setting either end of a range puts the range in the place of the single value.

    const Ogre::Quaternion& getParticleOrientation() const { return mLook.orientation.value; }
    /// One whose square length is past the world's limit, which turning it would carry to infinity, is taken at length
    /// 1; one that is not a number as no turn.
    void setParticleOrientation(const Ogre::Quaternion& orientation);
    const Ogre::Quaternion& getParticleOrientationRangeStart() const { return mLook.orientation.start; }
    void setParticleOrientationRangeStart(const Ogre::Quaternion& start) { mLook.orientation.setStart(start); }
    const Ogre::Quaternion& getParticleOrientationRangeEnd() const { return mLook.orientation.end; }
    void setParticleOrientationRangeEnd(const Ogre::Quaternion& end) { mLook.orientation.setEnd(end); }
    bool getParticleOrientationRangeSet() const { return mLook.orientation.rangeSet; }

    const Ogre::ColourValue& getParticleColour() const { return mLook.colour.value; }
    void setParticleColour(const Ogre::ColourValue& colour) { mLook.colour.value = colour; }
    const Ogre::ColourValue& getParticleColourRangeStart() const { return mLook.colour.start; }
    void setParticleColourRangeStart(const Ogre::ColourValue& start) { mLook.colour.setStart(start); }
    const Ogre::ColourValue& getParticleColourRangeEnd() const { return mLook.colour.end; }
    void setParticleColourRangeEnd(const Ogre::ColourValue& end) { mLook.colour.setEnd(end); }
    bool getParticleColourRangeSet() const { return mLook.colour.rangeSet; }

    std::uint16_t getParticleTextureCoords() const { return mLook.textureCoords.value; }
    void setParticleTextureCoords(std::uint16_t index) { mLook.textureCoords.value = index; }
    std::uint16_t getParticleTextureCoordsRangeStart() const { return mLook.textureCoords.start; }
    void setParticleTextureCoordsRangeStart(std::uint16_t start) { mLook.textureCoords.setStart(start); }
    std::uint16_t getParticleTextureCoordsRangeEnd() const { return mLook.textureCoords.end; }
    void setParticleTextureCoordsRangeEnd(std::uint16_t end) { mLook.textureCoords.setEnd(end); }
    bool getParticleTextureCoordsRangeSet() const { return mLook.textureCoords.rangeSet; }

    /// One size for all three axes; it wins over the three below. With none of the four set, particles have the
    /// technique's default size. With only some of the three set, the others are 1.
    DynamicAttribute* getDynParticleAllDimensions() const { return mLook.allDimensions.get(); }
    void setDynParticleAllDimensions(DynamicAttribute* size) { mLook.allDimensions.set(size); }
    bool isDynParticleAllDimensionsSet() const { return mLook.allDimensions.isSet(); }
    void setDynParticleAllDimensionsSet(bool set) { mLook.allDimensions.markSet(set); }

    DynamicAttribute* getDynParticleWidth() const { return mLook.width.get(); }
    void setDynParticleWidth(DynamicAttribute* width) { mLook.width.set(width); }
    bool isDynParticleWidthSet() const { return mLook.width.isSet(); }
    void setDynParticleWidthSet(bool set) { mLook.width.markSet(set); }

    DynamicAttribute* getDynParticleHeight() const { return mLook.height.get(); }
    void setDynParticleHeight(DynamicAttribute* height) { mLook.height.set(height); }
    bool isDynParticleHeightSet() const { return mLook.height.isSet(); }
    void setDynParticleHeightSet(bool set) { mLook.height.markSet(set); }

    DynamicAttribute* getDynParticleDepth() const { return mLook.depth.get(); }
    void setDynParticleDepth(DynamicAttribute* depth) { mLook.depth.set(depth); }
    bool isDynParticleDepthSet() const { return mLook.depth.isSet(); }
    void setDynParticleDepthSet(bool set) { mLook.depth.markSet(set); }

    // The pipeline

    /// While one of these lives, the scene nodes are not asked again for each particle.
    class Batch
    {
    public:
        explicit Batch(ParticleEmitter& emitter) : mEmitter(emitter)
        {
            mEmitter.getDerivedPosition();
            mEmitter._getSystemOrientation();
            ++mEmitter.mOpenBatches;
        }
        ~Batch() { --mEmitter.mOpenBatches; }

    private:
        ParticleEmitter& mEmitter;
    };

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;

    /// May be called again without an `_unprepare` in between.
    virtual void _prepare(ParticleTechnique*) {}
    virtual void _unprepare(ParticleTechnique*) {}
    virtual void _notifyStart();
    virtual void _notifyStop() { _pushEmitterEvent(EVENT_EMITTER_STOPPED); }
    virtual void _notifyPause() {}
    virtual void _notifyResume() {}
    /// Called in every update, whether or not the scale has changed.
    virtual void _notifyRescaled(const Ogre::Vector3& scale) { mEmitterScale = scale; }

    virtual void _preProcessParticles(ParticleTechnique*, float /*timeElapsed*/) { getDerivedPosition(); }
    virtual void _postProcessParticles(ParticleTechnique*, float /*timeElapsed*/)
    {
        latestPosition = getDerivedPosition();
    }

    /// The number of particles for this frame. Also runs the duration and the repeat delay.
    virtual std::uint16_t _calculateRequestedParticles(float timeElapsed);
    /// Draws the duration of an enabled emitter, or the repeat delay of a disabled one.
    void _initTimeBased();

    /// Runs the steps below, in their order. A type overrides those that its shape decides.
    virtual void _initParticleForEmission(Particle* particle);
    virtual void _initParticlePosition(Particle* particle);
    virtual void _initParticleDirection(Particle* particle);
    virtual void _initParticleVelocity(Particle* particle);
    virtual void _initParticleOrientation(Particle* particle);
    virtual void _initParticleMass(Particle* particle);
    virtual void _initParticleColour(Particle* particle);
    virtual void _initParticleTextureCoords(Particle* particle);
    /// Draws the length of one life, in seconds.
    float _initParticleTimeToLive();
    void _initParticleDimensions(Particle* particle);

    /// Draws the angle by which one particle deviates.
    void _generateAngle(Ogre::Radian& angle);

    /// Hands the event to the system's listeners.
    void pushEvent(SparkfieldEvent& event);

    using Particle::copyAttributesTo;
    /// Copies every setting into an emitter of the same type. An override calls this version first.
    virtual void copyAttributesTo(ParticleEmitter* emitter);
    virtual void copyParentAttributesTo(ParticleEmitter* emitter);

protected:
    /// The end of every position step. A place past the world's limit along an axis, which the sum of a far emitter's
    /// place and its shape's offset can be, is held there; every other keeps its bits.
    static void _place(Particle& particle, const Ogre::Vector3& start)
    {
        if (isPlaceable(start)) [[likely]]
            particle.position = particle.originalPosition = particle.latestPosition = start;
        else
            _placeHeld(particle, start);
    }

    /// `_place` past the world's limit. Out of line, since only such places come here.
    [[gnu::cold, gnu::noinline]] static void _placeHeld(Particle& particle, const Ogre::Vector3& start);

    /// The end of every direction step.
    static void _aim(Particle& particle, const Ogre::Vector3& heading)
    {
        particle.direction = particle.originalDirection = heading;
        particle.originalDirectionLength = particle.direction.length();
    }

    /// The direction step of a shape: the heading, deviated by a newly drawn angle.
    void _aimAround(Particle& particle, const Ogre::Vector3& heading, const Ogre::Vector3& up = Ogre::Vector3::ZERO);

    /// Where a point of the shape lies in the world: it is scaled, and turned with the system.
    Ogre::Vector3 _shapeToWorld(const Ogre::Vector3& point);

    /// A point under the system's scale, held within the world's limit, so that turning it stays finite.
    Ogre::Vector3 _scaledPoint(const Ogre::Vector3& point) const;

    /// The identity when there is no system.
    const Ogre::Quaternion& _getSystemOrientation();

    void _pushEmitterEvent(EventType eventType);

    /// The scale of the system.
    Ogre::Vector3 mEmitterScale{1, 1, 1};

private:
    static constexpr std::uint64_t UNNAMED_STAMP = 1;

    template <class T>
    struct ValueOrRange
    {
        void setStart(const T& newStart)
        {
            start = newStart;
            rangeSet = true;
        }

        void setEnd(const T& newEnd)
        {
            end = newEnd;
            rangeSet = true;
        }

        T value;
        T start;
        T end;
        bool rangeSet = false;
    };

    /// What every particle is given.
    struct Motion
    {
        Ogre::Vector3 direction = DEFAULT_DIRECTION;
        Ogre::Vector3 originalDirection = DEFAULT_DIRECTION;
        Attribute angle{DEFAULT_ANGLE};
        Attribute velocity{DEFAULT_VELOCITY};
        Attribute mass{DEFAULT_MASS};
        Attribute timeToLive{DEFAULT_TIME_TO_LIVE};
        bool autoDirection = DEFAULT_AUTO_DIRECTION;
        bool keepLocal = DEFAULT_KEEP_LOCAL;
    };

    /// What visual particles are given.
    struct Look
    {
        ValueOrRange<Ogre::Quaternion> orientation{DEFAULT_ORIENTATION, DEFAULT_ORIENTATION_RANGE_START,
                                                   DEFAULT_ORIENTATION_RANGE_END};
        ValueOrRange<Ogre::ColourValue> colour{DEFAULT_COLOUR, DEFAULT_START_COLOUR_RANGE, DEFAULT_END_COLOUR_RANGE};
        ValueOrRange<std::uint16_t> textureCoords{DEFAULT_TEXTURE_COORDS, DEFAULT_START_TEXTURE_COORDS,
                                                  DEFAULT_END_TEXTURE_COORDS};
        Attribute allDimensions{DEFAULT_DIMENSIONS};
        Attribute width{DEFAULT_WIDTH};
        Attribute height{DEFAULT_HEIGHT};
        Attribute depth{DEFAULT_DEPTH};
    };

    /// The attribute's value at the system's time.
    float now(const Attribute& attribute, float whenNull = 0) const
    {
        return attribute.at(attribute.isConstant() ? 0 : _getSystemTime(), whenNull);
    }

    std::uint16_t countDue(float timeElapsed);

    Ogre::String mEmitterType;
    Ogre::String mName;
    std::uint64_t mNameStamp = UNNAMED_STAMP;
    ParticleType mEmitsType = DEFAULT_EMITS;
    Ogre::String mEmitsName;

    Attribute mEmissionRate{DEFAULT_EMISSION_RATE};
    OptionalCameraDependency mRateDependency;
    EmissionCounter mCounter;
    Attribute mDuration{DEFAULT_DURATION};
    Attribute mRepeatDelay{DEFAULT_REPEAT_DELAY};
    float mDurationRemaining = 0;
    float mRepeatDelayRemaining = 0;

    Motion mMotion;
    Look mLook;
    /// The axis that deviations turn about. It stays zero in a clone, which leaves the choice to OGRE.
    Ogre::Vector3 mUpVector{0, 0, 0};
    /// How often the emitter has itself been emitted.
    std::uint32_t mLifeCount = 0;
    int mOpenBatches = 0;
    Ogre::Quaternion mSystemOrientation{1, 0, 0, 0};
    /// The derived position, kept while the technique stays where it was.
    KeptPoint mKeptPlace;
};

} // namespace Sparkfield
