/*
 * Records after each pass whether the technique has used up its quota, for the observed particle
 * type if one is set and otherwise for all types together.
 */
#include "ParticleObservers/SparkfieldOnQuotaObserver.h"

#include "SparkfieldTechnique.h"

namespace Sparkfield
{

namespace
{

std::size_t quotaOf(const ParticleTechnique& technique, Particle::ParticleType type)
{
    switch (type)
    {
    case Particle::ParticleType::Visual:
        return technique.getVisualParticleQuota();
    case Particle::ParticleType::Technique:
        return technique.getEmittedTechniqueQuota();
    case Particle::ParticleType::Emitter:
        return technique.getEmittedEmitterQuota();
    case Particle::ParticleType::Affector:
        return technique.getEmittedAffectorQuota();
    case Particle::ParticleType::System:
        return technique.getEmittedSystemQuota();
    }
    // A type not listed above gets a quota of 0, which even a count of 0 reaches.
    return 0;
}

std::size_t sumOfQuotas(const ParticleTechnique& technique)
{
    return technique.getVisualParticleQuota() + technique.getEmittedTechniqueQuota() +
           technique.getEmittedEmitterQuota() + technique.getEmittedAffectorQuota() + technique.getEmittedSystemQuota();
}

} // namespace

void OnQuotaObserver::_notifyStart()
{
    ParticleObserver::_notifyStart();
    // Forgets the result of an earlier run, which would otherwise stand until the next pass has
    // been processed.
    mQuotaReached = false;
}

void OnQuotaObserver::_postProcessParticles(ParticleTechnique* technique, float)
{
    const Particle::ParticleType type = getParticleTypeToObserve();
    // Without a type the sum counts: with quotas of 10 visual particles and 5 emitters, 10 visual
    // particles alone are not enough, but 15 particles of both kinds are.
    mQuotaReached = isParticleTypeToObserveSet()
                        ? technique->getNumberOfEmittedParticles(type) >= quotaOf(*technique, type)
                        : technique->getNumberOfEmittedParticles() >= sumOfQuotas(*technique);
}

} // namespace Sparkfield
