#include "ParticleAffectors/SparkfieldVortexAffector.h"

#include "ParticleAffectors/SparkfieldAffectorMath.h"
#include "SparkfieldSystem.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void VortexAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    ParticleSystem* system = _getParentSystem();
    const Ogre::Vector3 axis = system ? system->getDerivedOrientation() * mRotationVector : mRotationVector;
    mRotation.FromAngleAxis(_calculateRotationSpeed() * timeElapsed, axis);
    getDerivedPosition();
}

void VortexAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    if (particle->isFreezed())
        return;

    // An axis longer than 1 also stretches whatever it turns.
    assignUnlessRunaway(particle->position, mDerivedPosition + mRotation * (particle->position - mDerivedPosition));
    assignUnlessRunaway(particle->direction, mRotation * particle->direction);
    if (VisualParticle* visual = asVisual(particle))
        assignUnlessRunaway(visual->orientation, mRotation * visual->orientation);
}

void VortexAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto& target = static_cast<VortexAffector&>(*affector);
    target.mRotation = mRotation;
    target.mRotationVector = mRotationVector;
    target.mRotationSpeed = mRotationSpeed;
}

} // namespace Sparkfield
