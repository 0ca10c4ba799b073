/*
 * Emits particles at listed points, either picked at random or taken once each in list order, with
 * `mNext` as the place in the list.
 */
#include "ParticleEmitters/SparkfieldPositionEmitter.h"

#include "Model/SparkfieldRandom.h"

namespace Sparkfield
{

void PositionEmitter::removeAllPositions()
{
    mPositions.clear();
    mNext = 0;
}

void PositionEmitter::_notifyStart()
{
    ParticleEmitter::_notifyStart();
    // A restart gives the points from the first one again.
    mNext = 0;
}

std::uint16_t PositionEmitter::_calculateRequestedParticles(float timeElapsed)
{
    // The duration and the repeat delay stand still meanwhile.
    if (!hasPointToGive())
        return 0;

    const std::uint16_t due = ParticleEmitter::_calculateRequestedParticles(timeElapsed);
    // In list order no more are requested than points remain: with 5 due, 3 points and `mNext` at
    // 1, the result is 2.
    return mRandomized ? due : std::uint16_t(std::min<std::size_t>(due, mPositions.size() - mNext));
}

void PositionEmitter::_initParticlePosition(Particle* particle)
{
    if (!hasPointToGive())
        return ParticleEmitter::_initParticlePosition(particle);

    const std::size_t index = mRandomized ? randomIndex(mPositions.size()) : mNext++;
    _place(*particle, getDerivedPosition() + _scaledPoint(mPositions[index]));
}

// `mNext` is left out, as it is progress and not a setting.
void PositionEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    auto* target = static_cast<PositionEmitter*>(emitter);
    target->mRandomized = mRandomized;
    target->mPositions = mPositions;
}

} // namespace Sparkfield
