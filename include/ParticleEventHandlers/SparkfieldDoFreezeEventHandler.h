#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Holds the particle in place for the rest of its life.
class SPARKFIELD_EXPORT DoFreezeEventHandler : public ParticleEventHandler
{
public:
    void _handle(ParticleTechnique*, Particle* particle, float) override
    {
        if (particle)
            particle->setFreezed(true);
    }
};

using DoFreezeEventHandlerWriter = TypeWriter<DoFreezeEventHandler>;
using DoFreezeEventHandlerFactory = TypeFactory<DoFreezeEventHandler, "DoFreeze">;

} // namespace Sparkfield
