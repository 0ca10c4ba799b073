#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Draws a number from 0 to 1 in every observation, and fires, without a particle, when it is above the threshold.
class SPARKFIELD_EXPORT OnRandomObserver : public ParticleObserver
{
public:
    static constexpr float DEFAULT_THRESHOLD = 0.5f;

    static const PropertyTable& getPropertyTable();

    float getThreshold() const { return mThreshold; }
    void setThreshold(float threshold) { mThreshold = threshold; }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _processParticle(ParticleTechnique*, Particle*, float, bool) override {}
    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleObserver* observer) override;

private:
    float mThreshold = DEFAULT_THRESHOLD;
};

using OnRandomObserverTranslator = TypeTranslator<OnRandomObserver>;
using OnRandomObserverWriter = TypeWriter<OnRandomObserver>;
using OnRandomObserverFactory = TypeFactory<OnRandomObserver, "OnRandom">;

} // namespace Sparkfield
