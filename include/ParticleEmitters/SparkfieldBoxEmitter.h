/*
 * Keeps the dimensions of a box in one vector, one axis per accessor pair, and overrides just the
 * position step and the copying of settings, so a particle's direction and the rest come from
 * ParticleEmitter.
 */
#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Starts each particle at a random point inside a box that is centred on the emitter.
class SPARKFIELD_EXPORT BoxEmitter : public ParticleEmitter
{
public:
    static constexpr float DEFAULT_WIDTH = 100;
    static constexpr float DEFAULT_HEIGHT = 100;
    static constexpr float DEFAULT_DEPTH = 100;

    static const PropertyTable& getPropertyTable();

    float getWidth() const { return mSize.x; }
    void setWidth(float width) { mSize.x = width; }

    float getHeight() const { return mSize.y; }
    void setHeight(float height) { mSize.y = height; }

    float getDepth() const { return mSize.z; }
    void setDepth(float depth) { mSize.z = depth; }

    void _initParticlePosition(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    // Width is x, height y and depth z, so the defaults must stay in that order. The setters store
    // any value as given, zero and negative included.
    Ogre::Vector3 mSize{DEFAULT_WIDTH, DEFAULT_HEIGHT, DEFAULT_DEPTH};
};

using BoxEmitterTranslator = TypeTranslator<BoxEmitter>;
using BoxEmitterWriter = TypeWriter<BoxEmitter>;
using BoxEmitterFactory = TypeFactory<BoxEmitter, "Box">;

} // namespace Sparkfield
