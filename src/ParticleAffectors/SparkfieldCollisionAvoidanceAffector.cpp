#include "ParticleAffectors/SparkfieldCollisionAvoidanceAffector.h"

#include "ParticleAffectors/SparkfieldNeighbours.h"

namespace Sparkfield
{

void CollisionAvoidanceAffector::_affect(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    Ogre::Vector3 avoidance{0, 0, 0};
    forEachNeighbourWithin(getRadius(), technique, *particle,
                           [&](const Particle& other) { avoidance -= other.position - particle->position; });
    particle->direction += avoidance * timeElapsed;
}

} // namespace Sparkfield
