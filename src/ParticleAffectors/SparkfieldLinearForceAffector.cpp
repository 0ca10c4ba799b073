#include "ParticleAffectors/SparkfieldLinearForceAffector.h"

namespace Sparkfield
{

void LinearForceAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    mScaledVector = mForceVector * timeElapsed;
}

void LinearForceAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    // Averaging happens once a frame, whatever the frame's length and the specialisation.
    if (mForceApplication == ForceApplication::Add)
        particle->direction += mScaledVector * _calculateAffectSpecialisationFactor(particle);
    else
        particle->direction = (particle->direction + mForceVector) / 2;
}

BlockPass LinearForceAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

} // namespace Sparkfield
