#pragma once

#include "ParticleAffectors/SparkfieldBaseCollider.h"

namespace Sparkfield
{

/// Keeps particles out of a sphere around the affector's derived position, or inside it.
class SPARKFIELD_EXPORT SphereCollider : public BaseCollider
{
public:
    static constexpr float DEFAULT_RADIUS = 100;

    static const PropertyTable& getPropertyTable();

    /// The system's scale applies to it for points, but not for boxes.
    float getRadius() const { return mRadius; }
    void setRadius(float radius) { mRadius = radius; }

    /// Whether the sphere holds particles in.
    bool isInnerCollision() const { return mInnerCollision; }
    void setInnerCollision(bool inner) { mInnerCollision = inner; }

    /// Bounces the particle, or for flow puts it on the surface. `distance` leads from the centre to the tested point.
    void calculateDirectionAfterCollision(Particle* particle, Ogre::Vector3 distance, float distanceLength);

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    float scaledRadius() const;

    float mRadius = DEFAULT_RADIUS;
    bool mInnerCollision = false;
};

using SphereColliderTranslator = TypeTranslator<SphereCollider>;
using SphereColliderWriter = TypeWriter<SphereCollider>;
using SphereColliderFactory = TypeFactory<SphereCollider, "SphereCollider">;

} // namespace Sparkfield
