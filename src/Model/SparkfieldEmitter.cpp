/*
 * Runs an emitter's life: where it stands, when it is switched on or off, and how many particles
 * it owes each frame. Starting resets the timers and then enables it, which draws a duration; once
 * that runs out, a repeat delay is drawn, and its end enables the emitter again. Position and
 * orientation are worked out on demand, but stay fixed while a batch is open.
 */
#include "SparkfieldEmitter.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <atomic>

namespace Sparkfield
{

void ParticleEmitter::setName(const Ogre::String& name)
{
    // Scripts may be compiled on one of OGRE's background threads.
    static std::atomic<std::uint64_t> latestStamp = UNNAMED_STAMP;
    mName = name;
    // Every call takes a new stamp, even for the same name, so a verdict cached under an older
    // stamp no longer matches this emitter.
    mNameStamp = ++latestStamp;
}

const Ogre::Vector3& ParticleEmitter::getDerivedPosition()
{
    // An emitter marked for emission uses its position as it stands, neither scaled nor carried
    // into the world by its system.
    if (mOpenBatches == 0)
        mDerivedPosition = _isMarkedForEmission() ? position : _toWorld(_scaledPoint(position), mKeptPlace);
    return mDerivedPosition;
}

Ogre::Vector3 ParticleEmitter::_shapeToWorld(const Ogre::Vector3& point)
{
    return getDerivedPosition() + _getSystemOrientation() * _scaledPoint(point);
}

void ParticleEmitter::_placeHeld(Particle& particle, const Ogre::Vector3& start)
{
    particle.position = particle.originalPosition = particle.latestPosition = heldWithinLimit(start);
}

Ogre::Vector3 ParticleEmitter::_scaledPoint(const Ogre::Vector3& point) const
{
    return heldWithinLimit(mEmitterScale * point);
}

const Ogre::Quaternion& ParticleEmitter::_getSystemOrientation()
{
    if (mOpenBatches == 0)
    {
        ParticleSystem* system = _getParentSystem();
        mSystemOrientation = system ? system->getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    }
    return mSystemOrientation;
}

void ParticleEmitter::setEmitsName(const Ogre::String& emitsName)
{
    mEmitsName = emitsName;
    if (mEmitsName.empty())
        return;

    // The mark lasts until the technique has worked out who really is emitted.
    _setMarkedForEmission(true);
    if (ParticleTechnique* technique = getParentTechnique())
        technique->_notifyEmissionChange();
}

void ParticleEmitter::setEnabled(bool enabled)
{
    Particle::setEnabled(enabled);
    // Switching either way draws the matching timer anew, so enabling an emitter that already runs
    // restarts its duration.
    _initTimeBased();
}

void ParticleEmitter::setDynDuration(DynamicAttribute* duration)
{
    mDuration.set(duration);
    _initTimeBased();
}

void ParticleEmitter::setDynRepeatDelay(DynamicAttribute* repeatDelay)
{
    mRepeatDelay.set(repeatDelay);
    _initTimeBased();
}

void ParticleEmitter::setParticleDirection(const Ogre::Vector3& particleDirection)
{
    // The length survives only in the original: (0, 5, 0) is kept there, while the direction
    // becomes (0, 1, 0). Speed comes from the velocity attribute instead.
    mMotion.originalDirection = particleDirection;
    mMotion.direction = particleDirection.normalisedCopy();
    mUpVector = mMotion.direction.perpendicular().normalisedCopy();
}

void ParticleEmitter::setParticleOrientation(const Ogre::Quaternion& orientation)
{
    mLook.orientation.value = heldWithinLimit(orientation);
}

bool ParticleEmitter::makeParticleLocal(Particle* particle)
{
    if (!particle)
        return true;
    if (!_isFollowedBy(*particle))
        return false;

    // Adds the emitter's own shift: from (1, 0, 0) to (3, 0, 0), a particle moves by (2, 0, 0).
    // The latest position is left alone here, so that every particle gets the same shift.
    particle->position += getDerivedPosition() - latestPosition;
    return true;
}

void ParticleEmitter::_initForEmission()
{
    Particle::_initForEmission();
    // Each particle stores this count when emitted, so those of an earlier life can be told from
    // those of this one.
    ++mLifeCount;
    _notifyStart();
}

void ParticleEmitter::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_initForExpiration(technique, timeElapsed);
    _notifyStop();
}

void ParticleEmitter::_notifyStart()
{
    latestPosition = getDerivedPosition();
    mCounter.restart();
    // Both timers must be cleared before the emitter is enabled, since enabling fills them; the
    // other way round, a new duration would be wiped.
    mDurationRemaining = 0;
    mRepeatDelayRemaining = 0;
    setEnabled(_getOriginalEnabled());
    _pushEmitterEvent(EVENT_EMITTER_STARTED);
}

std::uint16_t ParticleEmitter::_calculateRequestedParticles(float timeElapsed)
{
    if (mEnabled.current)
    {
        // Counted before the duration is reduced, so the last frame still emits in full: with 0.1
        // left and 0.25 elapsed, particles for 0.25 are due, and then the emitter goes off.
        const std::uint16_t count = countDue(timeElapsed);
        if (mDuration.isSet() && (mDurationRemaining -= timeElapsed) <= 0)
            setEnabled(false);
        return count;
    }

    // The frame that ends the delay emits nothing itself. While the technique is in its stop fade
    // the emitter stays off, and the delay runs on below 0, so it comes on at the first call after
    // the fade.
    if (mRepeatDelay.isSet() && (mRepeatDelayRemaining -= timeElapsed) <= 0)
    {
        const ParticleTechnique* technique = getParentTechnique();
        if (!technique || !technique->isStopFade())
            setEnabled(true);
    }
    return 0;
}

std::uint16_t ParticleEmitter::countDue(float timeElapsed)
{
    if (!mEmissionRate.get() || !_getParentSystem())
        return 0;

    float rate = now(mEmissionRate);
    mRateDependency.affect(rate, getParentTechnique()->getCameraSquareDistance());
    return mCounter.count(rate, timeElapsed);
}

void ParticleEmitter::_initTimeBased()
{
    if (mEnabled.current)
    {
        if (mDuration.isSet() && getParentTechnique())
            mDurationRemaining = now(mDuration);
        // A running duration cancels any delay left over; without one, the old delay stays.
        if (mDurationRemaining > 0)
            mRepeatDelayRemaining = 0;
    }
    else if (mRepeatDelay.isSet() && getParentTechnique())
        mRepeatDelayRemaining = now(mRepeatDelay);
}

void ParticleEmitter::pushEvent(SparkfieldEvent& event)
{
    if (ParticleTechnique* technique = getParentTechnique())
        technique->pushEvent(event);
}

void ParticleEmitter::_pushEmitterEvent(EventType eventType)
{
    // The event lives only as long as this call, so a receiver must not keep its address.
    SparkfieldEvent event{eventType, COMPONENT_EMITTER, mName, nullptr, this};
    pushEvent(event);
}

void ParticleEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    copyParentAttributesTo(emitter);
    emitter->mEmitterType = mEmitterType;
}

void ParticleEmitter::copyParentAttributesTo(ParticleEmitter* emitter)
{
    Particle::copyAttributesTo(emitter);
    emitter->mName = mName;
    // Name and stamp are copied together, bypassing setName, so verdicts cached for the source's
    // stamp hold for the copy too.
    emitter->mNameStamp = mNameStamp;
    emitter->mEmitsType = mEmitsType;
    emitter->setEmitsName(mEmitsName);
    // Must follow setEmitsName, which marks the copy whenever the name is not empty; this restores
    // the source's own mark.
    emitter->_setMarkedForEmission(_isMarkedForEmission());
    _copyParentTechniqueTo(*emitter);
    emitter->mEmitterScale = mEmitterScale;

    emitter->mEmissionRate = mEmissionRate;
    emitter->mRateDependency = mRateDependency;
    // Only the settings are taken, not the source's running count.
    emitter->mCounter.copySettingsFrom(mCounter);
    emitter->mDuration = mDuration;
    emitter->mRepeatDelay = mRepeatDelay;
    emitter->mMotion = mMotion;
    emitter->mLook = mLook;
    // Comes last because it reads the enabled state, technique, duration and delay copied above.
    emitter->_initTimeBased();
}

} // namespace Sparkfield
