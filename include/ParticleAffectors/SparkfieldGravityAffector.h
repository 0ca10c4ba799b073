#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Pulls particles towards its position. The pull grows with the particle's mass and the affector's own, and falls
/// with the distance itself, not with its square.
class SPARKFIELD_EXPORT GravityAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_GRAVITY = 1;

    static const PropertyTable& getPropertyTable();

    /// A negative gravity pushes particles away.
    float getGravity() const { return mGravity; }
    void setGravity(float gravity) { mGravity = gravity; }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    float mGravity = DEFAULT_GRAVITY;
};

using GravityAffectorTranslator = TypeTranslator<GravityAffector>;
using GravityAffectorWriter = TypeWriter<GravityAffector>;
using GravityAffectorFactory = TypeFactory<GravityAffector, "Gravity">;

} // namespace Sparkfield
