#pragma once

#include "ParticleAffectors/SparkfieldBaseCollider.h"

namespace Sparkfield
{

/// Keeps particles out of an axis-aligned box around the affector's derived position, or inside it.
class SPARKFIELD_EXPORT BoxCollider : public BaseCollider
{
public:
    static constexpr float DEFAULT_WIDTH = 100;
    static constexpr float DEFAULT_HEIGHT = 100;
    static constexpr float DEFAULT_DEPTH = 100;

    static const PropertyTable& getPropertyTable();

    /// The three sizes are multiplied by the system's scale, and a change counts from the next frame on.
    float getWidth() const { return mSize.x; }
    void setWidth(float width) { mSize.x = width; }
    float getHeight() const { return mSize.y; }
    void setHeight(float height) { mSize.y = height; }
    float getDepth() const { return mSize.z; }
    void setDepth(float depth) { mSize.z = depth; }

    /// Whether the box holds particles in.
    bool isInnerCollision() const { return mInnerCollision; }
    void setInnerCollision(bool inner) { mInnerCollision = inner; }

    /// Bounces the particle off the nearest face, or lets it flow along that face.
    void calculateDirectionAfterCollision(Particle* particle);

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// Builds the box around `mDerivedPosition`.
    void _calculateBounds();
    /// Whether no face is nearer to the point than `value`. Distances are negative outside the box.
    bool _isSmallestValue(float value, const Ogre::Vector3& point) const;

private:
    bool overlaps(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum) const;

    Ogre::Vector3 mSize{DEFAULT_WIDTH, DEFAULT_HEIGHT, DEFAULT_DEPTH};
    bool mInnerCollision = false;

    // Not an Ogre::AxisAlignedBox, which ends the process when it is copied with a negative size.
    Ogre::Vector3 mMinimum{0, 0, 0};
    Ogre::Vector3 mMaximum{0, 0, 0};
    bool mHasBounds = false;
};

using BoxColliderTranslator = TypeTranslator<BoxCollider>;
using BoxColliderWriter = TypeWriter<BoxCollider>;
using BoxColliderFactory = TypeFactory<BoxCollider, "BoxCollider">;

} // namespace Sparkfield
