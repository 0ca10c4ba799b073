#pragma once

#include "ParticleObservers/SparkfieldThreshold.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires by the age of a particle, or by how long the system has run. Equal means within 1%.
class SPARKFIELD_EXPORT OnTimeObserver : public ThresholdObserver<float>
{
public:
    /// Seconds.
    static constexpr float DEFAULT_THRESHOLD = 0;
    static constexpr bool DEFAULT_SINCE_START_SYSTEM = false;

    static const PropertyTable& getPropertyTable();

    OnTimeObserver() : ThresholdObserver(ComparisionOperator::GreaterThan, DEFAULT_THRESHOLD) {}

    /// Measures the system's time. The handlers still run for each particle; once, without one, when there is none.
    bool isSinceStartSystem() const { return mSinceStartSystem; }
    void setSinceStartSystem(bool sinceStartSystem) { mSinceStartSystem = sinceStartSystem; }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleObserver* observer) override;

private:
    bool mSinceStartSystem = DEFAULT_SINCE_START_SYSTEM;
};

using OnTimeObserverTranslator = TypeTranslator<OnTimeObserver>;
using OnTimeObserverWriter = TypeWriter<OnTimeObserver>;
using OnTimeObserverFactory = TypeFactory<OnTimeObserver, "OnTime">;

} // namespace Sparkfield
