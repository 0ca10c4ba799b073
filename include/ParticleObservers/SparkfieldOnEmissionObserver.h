#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle in the first frame of its life.
class SPARKFIELD_EXPORT OnEmissionObserver : public ParticleObserver
{
public:
    bool _observe(ParticleTechnique*, Particle* particle, float) override
    {
        return particle && particle->hasEventFlags(Particle::Emitted);
    }
};

using OnEmissionObserverWriter = TypeWriter<OnEmissionObserver>;
using OnEmissionObserverFactory = TypeFactory<OnEmissionObserver, "OnEmission">;

} // namespace Sparkfield
