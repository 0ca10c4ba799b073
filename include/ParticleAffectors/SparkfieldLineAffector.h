#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Makes particles jitter across a line, about the points where they were emitted, like a bolt of lightning. At every
/// time step each particle but the first has an even chance of being moved.
class SPARKFIELD_EXPORT LineAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_MAX_DEVIATION = 1;
    static constexpr float DEFAULT_TIME_STEP = 0.1f;
    static constexpr float DEFAULT_DRIFT = 0;
    static inline const Ogre::Vector3 DEFAULT_END{0, 0, 0};

    static const PropertyTable& getPropertyTable();

    /// How far from the line a particle is sent. It is multiplied by the length of the scale: by 1.73 when unscaled.
    float getMaxDeviation() const { return mMaxDeviation; }
    void setMaxDeviation(float maxDeviation);

    /// The direction of the line. It changes as the system turns.
    const Ogre::Vector3& getEnd() const { return mEnd; }
    void setEnd(const Ogre::Vector3& end) { mEnd = end; }

    /// Seconds between two moves; 0 or less moves particles in every frame.
    float getTimeStep() const { return mTimeStep; }
    void setTimeStep(float timeStep) { mTimeStep = timeStep; }

    /// The share of the way to its new place that a particle covers. With 0 nothing moves.
    float getDrift() const { return mDrift; }
    void setDrift(float drift) { mDrift = drift; }

    void _notifyRescaled(const Ogre::Vector3& scale) override;
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _firstParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void _postProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    void advanceTimer(float timeElapsed);
    void moveAside(Particle& particle) const;

    float mMaxDeviation = DEFAULT_MAX_DEVIATION;
    float mScaledMaxDeviation = DEFAULT_MAX_DEVIATION;
    Ogre::Vector3 mEnd = DEFAULT_END;
    float mTimeStep = DEFAULT_TIME_STEP;
    float mDrift = DEFAULT_DRIFT;

    float mTimeSinceLastMove = 0;
    bool mDue = true;
    bool mFirst = true;
};

using LineAffectorTranslator = TypeTranslator<LineAffector>;
using LineAffectorWriter = TypeWriter<LineAffector>;
using LineAffectorFactory = TypeFactory<LineAffector, "Line">;

} // namespace Sparkfield
