#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Starts particles on the line from the emitter to an end point. The automatic direction is sideways.
///
/// While the maximum increment exceeds the minimum one, particles step along the line once, like a growing bolt;
/// otherwise they take random points. A stepping emitter that is disabled starts over, and clears its technique.
///
/// The increments and the deviation are multiplied by the length of the system's scale, which is 1.73 at unit scale.
class SPARKFIELD_EXPORT LineEmitter : public ParticleEmitter
{
public:
    static inline const Ogre::Vector3 DEFAULT_END{0, 0, 0};
    static constexpr float DEFAULT_MIN_INCREMENT = 0;
    static constexpr float DEFAULT_MAX_INCREMENT = 0;
    static constexpr float DEFAULT_MAX_DEVIATION = 0;

    static const PropertyTable& getPropertyTable();

    /// Relative to the emitter, along the axes of the world: the line does not turn with the system.
    const Ogre::Vector3& getEnd() const { return mLine.end; }
    void setEnd(const Ogre::Vector3& end) { change(mLine.end, end); }

    float getMinIncrement() const { return mLine.minIncrement; }
    void setMinIncrement(float increment) { change(mLine.minIncrement, increment); }

    float getMaxIncrement() const { return mLine.maxIncrement; }
    void setMaxIncrement(float increment) { change(mLine.maxIncrement, increment); }

    /// How far from the line a particle may start.
    float getMaxDeviation() const { return mLine.maxDeviation; }
    void setMaxDeviation(float deviation) { change(mLine.maxDeviation, deviation); }

    void _notifyStart() override;
    void _notifyRescaled(const Ogre::Vector3& scale) override;
    std::uint16_t _calculateRequestedParticles(float timeElapsed) override;
    void _initParticlePosition(Particle* particle) override;
    void _initParticleDirection(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    struct Line
    {
        Ogre::Vector3 end = DEFAULT_END;
        float minIncrement = DEFAULT_MIN_INCREMENT;
        float maxIncrement = DEFAULT_MAX_INCREMENT;
        float maxDeviation = DEFAULT_MAX_DEVIATION;
    };

    /// The line under the emitter's scale, worked out as the emitter always has. A particle whose place stays finite
    /// in these terms starts where it always has, to the bit, as stored effects expect.
    struct Scaled
    {
        Ogre::Vector3 end{0, 0, 0};
        float length = 0;
        float minIncrement = 0;
        /// From the minimum to the maximum.
        float incrementRange = 0;
        float maxDeviation = 0;
    };

    /// Since the last start.
    struct Progress
    {
        float distance = 0;
        bool atFirst = true;
        bool pastEnd = false;
    };

    template <class T>
    void change(T& setting, const T& value)
    {
        setting = value;
        rescale();
    }

    void rescale();
    bool isStepping() const { return mScaled.incrementRange > 0; }
    /// How far along the line the next particle sits, from a number that was drawn for it unless it is the first of a
    /// stepping one. The rest of a frame's particles go on past the end. NaN where the steps overflow.
    float nextFraction(float unit);
    /// The place on the line, from the progress before, where the place worked out as always is not finite.
    Ogre::Vector3 heldPlaceOnLine(const Progress& before, float unit);

    Line mLine;
    Scaled mScaled;
    /// The line under the emitter's scale held within the world's limit, and its length, for the particles whose place
    /// in the terms above would overflow.
    Line mHeld;
    float mHeldLength = 0;
    Progress mProgress;
    /// Drawn by the position step, and kept for the direction step.
    Ogre::Vector3 mSideways{0, 0, 0};
};

using LineEmitterTranslator = TypeTranslator<LineEmitter>;
using LineEmitterWriter = TypeWriter<LineEmitter>;
using LineEmitterFactory = TypeFactory<LineEmitter, "Line">;

} // namespace Sparkfield
