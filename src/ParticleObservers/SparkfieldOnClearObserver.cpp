/*
 * Fires when a technique has no emitted particles left after having had some, with mParticlesSeen
 * as the memory between passes.
 */
#include "ParticleObservers/SparkfieldOnClearObserver.h"

#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void OnClearObserver::_notifyStart()
{
    ParticleObserver::_notifyStart();
    mParticlesSeen = false;
}

void OnClearObserver::_processParticle(ParticleTechnique*, Particle*, float, bool firstParticle)
{
    if (firstParticle)
        mParticlesSeen = true;
}

void OnClearObserver::_postProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    if (!mParticlesSeen || technique->getNumberOfEmittedParticles() > 0)
        return;

    // Disarmed on firing, so a technique that stays empty does not fire again in each pass.
    mParticlesSeen = false;
    _handleEvent(technique, nullptr, timeElapsed);
}

} // namespace Sparkfield
