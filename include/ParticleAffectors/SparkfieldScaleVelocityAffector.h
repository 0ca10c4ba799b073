#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Speeds particles up or slows them down along their way. A particle at rest stays at rest.
class SPARKFIELD_EXPORT ScaleVelocityAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_VELOCITY_SCALE = 1;

    static const PropertyTable& getPropertyTable();

    /// The speed that a particle gains per second. The setter takes ownership.
    DynamicAttribute* getDynScaleVelocity() const { return mScaleVelocity.get(); }
    void setDynScaleVelocity(DynamicAttribute* scaleVelocity) { mScaleVelocity.set(scaleVelocity); }
    /// True restores the default; false does nothing.
    void resetDynScaleVelocity(bool toDefault);

    /// Whether the gain runs over the system's time instead of the particle's age.
    bool isSinceStartSystem() const { return mSinceStartSystem; }
    void setSinceStartSystem(bool sinceStartSystem) { mSinceStartSystem = sinceStartSystem; }

    /// Whether a step that would reverse a particle is left out.
    bool isStopAtFlip() const { return mStopAtFlip; }
    void setStopAtFlip(bool stopAtFlip) { mStopAtFlip = stopAtFlip; }

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Attribute mScaleVelocity{DEFAULT_VELOCITY_SCALE};
    bool mSinceStartSystem = false;
    bool mStopAtFlip = false;
};

using ScaleVelocityAffectorTranslator = TypeTranslator<ScaleVelocityAffector>;
using ScaleVelocityAffectorWriter = TypeWriter<ScaleVelocityAffector>;
using ScaleVelocityAffectorFactory = TypeFactory<ScaleVelocityAffector, "ScaleVelocity">;

} // namespace Sparkfield
