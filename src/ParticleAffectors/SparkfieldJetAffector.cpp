#include "ParticleAffectors/SparkfieldJetAffector.h"

#include "Model/SparkfieldLimits.h"

namespace Sparkfield
{

void JetAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    // Standing still gives no way to push, so the direction at emission stands in.
    const bool atRest = particle->direction == Ogre::Vector3::ZERO;
    const Ogre::Vector3 heading = atRest ? particle->originalDirection : particle->direction;
    const float gain = timeElapsed * mAcceleration.at(particle->timeFraction);
    assignUnlessRunaway(particle->direction, particle->direction + heading * gain);
}

BlockPass JetAffector::_getBlockPass() const
{
    return BlockPass::of(*this, mAcceleration.getPurity());
}

void JetAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<JetAffector*>(affector)->mAcceleration = mAcceleration;
}

} // namespace Sparkfield
