#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

#include <cstdint>

namespace Sparkfield
{

/// Flips visual particles through a range of the rectangles in their renderer's atlas, by at most one step a frame. It
/// overrides the index that the emitter gave them.
class SPARKFIELD_EXPORT TextureAnimator : public ParticleAffector
{
public:
    enum class TextureAnimationType
    {
        Loop,
        UpDown,
        /// Needs a time step; without one a particle keeps its first index for life.
        Random
    };

    static constexpr float DEFAULT_TIME_STEP = 0;
    static constexpr std::uint16_t DEFAULT_TEXCOORDS_START = 0;
    static constexpr std::uint16_t DEFAULT_TEXCOORDS_END = 0;
    static constexpr TextureAnimationType DEFAULT_ANIMATION_TYPE = TextureAnimationType::Loop;
    static constexpr bool DEFAULT_START_RANDOM = true;

    static const PropertyTable& getPropertyTable();

    /// Seconds between the steps that all particles take together. Until it is set, even to 0, each particle instead
    /// goes through the animation once in its life.
    float getAnimationTimeStep() const { return mTimeStep; }
    void setAnimationTimeStep(float timeStep);

    TextureAnimationType getTextureAnimationType() const { return mAnimationType; }
    void setTextureAnimationType(TextureAnimationType type) { mAnimationType = type; }

    /// The range includes both its ends.
    std::uint16_t getTextureCoordsStart() const { return mStart; }
    void setTextureCoordsStart(std::uint16_t start) { mStart = start; }
    std::uint16_t getTextureCoordsEnd() const { return mEnd; }
    void setTextureCoordsEnd(std::uint16_t end) { mEnd = end; }

    /// Whether a new particle begins anywhere in the range instead of at its start.
    bool isStartRandom() const { return mStartRandom; }
    void setStartRandom(bool startRandom) { mStartRandom = startRandom; }

    void _initParticleForEmission(Particle* particle) override;
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// Takes the particle one step on in the animation.
    void _determineNextTextureCoords(VisualParticle* particle) const;

private:
    void stepUpOrDown(VisualParticle& particle) const;
    std::uint16_t randomIndex() const;
    int stepsPerLife() const;

    float mTimeStep = DEFAULT_TIME_STEP;
    bool mTimeStepSet = false;
    TextureAnimationType mAnimationType = DEFAULT_ANIMATION_TYPE;
    std::uint16_t mStart = DEFAULT_TEXCOORDS_START;
    std::uint16_t mEnd = DEFAULT_TEXCOORDS_END;
    bool mStartRandom = DEFAULT_START_RANDOM;

    /// Seconds gathered towards the next shared step.
    float mTimeStepCount = 0;
    bool mDue = false;
};

using TextureAnimatorTranslator = TypeTranslator<TextureAnimator>;
using TextureAnimatorWriter = TypeWriter<TextureAnimator>;
using TextureAnimatorFactory = TypeFactory<TextureAnimator, "TextureAnimator">;

} // namespace Sparkfield
