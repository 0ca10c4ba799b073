#include "ParticleAffectors/SparkfieldParticleFollower.h"

namespace Sparkfield
{

void ParticleFollower::_firstParticle(ParticleTechnique*, Particle*, float)
{
    mPreviousPosition.reset();
}

void ParticleFollower::_affect(ParticleTechnique*, Particle* particle, float)
{
    if (mPreviousPosition)
    {
        // Not quite a third: an unscaled system has the scale 0.9999.
        const float scale = 0.3333f * (mAffectorScale.x + mAffectorScale.y + mAffectorScale.z);
        const Ogre::Vector3 offset = particle->position - *mPreviousPosition;
        const float distance = offset.length();
        if (distance > 0 && distance > scale * mMinDistance && distance < scale * mMaxDistance)
            particle->position = *mPreviousPosition + offset * (scale * mMinDistance / distance);
    }
    mPreviousPosition = particle->position;
}

BlockPass ParticleFollower::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void ParticleFollower::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto& target = static_cast<ParticleFollower&>(*affector);
    target.mMinDistance = mMinDistance;
    target.mMaxDistance = mMaxDistance;
}

} // namespace Sparkfield
