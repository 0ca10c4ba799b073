#pragma once

#include "SparkfieldParticle.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>

#include <algorithm>

namespace Sparkfield
{

/// A particle that a renderer draws.
class SPARKFIELD_EXPORT __attribute__((aligned(64))) VisualParticle : public Particle
{
public:
    static constexpr float DEFAULT_TEXTURE_ANIMATION_TIME_STEP = 0.1f;

    VisualParticle() { _setMarkedForEmission(true); }

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;

    /// Gives the particle a size of its own in place of its technique's default. 0 keeps that dimension as it is.
    void setOwnDimensions(float newWidth, float newHeight, float newDepth)
    {
        _resize(newWidth != 0 ? newWidth : width, newHeight != 0 ? newHeight : height,
                newDepth != 0 ? newDepth : depth);
    }

    /// The same without a meaning for 0.
    void _resize(float newWidth, float newHeight, float newDepth)
    {
        ownDimensions = true;
        width = newWidth;
        height = newHeight;
        depth = newDepth;
        _calculateBoundingSphereRadius();
        notifyResized();
    }

    void _calculateBoundingSphereRadius() { radius = 0.5f * std::max({width, height, depth}); }

    // The cache line next to Particle's hot one.
    Ogre::ColourValue colour{1, 1, 1, 1};
    Ogre::ColourValue originalColour{1, 1, 1, 1};
    float width = 1;
    float height = 1;
    float depth = 1;
    /// Of the bounding sphere.
    float radius = 0.87f;
    /// Radians about the view axis.
    float zRotation = 0;
    /// Radians per second.
    float zRotationSpeed = 0;
    /// Seconds gathered towards the next step of the texture animation.
    float textureAnimationTimeStepCount = 0;
    /// Which rectangle of the renderer's atlas is drawn.
    std::uint16_t textureCoordinateIndex = 0;
    bool textureAnimationDirectionUp = true;
    bool ownDimensions = false;

    // What only some effects use.
    Ogre::Quaternion orientation{1, 0, 0, 0};
    Ogre::Quaternion originalOrientation{1, 0, 0, 0};
    Ogre::Vector3 rotationAxis{0, 0, 1};
    /// Radians per second about `rotationAxis`.
    float rotationSpeed = 0;
    float originalWidth = 1;
    float originalHeight = 1;
    float originalDepth = 1;
    /// Seconds between two steps of the texture animation.
    float textureAnimationTimeStep = DEFAULT_TEXTURE_ANIMATION_TIME_STEP;

private:
    void notifyResized() const;
};

/// The particle as a visual one; null when it is null or of another type.
inline VisualParticle* asVisual(Particle* particle)
{
    const bool visual = particle && particle->particleType == Particle::ParticleType::Visual;
    return visual ? static_cast<VisualParticle*>(particle) : nullptr;
}

} // namespace Sparkfield
