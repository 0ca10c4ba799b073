#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

#include <optional>

namespace Sparkfield
{

/// Strings particles together like a chain: one that is between the minimum and the maximum distance from the particle
/// before it is pulled in to the minimum.
class SPARKFIELD_EXPORT ParticleFollower : public ParticleAffector
{
public:
    static constexpr float DEFAULT_MIN_DISTANCE = 10;
    /// The largest float that a script's six digits give back exactly.
    static constexpr float DEFAULT_MAX_DISTANCE = 3.40282e38f;

    static const PropertyTable& getPropertyTable();

    float getMinDistance() const { return mMinDistance; }
    void setMinDistance(float minDistance) { mMinDistance = minDistance; }
    float getMaxDistance() const { return mMaxDistance; }
    void setMaxDistance(float maxDistance) { mMaxDistance = maxDistance; }

    void _firstParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    float mMinDistance = DEFAULT_MIN_DISTANCE;
    float mMaxDistance = DEFAULT_MAX_DISTANCE;
    /// Where this affector left the previous particle; nothing at the head of the chain.
    std::optional<Ogre::Vector3> mPreviousPosition;
};

using ParticleFollowerTranslator = TypeTranslator<ParticleFollower>;
using ParticleFollowerWriter = TypeWriter<ParticleFollower>;
using ParticleFollowerFactory = TypeFactory<ParticleFollower, "ParticleFollower">;

} // namespace Sparkfield
