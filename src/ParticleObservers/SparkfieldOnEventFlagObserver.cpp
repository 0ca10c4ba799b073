/*
 * Tests a particle's event flags against the configured one; without a particle the answer is no.
 */
#include "ParticleObservers/SparkfieldOnEventFlagObserver.h"

namespace Sparkfield
{

bool OnEventFlagObserver::_observe(ParticleTechnique*, Particle* particle, float)
{
    return particle && particle->hasEventFlags(mEventFlag);
}

// The flag is the one setting added to those the base class copies.
void OnEventFlagObserver::copyAttributesTo(ParticleObserver* observer)
{
    ParticleObserver::copyAttributesTo(observer);
    static_cast<OnEventFlagObserver*>(observer)->mEventFlag = mEventFlag;
}

} // namespace Sparkfield
