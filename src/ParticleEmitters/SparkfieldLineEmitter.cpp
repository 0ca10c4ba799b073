/*
 * Emits along a line from the emitter's position to an end point, either at random places or in
 * steps that stop once the end is passed. One draw gives a fraction of the line, to which a
 * sideways deviation may be added. Lengths are kept twice, as plain scaled values and as values
 * held within the world's limit, which take over when a plain result is not finite. The progress
 * is shared by all particles, so their order of emission decides their places.
 */
#include "ParticleEmitters/SparkfieldLineEmitter.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "SparkfieldTechnique.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sparkfield
{

void LineEmitter::rescale()
{
    // The increments and the deviation have no axis of their own, so they take the length of the
    // scale vector, while the end is scaled axis by axis.
    const float factor = mEmitterScale.length();
    mScaled.end = mLine.end * mEmitterScale;
    mScaled.length = mScaled.end.length();
    mScaled.minIncrement = mLine.minIncrement * factor;
    mScaled.incrementRange = (mLine.maxIncrement - mLine.minIncrement) * factor;
    mScaled.maxDeviation = mLine.maxDeviation * factor;

    // Each is held within the world's limit, so that the products of a position, and the distance as the increments
    // add up, stay finite. There is no range: the draw between the two increments does without it.
    const float heldFactor = heldWithinLimit(factor);
    mHeld.end = heldWithinLimit(mScaled.end);
    mHeldLength = mHeld.end.length();
    mHeld.minIncrement = heldWithinLimit(mLine.minIncrement * heldFactor);
    mHeld.maxIncrement = heldWithinLimit(mLine.maxIncrement * heldFactor);
    mHeld.maxDeviation = heldWithinLimit(mLine.maxDeviation * heldFactor);
}

void LineEmitter::_notifyRescaled(const Ogre::Vector3& scale)
{
    ParticleEmitter::_notifyRescaled(scale);
    // This reads mEmitterScale and not the argument, so it follows the base class call.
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

    // Read before _notifyStart below clears the progress, or a finished walk would emit once more.
    const std::uint16_t requested = mProgress.pastEnd ? 0 : due;
    if (!isEnabled())
    {
        _notifyStart();
        if (ParticleTechnique* technique = getParentTechnique())
            technique->_initAllParticlesForExpiration();
    }
    return requested;
}

float LineEmitter::nextFraction(float unit)
{
    if (!isStepping())
        return unit;
    if (mProgress.atFirst)
        return 0;

    mProgress.distance += mScaled.minIncrement + unit * mScaled.incrementRange;
    // The particle that passes the end is still placed, as are others already requested in this
    // frame; later requests give 0.
    if (mProgress.distance >= mScaled.length)
        mProgress.pastEnd = true;
    // NaN makes the caller's test fail, so that heldPlaceOnLine steps in. An endless length would
    // otherwise give a fraction of 0, which looks like a valid place.
    if (!std::isfinite(mProgress.distance) || !std::isfinite(mScaled.length)) [[unlikely]]
        return std::numeric_limits<float>::quiet_NaN();
    // With a length of 20, a least increment of 2 and a range of 4, a draw of 0.5 moves on by 4,
    // to the fraction 0.2.
    return mScaled.length > 0 ? mProgress.distance / mScaled.length : 0;
}

[[gnu::cold, gnu::noinline]] Ogre::Vector3 LineEmitter::heldPlaceOnLine(const Progress& before, float unit)
{
    // nextFraction has already moved the distance on, so it is put back, or this step would count
    // twice. The same draw is used again, which leaves the random sequence as it was.
    mProgress = before;
    float fraction = unit;
    if (isStepping())
    {
        // The distance is held as well, with room past the end, so that the end can still be passed.
        const float limit = WORLD_LIMIT + mHeldLength;
        const float step = mProgress.atFirst ? 0 : between(unit, mHeld.minIncrement, mHeld.maxIncrement);
        mProgress.distance = std::clamp(mProgress.distance + step, -limit, limit);
        mProgress.pastEnd = mProgress.pastEnd || (!mProgress.atFirst && mProgress.distance >= mHeldLength);
        fraction = mHeldLength > 0 ? mProgress.distance / mHeldLength : 0;
    }
    return getDerivedPosition() + fraction * mHeld.end;
}

void LineEmitter::_initParticlePosition(Particle* particle)
{
    const bool deviates = mScaled.maxDeviation > 0;
    // Automatic direction needs this vector too: _initParticleDirection aims by it, so the
    // position has to be set first.
    if (isAutoDirection() || (deviates && !mProgress.atFirst))
        mSideways = randomPerpendicular(mLine.end);

    const Progress before = mProgress;
    // The first particle of a walk sits at the start of the line, so no number is drawn for it.
    const float unit = isStepping() && mProgress.atFirst ? 0 : Ogre::Math::UnitRandom();
    Ogre::Vector3 onLine = getDerivedPosition() + nextFraction(unit) * mScaled.end;
    if (!isFinite(onLine)) [[unlikely]]
        onLine = heldPlaceOnLine(before, unit);

    // Worked out as it always was, so that every place within the world's limit keeps its bits; `_place` holds one past
    // it there, as it does every emitter's.
    if (!deviates || mProgress.pastEnd)
        _place(*particle, onLine);
    else if (mProgress.atFirst)
        _place(*particle, getDerivedPosition());
    else
    {
        const float deviation = Ogre::Math::UnitRandom();
        const Ogre::Vector3 deviated = onLine + deviation * mScaled.maxDeviation * mSideways;
        _place(*particle, isFinite(deviated) ? deviated : onLine + deviation * mHeld.maxDeviation * mSideways);
        // The original position is the point on the line, without the deviation.
        particle->originalPosition = heldWithinLimit(onLine);
    }
    // Cleared last, as the steps above still ask whether this is the first particle.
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
    // Worked out from the target's own scale rather than copied. The progress is not copied
    // either, so the target keeps its own.
    target->rescale();
}

} // namespace Sparkfield
