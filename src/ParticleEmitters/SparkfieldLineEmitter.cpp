#include "ParticleEmitters/SparkfieldLineEmitter.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void LineEmitter::rescale()
{
    // Each is held within the world's limit, so that the products of a position, and the distance as the increments
    // add up, stay finite. The range is not: where it overflows, the draw between the two increments does without it.
    const float factor = heldWithinLimit(mEmitterScale.length());
    mScaled.end = heldWithinLimit(mLine.end * mEmitterScale);
    mScaled.length = mScaled.end.length();
    mScaled.minIncrement = heldWithinLimit(mLine.minIncrement * factor);
    mScaled.maxIncrement = heldWithinLimit(mLine.maxIncrement * factor);
    mScaled.incrementRange = (mLine.maxIncrement - mLine.minIncrement) * factor;
    mScaled.maxDeviation = heldWithinLimit(mLine.maxDeviation * factor);
}

void LineEmitter::_notifyRescaled(const Ogre::Vector3& scale)
{
    ParticleEmitter::_notifyRescaled(scale);
    rescale();
}

void LineEmitter::_notifyStart()
{
    ParticleEmitter::_notifyStart();
    mProgress = {};
}

std::uint16_t LineEmitter::_calculateRequestedParticles(float timeElapsed)
{
    const std::uint16_t due = ParticleEmitter::_calculateRequestedParticles(timeElapsed);
    if (!isStepping())
        return due;
    if (getParentTechnique() && getParentTechnique()->isStopFade())
        return 0;

    const std::uint16_t requested = mProgress.pastEnd ? 0 : due;
    if (!isEnabled())
    {
        _notifyStart();
        if (ParticleTechnique* technique = getParentTechnique())
            technique->_initAllParticlesForExpiration();
    }
    return requested;
}

float LineEmitter::nextFraction()
{
    if (!isStepping())
        return Ogre::Math::UnitRandom();
    if (mProgress.atFirst)
        return 0;

    mProgress.distance += randomBetween(mScaled.minIncrement, mScaled.maxIncrement, mScaled.incrementRange);
    if (mProgress.distance >= mScaled.length)
        mProgress.pastEnd = true;
    return mScaled.length > 0 ? mProgress.distance / mScaled.length : 0;
}

void LineEmitter::_initParticlePosition(Particle* particle)
{
    const bool deviates = mScaled.maxDeviation > 0;
    if (isAutoDirection() || (deviates && !mProgress.atFirst))
        mSideways = randomPerpendicular(mLine.end);

    const Ogre::Vector3 onLine = getDerivedPosition() + nextFraction() * mScaled.end;
    if (!deviates || mProgress.pastEnd)
        _place(*particle, onLine);
    else if (mProgress.atFirst)
        _place(*particle, getDerivedPosition());
    else
    {
        _place(*particle, onLine + Ogre::Math::UnitRandom() * mScaled.maxDeviation * mSideways);
        particle->originalPosition = onLine;
    }
    mProgress.atFirst = false;
}

void LineEmitter::_initParticleDirection(Particle* particle)
{
    if (isAutoDirection())
        _aimAround(*particle, mSideways);
    else
        ParticleEmitter::_initParticleDirection(particle);
}

void LineEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    auto* target = static_cast<LineEmitter*>(emitter);
    target->mLine = mLine;
    target->rescale();
}

} // namespace Sparkfield
