#pragma once

#include "ParticleObservers/SparkfieldThreshold.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle by its velocity. The threshold follows the system's velocity scale; equal means within 1%.
class SPARKFIELD_EXPORT OnVelocityObserver : public ThresholdObserver<float>
{
public:
    static constexpr float DEFAULT_VELOCITY_THRESHOLD = 0;

    static const PropertyTable& getPropertyTable();

    OnVelocityObserver() : ThresholdObserver(ComparisionOperator::LessThan, DEFAULT_VELOCITY_THRESHOLD) {}

    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
};

using OnVelocityObserverTranslator = TypeTranslator<OnVelocityObserver>;
using OnVelocityObserverWriter = TypeWriter<OnVelocityObserver>;
using OnVelocityObserverFactory = TypeFactory<OnVelocityObserver, "OnVelocity">;

} // namespace Sparkfield
