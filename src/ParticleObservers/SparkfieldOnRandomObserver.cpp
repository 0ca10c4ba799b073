/*
 * Makes a random draw for each observation, including one made without a particle before the
 * particles are processed.
 */
#include "ParticleObservers/SparkfieldOnRandomObserver.h"

#include <OgreMath.h>

namespace Sparkfield
{

void OnRandomObserver::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    ParticleObserver::_preProcessParticles(technique, timeElapsed);
    _handleObserve(technique, nullptr, timeElapsed);
}

bool OnRandomObserver::_observe(ParticleTechnique*, Particle*, float)
{
    // The draw lies between 0 and 1, so a threshold of 0.7 holds about three times in ten.
    return Ogre::Math::UnitRandom() > mThreshold;
}

void OnRandomObserver::copyAttributesTo(ParticleObserver* observer)
{
    ParticleObserver::copyAttributesTo(observer);
    static_cast<OnRandomObserver*>(observer)->mThreshold = mThreshold;
}

} // namespace Sparkfield
