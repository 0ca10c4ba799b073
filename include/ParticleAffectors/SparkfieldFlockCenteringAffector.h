#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Keeps a swarm together: steers each particle towards the mean position of the previous frame's particles, or
/// towards the affector when there were none.
class SPARKFIELD_EXPORT FlockCenteringAffector : public ParticleAffector
{
public:
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;

private:
    Ogre::Vector3 mCentre{0, 0, 0};
    /// Of this frame's particles so far.
    Ogre::Vector3 mSumOfPositions{0, 0, 0};
    std::size_t mCount = 0;
};

using FlockCenteringAffectorWriter = TypeWriter<FlockCenteringAffector>;
using FlockCenteringAffectorFactory = TypeFactory<FlockCenteringAffector, "FlockCentering">;

} // namespace Sparkfield
