#include "ParticleEmitters/SparkfieldLineEmitter.h"

#include "Model/SparkfieldRandom.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void LineEmitter::rescale()
{
    const float factor = mEmitterScale.length();
    mScaled.end = mLine.end * mEmitterScale;
    mScaled.length = mScaled.end.length();
    mScaled.minIncrement = mLine.minIncrement * factor;
    mScaled.incrementRange = (mLine.maxIncrement - mLine.minIncrement) * factor;
    mScaled.maxDeviation = mLine.maxDeviation * factor;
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

    mProgress.distance += mScaled.minIncrement + Ogre::Math::UnitRandom() * mScaled.incrementRange;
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
