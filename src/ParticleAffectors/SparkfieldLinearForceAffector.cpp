#include "ParticleAffectors/SparkfieldLinearForceAffector.h"

namespace Sparkfield
{

void LinearForceAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    mScaledVector = mForceVector * timeElapsed;
}

void LinearForceAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    applyForce(*particle, _calculateAffectSpecialisationFactor(particle));
}

BlockPass LinearForceAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

} // namespace Sparkfield
