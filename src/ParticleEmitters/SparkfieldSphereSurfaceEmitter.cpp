#include "ParticleEmitters/SparkfieldSphereSurfaceEmitter.h"

#include "Model/SparkfieldRandom.h"

namespace Sparkfield
{

void SphereSurfaceEmitter::_initParticlePosition(Particle* particle)
{
    // Particles lie denser towards the corners of the cube, and effects rely on that look.
    mOutward = randomPointInCube().normalisedCopy();
    _place(*particle, _shapeToWorld(mOutward * mRadius));
}

void SphereSurfaceEmitter::_initParticleDirection(Particle* particle)
{
    if (isAutoDirection())
        _aimAround(*particle, mOutward);
    else
        ParticleEmitter::_initParticleDirection(particle);
}

void SphereSurfaceEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<SphereSurfaceEmitter*>(emitter)->mRadius = mRadius;
}

} // namespace Sparkfield
