#include "ParticleAffectors/SparkfieldVelocityMatchingAffector.h"

#include "Model/SparkfieldLimits.h"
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
    if (count == 0)
        return;

    // A step of more than two seconds overshoots the mean by more than it was away.
    Ogre::Vector3& direction = particle->direction;
    assignUnlessRunaway(direction, direction + (sum / float(count) - direction) * timeElapsed);
}

} // namespace Sparkfield
