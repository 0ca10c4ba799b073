/*
 * An event handler without settings of its own, which is why it declares just _handle; the
 * technique passed in is what leads to the system to stop.
 */
#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Stops the system of the observing technique.
class SPARKFIELD_EXPORT DoStopSystemEventHandler : public ParticleEventHandler
{
public:
    void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
};

using DoStopSystemEventHandlerWriter = TypeWriter<DoStopSystemEventHandler>;
using DoStopSystemEventHandlerFactory = TypeFactory<DoStopSystemEventHandler, "DoStopSystem">;

} // namespace Sparkfield
