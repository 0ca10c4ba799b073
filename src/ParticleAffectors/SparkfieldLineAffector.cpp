/*
 * Moves about half of the particles, whenever a step is due, towards random places beside their
 * original position, perpendicular to mEnd. Preprocessing decides whether a step is due, the pass
 * over the particles reads that flag, and postprocessing clears it, so they must run in this
 * order.
 */
#include "ParticleAffectors/SparkfieldLineAffector.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <cmath>

namespace Sparkfield
{

void LineAffector::setMaxDeviation(float maxDeviation)
{
    mMaxDeviation = maxDeviation;
    // The length of an unscaled (1, 1, 1) is about 1.73, so a deviation of 2 reaches up to about
    // 3.46.
    mScaledMaxDeviation = maxDeviation * mAffectorScale.length();
}

void LineAffector::_notifyRescaled(const Ogre::Vector3& scale)
{
    ParticleAffector::_notifyRescaled(scale);
    // Passing the unchanged value back in recomputes the scaled deviation, which would otherwise
    // keep the old scale.
    setMaxDeviation(mMaxDeviation);
}

void LineAffector::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    if (technique && technique->getNumberOfEmittedParticles() > 0)
        advanceTimer(timeElapsed);
    if (const ParticleSystem* system = _getParentSystem(); system && system->_hasRotationOffset())
        mEnd = system->_getRotationOffset() * mEnd;
}

void LineAffector::advanceTimer(float timeElapsed)
{
    // A step of 0, a negative one or NaN makes every update due and keeps fmod from dividing by
    // zero.
    if (!(mTimeStep > 0))
    {
        mDue = true;
        return;
    }

    mTimeSinceLastMove += timeElapsed;
    if (mTimeSinceLastMove > mTimeStep)
    {
        // A step counts once it is exceeded, so an exact multiple leaves a whole one.
        const float remainder = std::fmod(mTimeSinceLastMove, mTimeStep);
        // With a step of 0.5, a sum of 1.2 leaves 0.2, while 1.0 leaves 0.5, so the next update
        // with any time in it is due again.
        mTimeSinceLastMove = remainder > 0 ? remainder : mTimeStep;
        mDue = true;
    }
}

void LineAffector::_firstParticle(ParticleTechnique*, Particle*, float)
{
    mFirst = true;
}

void LineAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    const ParticleSystem* system = _getParentSystem();
    if (system)
        system->rotationOffset(particle->originalPosition);

    // The random number is drawn before mFirst is tested, so the first particle uses one up too.
    // When nothing is due none is drawn, which is what _getBlockPass reports.
    if (mDue && Ogre::Math::UnitRandom() > 0.5f && !mFirst)
    {
        moveAside(*particle);
        if (system)
            system->rotationOffset(particle->position);
    }
    mFirst = false;
}

BlockPass LineAffector::_getBlockPass() const
{
    return BlockPass::of(*this, mDue ? Purity::DrawsRandomNumbers : Purity::Pure);
}

void LineAffector::moveAside(Particle& particle) const
{
    const Ogre::Vector3 sideways = randomPerpendicular(mEnd);
    const Ogre::Vector3 target =
        particle.originalPosition + sideways * (mScaledMaxDeviation * Ogre::Math::UnitRandom());
    // The drift is the share of the way covered: 0 stays put, 0.25 goes a quarter of the way and 1
    // lands on the target.
    assignUnlessRunaway(particle.position, mDrift * target + (1 - mDrift) * particle.position);
}

void LineAffector::_postProcessParticles(ParticleTechnique*, float)
{
    mDue = false;
}

void LineAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<LineAffector*>(affector);
    // The setter, unlike a plain assignment, also derives the scaled deviation from the target's
    // own scale.
    target->setMaxDeviation(mMaxDeviation);
    target->mEnd = mEnd;
    target->mTimeStep = mTimeStep;
    target->mDrift = mDrift;
}

} // namespace Sparkfield
