#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Starts each particle on a sphere that is centred on the emitter. The automatic direction is outward.
class SPARKFIELD_EXPORT SphereSurfaceEmitter : public ParticleEmitter
{
public:
    static constexpr float DEFAULT_RADIUS = 10;

    static const PropertyTable& getPropertyTable();

    /// A negative radius turns the automatic direction inward.
    float getRadius() const { return mRadius; }
    void setRadius(float radius) { mRadius = radius; }

    void _initParticlePosition(Particle* particle) override;
    void _initParticleDirection(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    float mRadius = DEFAULT_RADIUS;
    /// Drawn by the position step, and kept for the direction step.
    Ogre::Vector3 mOutward{0, 0, 0};
};

using SphereSurfaceEmitterTranslator = TypeTranslator<SphereSurfaceEmitter>;
using SphereSurfaceEmitterWriter = TypeWriter<SphereSurfaceEmitter>;
using SphereSurfaceEmitterFactory = TypeFactory<SphereSurfaceEmitter, "SphereSurface">;

} // namespace Sparkfield
