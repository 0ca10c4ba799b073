#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Uses up the particle's time, so that it expires in the next frame.
class SPARKFIELD_EXPORT DoExpireEventHandler : public ParticleEventHandler
{
public:
    void _handle(ParticleTechnique*, Particle* particle, float) override
    {
        if (particle)
            particle->timeToLive = 0;
    }
};

using DoExpireEventHandlerWriter = TypeWriter<DoExpireEventHandler>;
using DoExpireEventHandlerFactory = TypeFactory<DoExpireEventHandler, "DoExpire">;

} // namespace Sparkfield
