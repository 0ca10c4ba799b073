#include "ParticleEventHandlers/SparkfieldDoStopSystemEventHandler.h"

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

// Stops the whole particle system the technique belongs to; a technique without a system is left
// alone.
void DoStopSystemEventHandler::_handle(ParticleTechnique* technique, Particle*, float)
{
    if (ParticleSystem* system = technique->getParentSystem())
        system->stop();
}

} // namespace Sparkfield
