#pragma once

#include "Model/SparkfieldFloat4.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldSystem.h"

#include <cstddef>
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

    /// Whether `moveStraightAndAge` does what `move` and `age` do.
    bool isStraight() const { return !maxVelocity && !turningSystem; }

    /// `move` and `age` where nothing limits the velocity or turns the particles, in fewer steps: the position and
    /// the time to live that follows it share four lanes.
    void moveStraightAndAge(Particle& particle) const
    {
        const Float4 place = loadFloat4(particle.position.ptr());
        particle.latestPosition = particle.position;
        Float4 moved = place;
        if (!particle.isFreezed() && !particle.hasEventFlags(Particle::Emitted))
        {
            followParents(particle, [&](const Ogre::Vector3& shift) { moved += toFloat4(shift); });
            moved += loadFloat4(particle.direction.ptr()) * velocityScale * timeElapsed;
        }
        storeFloat4(particle.position.ptr(), withFourth(moved, place - timeElapsed));
        particle.setEventFlags(particle.getEventFlags() & Particle::Expired);
    }

    void advance(Particle& particle) const { particle.position += particle.direction * velocityScale * timeElapsed; }

    void followParents(Particle& particle) const
    {
        followParents(particle, [&](const Ogre::Vector3& shift) { particle.position += shift; });
    }

    /// Hands `shift` the way that the particle's parents take it in this frame, if they take it anywhere.
    template <class Shift>
    void followParents(const Particle& particle, Shift shift) const
    {
        if (const ParticleEmitter* emitter = particle.parentEmitter; emitter && emitter->_isFollowedBy(particle))
            shift(emitter->_localShift());
        else if (localShift)
            shift(*localShift);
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

// `moveStraightAndAge` takes each vector with the float that follows it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Particle, timeToLive) == offsetof(Particle, position) + 3 * sizeof(float));
static_assert(offsetof(Particle, totalTimeToLive) == offsetof(Particle, direction) + 3 * sizeof(float));
#pragma GCC diagnostic pop

} // namespace Sparkfield
