/*
 * Swings a force along a fixed vector as a sine of time, with one angle shared by all particles.
 */
#include "ParticleAffectors/SparkfieldSineForceAffector.h"

#include "Model/SparkfieldRandom.h"

#include <OgreMath.h>

namespace Sparkfield
{

void SineForceAffector::setFrequencyMin(float frequency)
{
    mFrequencyMin = frequency;
    // The running frequency jumps at once just when the new minimum exceeds the maximum; otherwise
    // it lasts until a full turn draws another.
    if (frequency > mFrequencyMax)
        mFrequency = frequency;
}

void SineForceAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    mAngle += mFrequency * timeElapsed;
    // The elapsed time is already in this vector, so _affect needs none.
    mScaledVector = mForceVector * timeElapsed * Ogre::Math::Sin(mAngle);

    if (mAngle > Ogre::Math::TWO_PI)
    {
        // The overshoot is dropped: 6.5 becomes 0, not 0.22.
        mAngle = 0;
        if (mFrequencyMin != mFrequencyMax)
            mFrequency = randomBetween(mFrequencyMin, mFrequencyMax);
    }
}

void SineForceAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    applyForce(*particle);
}

BlockPass SineForceAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void SineForceAffector::copyAttributesTo(ParticleAffector* affector)
{
    BaseForceAffector::copyAttributesTo(affector);
    auto* target = static_cast<SineForceAffector*>(affector);
    target->mFrequencyMin = mFrequencyMin;
    target->mFrequencyMax = mFrequencyMax;
    target->mFrequency = mFrequency;
    target->mAngle = mAngle;
}

} // namespace Sparkfield
