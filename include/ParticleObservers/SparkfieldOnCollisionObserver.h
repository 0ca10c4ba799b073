#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle in every frame in which it collides.
class SPARKFIELD_EXPORT OnCollisionObserver : public ParticleObserver
{
public:
    bool _observe(ParticleTechnique*, Particle* particle, float) override
    {
        return particle && particle->hasEventFlags(Particle::Collided);
    }
};

using OnCollisionObserverWriter = TypeWriter<OnCollisionObserver>;
using OnCollisionObserverFactory = TypeFactory<OnCollisionObserver, "OnCollision">;

} // namespace Sparkfield
