/*
 * Draws particles into a chain, in which each one is pulled towards the one handled just before
 * it. The previous position is the only state carried between particles, so the result depends on
 * their order.
 */
#include "ParticleAffectors/SparkfieldParticleFollower.h"

#include "Model/SparkfieldLimits.h"
#include "ParticleAffectors/SparkfieldMeanScale.h"

namespace Sparkfield
{

void ParticleFollower::_firstParticle(ParticleTechnique*, Particle*, float)
{
    // Without this the first particle would be pulled towards the last one of the previous pass.
    mPreviousPosition.reset();
}

void ParticleFollower::_affect(ParticleTechnique*, Particle* particle, float)
{
    if (mPreviousPosition)
    {
        const float scale = meanScale(mAffectorScale);
        const Ogre::Vector3 offset = particle->position - *mPreviousPosition;
        // With distances of 10 and 50 and a scale near 1, a particle 20 away is moved to about 10
        // away, on the same line. One at 5 or 60 stays where it is.
        const float distance = offset.length();
        // A pull that would carry the particle further out past the world's limit is left out, as the forces' pushes
        // are.
        if (distance > 0 && distance > scale * mMinDistance && distance < scale * mMaxDistance)
            assignUnlessRunaway(particle->position, *mPreviousPosition + offset * (scale * mMinDistance / distance));
    }
    // Stored after the pull, so the next particle follows the place this one has moved to.
    mPreviousPosition = particle->position;
}

BlockPass ParticleFollower::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void ParticleFollower::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<ParticleFollower*>(affector);
    target->mMinDistance = mMinDistance;
    target->mMaxDistance = mMaxDistance;
}

} // namespace Sparkfield
