#pragma once

#include "ParticleObservers/SparkfieldThreshold.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for new particles by their number since the start. The first is number 1, so "less than 4" fires three times.
class SPARKFIELD_EXPORT OnCountObserver : public ThresholdObserver<unsigned int>
{
public:
    static constexpr unsigned int DEFAULT_THRESHOLD = 0;
    static constexpr ComparisionOperator DEFAULT_COMPARE = ComparisionOperator::LessThan;

    static const PropertyTable& getPropertyTable();

    OnCountObserver() : ThresholdObserver(DEFAULT_COMPARE, DEFAULT_THRESHOLD) {}

    void _notifyStart() override;
    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleObserver* observer) override;

private:
    /// The number of the next new particle.
    unsigned int mCount = 1;
};

using OnCountObserverTranslator = TypeTranslator<OnCountObserver>;
using OnCountObserverWriter = TypeWriter<OnCountObserver>;
using OnCountObserverFactory = TypeFactory<OnCountObserver, "OnCount">;

} // namespace Sparkfield
