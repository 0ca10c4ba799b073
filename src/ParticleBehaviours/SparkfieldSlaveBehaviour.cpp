/*
 * Makes a particle copy its master's position and direction.
 */
#include "ParticleBehaviours/SparkfieldSlaveBehaviour.h"

namespace Sparkfield
{

void SlaveBehaviour::_processParticle(ParticleTechnique*, Particle* particle, float)
{
    // Without a living master the particle keeps its last values.
    if (!masterParticle || masterParticle->hasEventFlags(Particle::Expired))
        return;

    particle->position = masterParticle->position;
    particle->direction = masterParticle->direction;
}

} // namespace Sparkfield
