/*
 * Pairs a fraction with the one quantity it applies to, and _handle uses both on the particle it
 * is given. The fraction is per second, so the frame's time goes into the result.
 */
#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Changes the particle's time to live or its velocity by a fraction per second.
class SPARKFIELD_EXPORT DoScaleEventHandler : public ParticleEventHandler
{
public:
    enum class ScaleType
    {
        TimeToLive,
        Velocity
    };

    static constexpr float DEFAULT_SCALE_FRACTION = 0.2f;
    static constexpr ScaleType DEFAULT_SCALE_TYPE = ScaleType::TimeToLive;

    static const PropertyTable& getPropertyTable();

    /// Above 0, lives get shorter, whereas velocities grow.
    float getScaleFraction() const { return mScaleFraction; }
    // Stored as given, with no range check: 0 and negative values get through to _handle.
    void setScaleFraction(float scaleFraction) { mScaleFraction = scaleFraction; }

    const ScaleType& getScaleType() const { return mScaleType; }
    // One handler changes one of the two quantities; scaling both takes two handlers.
    void setScaleType(const ScaleType& scaleType) { mScaleType = scaleType; }

    void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleEventHandler* eventHandler) override;

private:
    float mScaleFraction = DEFAULT_SCALE_FRACTION;
    ScaleType mScaleType = DEFAULT_SCALE_TYPE;
};

using DoScaleEventHandlerTranslator = TypeTranslator<DoScaleEventHandler>;
using DoScaleEventHandlerWriter = TypeWriter<DoScaleEventHandler>;
using DoScaleEventHandlerFactory = TypeFactory<DoScaleEventHandler, "DoScale">;

} // namespace Sparkfield
