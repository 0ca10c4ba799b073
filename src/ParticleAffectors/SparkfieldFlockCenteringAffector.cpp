#include "ParticleAffectors/SparkfieldFlockCenteringAffector.h"

#include "Model/SparkfieldLimits.h"

namespace Sparkfield
{

void FlockCenteringAffector::_preProcessParticles(ParticleTechnique*, float)
{
    mCentre = mCount > 0 ? mSumOfPositions / float(mCount) : getDerivedPosition();
    mSumOfPositions = Ogre::Vector3::ZERO;
    mCount = 0;
}

void FlockCenteringAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    mSumOfPositions += particle->position;
    ++mCount;
    assignUnlessRunaway(particle->direction, particle->direction + (mCentre - particle->position) * timeElapsed);
}

BlockPass FlockCenteringAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

} // namespace Sparkfield
