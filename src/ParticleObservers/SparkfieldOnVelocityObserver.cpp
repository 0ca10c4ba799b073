/*
 * Compares a particle's velocity with a threshold.
 */
#include "ParticleObservers/SparkfieldOnVelocityObserver.h"

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

bool OnVelocityObserver::_observe(ParticleTechnique* technique, Particle* particle, float)
{
    if (!particle)
        return false;

    // Without a parent system the velocity scale is 1, so the threshold applies unscaled.
    const ParticleSystem* system = technique->getParentSystem();
    return mThreshold.holdsFor(particle->calculateVelocity(), Match::Almost, system ? system->getScaleVelocity() : 1);
}

} // namespace Sparkfield
