#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldSystem.h"

#include <optional>

namespace Sparkfield
{

/// How a technique moves and ages its particles in one frame. It holds copies of the settings, which the compiler would
/// otherwise read again after every store to a particle.
struct ParticleMotion
{
    void move(Particle& particle) const
    {
        particle.latestPosition = particle.position;
        if (particle.isFreezed())
            return;

        // A new particle is already where this frame leaves it.
        const bool isNew = particle.hasEventFlags(Particle::Emitted);
        if (!isNew)
            followParents(particle);
        if (turningSystem)
            turningSystem->rotationOffset(particle.position);
        if (isNew)
            return;

        if (maxVelocity && particle.calculateVelocity() > *maxVelocity)
            if (const float speed = particle.direction.length(); speed > 0)
                particle.direction *= *maxVelocity / speed;

        advance(particle);
    }

    /// Whether `moveStraight` does what `move` does.
    bool isStraight() const { return !maxVelocity && !turningSystem; }

    /// `move` where nothing limits the velocity or turns the particles, in fewer steps.
    void moveStraight(Particle& particle) const
    {
        particle.latestPosition = particle.position;
        if (particle.isFreezed() || particle.hasEventFlags(Particle::Emitted))
            return;

        followParents(particle);
        advance(particle);
    }

    void advance(Particle& particle) const { particle.position += particle.direction * velocityScale * timeElapsed; }

    void followParents(Particle& particle) const
    {
        if (const ParticleEmitter* emitter = particle.parentEmitter; emitter && emitter->_isFollowedBy(particle))
            particle.position += emitter->_localShift();
        else if (localShift)
            particle.position += *localShift;
    }

    /// The last step of a particle's frame, after the observers have seen its flags.
    void age(Particle& particle) const
    {
        particle.setEventFlags(particle.getEventFlags() & Particle::Expired);
        particle.timeToLive -= timeElapsed;
    }

    float timeElapsed;
    float velocityScale;
    std::optional<float> maxVelocity;
    /// How far the technique, or else the system, takes its particles along.
    std::optional<Ogre::Vector3> localShift;
    /// The system, when it turns its particles with it in this frame.
    const ParticleSystem* turningSystem;
};

} // namespace Sparkfield
