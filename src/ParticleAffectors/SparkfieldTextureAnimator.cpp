/*
 * Steps the texture coordinate index of visual particles through a range, in a loop, up and down
 * or at random. With a time step set, one timer serves all particles and they change together.
 * Without one, each particle gets a step derived from its life at emission and counts its own
 * time.
 */
#include "ParticleAffectors/SparkfieldTextureAnimator.h"

#include "Model/SparkfieldTimers.h"
#include "SparkfieldVisualParticle.h"

#include <algorithm>
#include <limits>

namespace Sparkfield
{

void TextureAnimator::setAnimationTimeStep(float timeStep)
{
    mTimeStep = timeStep;
    mTimeStepSet = true;
}

void TextureAnimator::_initParticleForEmission(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    visual->textureCoordinateIndex = mStartRandom ? randomIndex() : mStart;
    if (mTimeStepSet)
        return;

    // A range without a step waits for ever: the largest float, as no life lasts that long and the field stays finite.
    const int steps = stepsPerLife();
    // A loop whose end is one below its start is what gives 0 steps, as the up-and-down count is
    // odd.
    visual->textureAnimationTimeStep =
        steps != 0 ? visual->timeToLive / float(steps) : std::numeric_limits<float>::max();
}

int TextureAnimator::stepsPerLife() const
{
    // A loop from 2 to 5 has 4 images, so a life of 2 seconds gives each 0.5 seconds.
    if (mAnimationType == TextureAnimationType::Loop)
        return mEnd - mStart + 1;
    // From 2 to 5 this is 7: up through 2, 3, 4, 5 and back through 4, 3, 2.
    if (mAnimationType == TextureAnimationType::UpDown)
        return 2 * (mEnd - mStart) + 1;
    return 1;
}

void TextureAnimator::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    // The shared timer moves on here, once a frame; in _affect it would run faster the more
    // particles there are.
    if (mTimeStepSet)
        mDue = passesStep(mTimeStepCount, mTimeStep, timeElapsed);
}

void TextureAnimator::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    if (mTimeStepSet ? mDue
                     : passesStep(visual->textureAnimationTimeStepCount, visual->textureAnimationTimeStep, timeElapsed))
        _determineNextTextureCoords(visual);
}

BlockPass TextureAnimator::_getBlockPass() const
{
    // A random start does not count here, as it is drawn at emission and not while affecting.
    return BlockPass::of(*this,
                         mAnimationType == TextureAnimationType::Random ? Purity::DrawsRandomNumbers : Purity::Pure);
}

void TextureAnimator::_determineNextTextureCoords(VisualParticle* particle) const
{
    std::uint16_t& index = particle->textureCoordinateIndex;
    switch (mAnimationType)
    {
    case TextureAnimationType::Loop:
        // An index at or past the end goes back to the start, so one left outside by a changed
        // range recovers.
        index = index < mEnd ? std::uint16_t(index + 1) : mStart;
        break;
    case TextureAnimationType::UpDown:
        stepUpOrDown(*particle);
        break;
    case TextureAnimationType::Random:
        index = randomIndex();
        break;
    }
}

void TextureAnimator::stepUpOrDown(VisualParticle& particle) const
{
    std::uint16_t& index = particle.textureCoordinateIndex;
    if (mStart == mEnd)
    {
        index = mStart;
        return;
    }

    // With the end below the start every step is a turn, which must not wrap round.
    bool& up = particle.textureAnimationDirectionUp;
    // In a range from 2 to 4, a rising 4 turns and becomes 3, and a falling 2 turns and becomes 3,
    // so neither end is shown twice in a row.
    up = up ? index < mEnd : index <= mStart;
    if (up && index < std::numeric_limits<std::uint16_t>::max())
        ++index;
    else if (!up && index > 0)
        --index;
}

std::uint16_t TextureAnimator::randomIndex() const
{
    // For a large end the 0.999 is rounded up to 1.
    const float drawn = Ogre::Math::RangeRandom(mStart, float(mEnd) + 0.999f);
    // A range from 2 to 5 draws up to 5.999, and cutting off the fraction gives each index about
    // the same chance. The larger bound is the cap because the end may lie below the start.
    return std::uint16_t(std::min<float>(drawn, std::max(mStart, mEnd)));
}

void TextureAnimator::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<TextureAnimator*>(affector);
    target->mTimeStep = mTimeStep;
    target->mTimeStepSet = mTimeStepSet;
    target->mAnimationType = mAnimationType;
    target->mStart = mStart;
    target->mEnd = mEnd;
    target->mStartRandom = mStartRandom;
}

} // namespace Sparkfield
