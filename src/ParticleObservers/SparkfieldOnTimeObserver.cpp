/*
 * Compares a time with a threshold, either the age of a particle or the time since the system
 * started.
 */
#include "ParticleObservers/SparkfieldOnTimeObserver.h"

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void OnTimeObserver::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    ParticleObserver::_preProcessParticles(technique, timeElapsed);
    // With no particles out, the check is made here without one. Only the system time can hold
    // then.
    if (technique->getNumberOfEmittedParticles() == 0)
        _handleObserve(technique, nullptr, timeElapsed);
}

bool OnTimeObserver::_observe(ParticleTechnique*, Particle* particle, float)
{
    // Age is the total life less what remains: 5 in total with 3 left gives 2.
    if (!mSinceStartSystem)
        return particle && mThreshold.holdsFor(particle->totalTimeToLive - particle->timeToLive, Match::Almost);

    const ParticleSystem* system = _getParentSystem();
    return system && mThreshold.holdsFor(system->getTimeElapsedSinceStart(), Match::Almost);
}

void OnTimeObserver::copyAttributesTo(ParticleObserver* observer)
{
    ThresholdObserver::copyAttributesTo(observer);
    static_cast<OnTimeObserver*>(observer)->mSinceStartSystem = mSinceStartSystem;
}

} // namespace Sparkfield
