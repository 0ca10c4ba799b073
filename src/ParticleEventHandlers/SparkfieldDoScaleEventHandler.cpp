#include "ParticleEventHandlers/SparkfieldDoScaleEventHandler.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldParticle.h"

namespace Sparkfield
{

void DoScaleEventHandler::_handle(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    if (!particle)
        return;

    const float share = timeElapsed * mScaleFraction;
    if (mScaleType == ScaleType::TimeToLive)
        // Held at the limit rather than refused: a life taken far below zero still ends at the next pass.
        assignWithinLimit(particle->timeToLive, particle->timeToLive - share * particle->timeToLive);
    else if (mScaleType == ScaleType::Velocity)
        assignUnlessRunaway(particle->direction, particle->direction + share * particle->direction);
}

void DoScaleEventHandler::copyAttributesTo(ParticleEventHandler* eventHandler)
{
    ParticleEventHandler::copyAttributesTo(eventHandler);
    auto* target = static_cast<DoScaleEventHandler*>(eventHandler);
    target->mScaleFraction = mScaleFraction;
    target->mScaleType = mScaleType;
}

} // namespace Sparkfield
