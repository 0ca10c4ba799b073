/*
 * Holds as soon as the particle's position meets one of the thresholds set for the three axes.
 */
#include "ParticleObservers/SparkfieldOnPositionObserver.h"

namespace Sparkfield
{

bool OnPositionObserver::_observe(ParticleTechnique*, Particle* particle, float)
{
    const auto holds = [&](const Threshold<float>& threshold, std::size_t axis)
    {
        // An axis without a threshold never holds, so an observer with none set never does either.
        return threshold.isSet &&
               threshold.holdsFor(particle->position[axis], Threshold<float>::Match::Exact, mObserverScale[axis]);
    };
    return particle && (holds(mX, 0) || holds(mY, 1) || holds(mZ, 2));
}

void OnPositionObserver::copyAttributesTo(ParticleObserver* observer)
{
    ParticleObserver::copyAttributesTo(observer);
    auto* target = static_cast<OnPositionObserver*>(observer);
    target->mX = mX;
    target->mY = mY;
    target->mZ = mZ;
}

} // namespace Sparkfield
