#include "ParticleAffectors/SparkfieldVelocityMatchingAffector.h"

#include "ParticleAffectors/SparkfieldNeighbours.h"

namespace Sparkfield
{

void VelocityMatchingAffector::_affect(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    Ogre::Vector3 sum{0, 0, 0};
    unsigned int count = 0;
    forEachNeighbourWithin(getRadius(), technique, *particle,
                           [&](const Particle& other)
                           {
                               sum += other.direction;
                               ++count;
                           });
    if (count > 0)
        particle->direction += (sum / float(count) - particle->direction) * timeElapsed;
}

} // namespace Sparkfield
