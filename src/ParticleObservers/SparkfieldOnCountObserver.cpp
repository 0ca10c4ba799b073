/*
 * Compares a running count of emitted particles, starting at 1, with a threshold.
 */
#include "ParticleObservers/SparkfieldOnCountObserver.h"

namespace Sparkfield
{

void OnCountObserver::_notifyStart()
{
    ParticleObserver::_notifyStart();
    mCount = 1;
}

bool OnCountObserver::_observe(ParticleTechnique*, Particle* particle, float)
{
    if (!particle || !particle->hasEventFlags(Particle::Emitted))
        return false;

    // An inequality stops counting once its answer can no longer change.
    const bool holds = mThreshold.holdsFor(mCount);
    // With "greater than 3" the counts 1 to 3 fail, 4 holds, and the count stays at 4. "Equals" is
    // never settled and goes on counting.
    const bool settled = getCompare() == (holds ? ComparisionOperator::GreaterThan : ComparisionOperator::LessThan);
    if (!settled)
        ++mCount;
    return holds;
}

void OnCountObserver::copyAttributesTo(ParticleObserver* observer)
{
    ThresholdObserver::copyAttributesTo(observer);
    static_cast<OnCountObserver*>(observer)->mCount = mCount;
}

} // namespace Sparkfield
