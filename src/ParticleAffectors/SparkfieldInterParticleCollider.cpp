#include "ParticleAffectors/SparkfieldInterParticleCollider.h"

#include "Model/SparkfieldLimits.h"
#include "ParticleAffectors/SparkfieldNeighbours.h"

namespace Sparkfield
{

namespace
{

/// A particle that was hit keeps its flag until its own turn is over, so no pair collides twice in a frame.
bool canCollide(const Particle& particle)
{
    return particle.particleType == Particle::ParticleType::Visual && !particle.hasEventFlags(Particle::Collided);
}

} // namespace

void InterParticleCollider::_prepare(ParticleTechnique* technique)
{
    useNeighbours(technique, true);
}

void InterParticleCollider::_unprepare(ParticleTechnique* technique)
{
    useNeighbours(technique, false);
}

void InterParticleCollider::_affect(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    if (!canCollide(*particle) || particle->direction == Ogre::Vector3::ZERO)
        return;

    findNeighbour(technique, *particle,
                  [&](Particle& other)
                  { return canCollide(other) && _validateAndExecuteSphereCollision(particle, &other, timeElapsed); });
}

bool InterParticleCollider::_validateAndExecuteSphereCollision(Particle* particle, Particle* other, float)
{
    const float reach =
        mAdjustment * (static_cast<VisualParticle*>(particle)->radius + static_cast<VisualParticle*>(other)->radius);
    const Ogre::Vector3 offset = particle->position - other->position;
    if (!(offset.length() < reach))
        return false;

    const Ogre::Vector3 normal = offset.normalisedCopy();
    Ogre::Vector3 own = particle->direction;
    Ogre::Vector3 others = other->direction;
    if (mResponse == InterParticleCollisionResponse::AverageVelocity)
    {
        const float speed = 0.5f * (own.length() + others.length());
        own = normal * (speed * other->mass);
        others = -normal * (speed * particle->mass);
    }
    else if (mResponse == InterParticleCollisionResponse::AngleBasedVelocity)
    {
        own = normal * (std::abs(own.dotProduct(normal)) * other->mass);
        others = -normal * (std::abs(others.dotProduct(normal)) * particle->mass);
    }

    assignUnlessRunaway(particle->direction, own * getBouncyness());
    assignUnlessRunaway(other->direction, others * getBouncyness());
    particle->addEventFlags(Particle::Collided);
    other->addEventFlags(Particle::Collided);
    return true;
}

void InterParticleCollider::copyAttributesTo(ParticleAffector* affector)
{
    BaseCollider::copyAttributesTo(affector);
    auto* target = static_cast<InterParticleCollider*>(affector);
    target->mAdjustment = mAdjustment;
    target->mResponse = mResponse;
}

} // namespace Sparkfield
