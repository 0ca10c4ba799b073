#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle in the frame in which its life ends.
class SPARKFIELD_EXPORT OnExpireObserver : public ParticleObserver
{
public:
    bool _observe(ParticleTechnique*, Particle* particle, float) override
    {
        return particle && particle->hasEventFlags(Particle::Expired);
    }
};

using OnExpireObserverWriter = TypeWriter<OnExpireObserver>;
using OnExpireObserverFactory = TypeFactory<OnExpireObserver, "OnExpire">;

} // namespace Sparkfield
