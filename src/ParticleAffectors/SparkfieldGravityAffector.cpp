#include "ParticleAffectors/SparkfieldGravityAffector.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void GravityAffector::_preProcessParticles(ParticleTechnique*, float)
{
    getDerivedPosition();
}

void GravityAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    const ParticleTechnique* parent = getParentTechnique();
    const Ogre::Vector3 toCentre = mDerivedPosition - particle->position;
    const float squaredDistance = toCentre.squaredLength();
    if (!parent || squaredDistance == 0)
        return;

    const float pull = parent->getParticleSystemScaleVelocity() * mGravity * particle->mass * mass / squaredDistance;
    const float share = timeElapsed * _calculateAffectSpecialisationFactor(particle);
    assignUnlessRunaway(particle->direction, particle->direction + toCentre * (pull * share));
}

BlockPass GravityAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void GravityAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<GravityAffector*>(affector)->mGravity = mGravity;
}

} // namespace Sparkfield
