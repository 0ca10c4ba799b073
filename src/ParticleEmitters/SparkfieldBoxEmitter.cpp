/*
 * Places particles at random in a box: a random cube point is scaled by half the size, then taken
 * to the world.
 */
#include "ParticleEmitters/SparkfieldBoxEmitter.h"

#include "Model/SparkfieldRandom.h"

namespace Sparkfield
{

void BoxEmitter::_initParticlePosition(Particle* particle)
{
    _place(*particle, _shapeToWorld(randomPointInCube() * (0.5f * mSize)));
}

void BoxEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<BoxEmitter*>(emitter)->mSize = mSize;
}

} // namespace Sparkfield
