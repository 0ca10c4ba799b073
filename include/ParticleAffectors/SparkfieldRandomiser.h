#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Jitters the direction or the position of particles. The jitter is per step, not per second.
class SPARKFIELD_EXPORT Randomiser : public ParticleAffector
{
public:
    static inline const Ogre::Vector3 DEFAULT_MAX_DEVIATION{0, 0, 0};
    static constexpr float DEFAULT_TIME_STEP = 0;
    static constexpr bool DEFAULT_RANDOM_DIRECTION = true;

    static const PropertyTable& getPropertyTable();

    /// The largest jitter along each axis, either way.
    float getMaxDeviationX() const { return mMaxDeviation.x; }
    void setMaxDeviationX(float maxDeviation) { mMaxDeviation.x = maxDeviation; }
    float getMaxDeviationY() const { return mMaxDeviation.y; }
    void setMaxDeviationY(float maxDeviation) { mMaxDeviation.y = maxDeviation; }
    float getMaxDeviationZ() const { return mMaxDeviation.z; }
    void setMaxDeviationZ(float maxDeviation) { mMaxDeviation.z = maxDeviation; }

    /// Seconds between two jitters. Setting it makes the next frame with particles one of them.
    float getTimeStep() const { return mTimeStep; }
    void setTimeStep(float timeStep) { mTimeStepCount = mTimeStep = timeStep; }

    /// False jitters the position instead: in proportion to the system's scale, and sparing frozen particles.
    bool isRandomDirection() const { return mRandomDirection; }
    void setRandomDirection(bool randomDirection) { mRandomDirection = randomDirection; }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void _postProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Ogre::Vector3 mMaxDeviation = DEFAULT_MAX_DEVIATION;
    float mTimeStep = DEFAULT_TIME_STEP;
    bool mRandomDirection = DEFAULT_RANDOM_DIRECTION;

    /// Seconds gathered towards the next jitter, in frames with particles.
    float mTimeStepCount = 0;
    bool mDue = true;
};

using RandomiserTranslator = TypeTranslator<Randomiser>;
using RandomiserWriter = TypeWriter<Randomiser>;
using RandomiserFactory = TypeFactory<Randomiser, "Randomiser">;

} // namespace Sparkfield
