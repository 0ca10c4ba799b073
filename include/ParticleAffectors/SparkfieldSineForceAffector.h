#pragma once

#include "ParticleAffectors/SparkfieldBaseForceAffector.h"

namespace Sparkfield
{

/// A force that swells, fades and reverses like a sine wave. The specialisation plays no part.
class SPARKFIELD_EXPORT SineForceAffector : public BaseForceAffector
{
public:
    static constexpr float DEFAULT_FREQ_MIN = 1;
    static constexpr float DEFAULT_FREQ_MAX = 1;

    static const PropertyTable& getPropertyTable();

    /// The range, in radians per second, from which each period draws its frequency.
    float getFrequencyMin() const { return mFrequencyMin; }
    float getFrequencyMax() const { return mFrequencyMax; }
    /// A minimum above the maximum also becomes the present frequency.
    void setFrequencyMin(float frequency);
    /// The maximum also becomes the present frequency.
    void setFrequencyMax(float frequency) { mFrequency = mFrequencyMax = frequency; }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    float mFrequencyMin = DEFAULT_FREQ_MIN;
    float mFrequencyMax = DEFAULT_FREQ_MAX;
    float mFrequency = 1;
    /// Radians. It begins past a full turn, so the first frame ends a period. A start does not reset it.
    float mAngle = 361;
};

using SineForceAffectorTranslator = TypeTranslator<SineForceAffector>;
using SineForceAffectorWriter = TypeWriter<SineForceAffector>;
using SineForceAffectorFactory = TypeFactory<SineForceAffector, "SineForce">;

} // namespace Sparkfield
