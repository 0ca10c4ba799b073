/*
 * Speeds particles up or slows them down along their own direction, by an amount per second rather
 * than by a ratio.
 */
#include "ParticleAffectors/SparkfieldScaleVelocityAffector.h"

#include "Model/SparkfieldLimits.h"

namespace Sparkfield
{

void ScaleVelocityAffector::resetDynScaleVelocity(bool toDefault)
{
    if (toDefault)
        mScaleVelocity = Attribute(DEFAULT_VELOCITY_SCALE);
}

void ScaleVelocityAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    const float gain = timeElapsed * mScaleVelocity.at(mSinceStartSystem ? _getSystemTime() : particle->timeFraction);
    const float speed = particle->direction.length();
    // A particle at rest has no direction to grow along, and the division below would fail.
    if (speed == 0)
        return;

    // All components share the factor, so they flip together.
    const float factor = 1 + gain / speed;
    // At speed 10 a gain of -15 gives the factor -0.5, so the particle turns back at speed 5. With
    // mStopAtFlip it keeps its old direction and speed instead.
    if (!mStopAtFlip || factor >= 0)
        assignUnlessRunaway(particle->direction, particle->direction * factor);
}

BlockPass ScaleVelocityAffector::_getBlockPass() const
{
    return BlockPass::of(*this, mScaleVelocity.getPurity());
}

void ScaleVelocityAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<ScaleVelocityAffector*>(affector);
    target->mScaleVelocity = mScaleVelocity;
    target->mSinceStartSystem = mSinceStartSystem;
    target->mStopAtFlip = mStopAtFlip;
}

} // namespace Sparkfield
