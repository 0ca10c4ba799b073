/*
 * Swirls particles around an axis through the affector's position. One rotation is prepared for
 * the frame and then applied to the position, direction and orientation of each particle that is
 * not frozen.
 */
#include "ParticleAffectors/SparkfieldVortexAffector.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldSystem.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void VortexAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    ParticleSystem* system = _getParentSystem();
    // The axis is turned with the system in each frame, so the vortex follows a system that
    // rotates.
    const Ogre::Vector3 axis = system ? system->getDerivedOrientation() * mRotationVector : mRotationVector;
    mRotation.FromAngleAxis(_calculateRotationSpeed() * timeElapsed, axis);
    // Called for mDerivedPosition, the centre that _affect reads, so the result is dropped.
    getDerivedPosition();
}

void VortexAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    if (particle->isFreezed())
        return;

    // An axis longer than 1 also stretches whatever it turns.
    assignUnlessRunaway(particle->position, mDerivedPosition + turn(mRotation, particle->position - mDerivedPosition));
    // Without this the particle would be carried round but still head the old way.
    assignUnlessRunaway(particle->direction, turn(mRotation, particle->direction));
    if (VisualParticle* visual = asVisual(particle))
        assignUnlessRunaway(visual->orientation, turn(mRotation, visual->orientation));
}

BlockPass VortexAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void VortexAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<VortexAffector*>(affector);
    target->mRotation = mRotation;
    target->mRotationVector = mRotationVector;
    target->mRotationSpeed = mRotationSpeed;
}

} // namespace Sparkfield
