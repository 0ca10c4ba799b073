#pragma once

#include "ParticleAffectors/SparkfieldBaseCollider.h"

#include <OgrePlane.h>

namespace Sparkfield
{

/// Keeps particles on the side that the normal points to of an endless plane through the affector's position.
class SPARKFIELD_EXPORT PlaneCollider : public BaseCollider
{
public:
    /// With this normal every particle is in contact, and so is held still.
    static inline const Ogre::Vector3 DEFAULT_NORMAL{0, 0, 0};

    static const PropertyTable& getPropertyTable();

    /// In world axes, and never normalised: a longer one bounces harder.
    Ogre::Vector3 getNormal() const { return mPlane.normal; }
    void setNormal(const Ogre::Vector3& normal) { mPlane.redefine(normal, getDerivedPosition()); }

    /// Bounces the particle, or for flow pushes it along the normal.
    void calculateDirectionAfterCollision(Particle* particle, float timeElapsed);

    void _notifyRescaled(const Ogre::Vector3& scale) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Ogre::Plane mPlane{DEFAULT_NORMAL, 0.0f};
};

using PlaneColliderTranslator = TypeTranslator<PlaneCollider>;
using PlaneColliderWriter = TypeWriter<PlaneCollider>;
using PlaneColliderFactory = TypeFactory<PlaneCollider, "PlaneCollider">;

} // namespace Sparkfield
