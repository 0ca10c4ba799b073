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

void LinearForceAffector::_affectBlock(ParticleTechnique* technique, ParticleBlock block, float timeElapsed)
{
    // The whole force for each: a share of 1 leaves the product as it is, and the copy stays in a register.
    if (getForceApplication() == ForceApplication::Add && getAffectSpecialisation() == AffectSpecialisation::Default)
    {
        const Ogre::Vector3 force = mScaledVector;
        for (VisualParticle* particle : block)
            particle->direction += force;
        return;
    }

    for (VisualParticle* particle : block)
        LinearForceAffector::_affect(technique, particle, timeElapsed);
}

BlockPass LinearForceAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

} // namespace Sparkfield
