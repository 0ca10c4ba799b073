/*
 * Lets particles bounce off or flow along an infinite plane. The base class's collide does the
 * detection with the tests handed to it here, and calls back for the reaction.
 */
#include "ParticleAffectors/SparkfieldPlaneCollider.h"

#include "Model/SparkfieldLimits.h"

namespace Sparkfield
{

void PlaneCollider::_notifyRescaled(const Ogre::Vector3& scale)
{
    // Every update gets here, which is how the plane follows its system. That of an emitted collider stays behind.
    BaseCollider::_notifyRescaled(scale);
    // The normal stays the same; it is set again for the setter's effect on the plane.
    setNormal(getNormal());
}

void PlaneCollider::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    // A point on the plane, or on the side its normal points away from, counts as a hit. The
    // reaction ignores the point passed to it.
    collide(
        *particle, [&](const Ogre::Vector3& point) { return mPlane.getDistance(point) <= 0; },
        [&](const Ogre::AxisAlignedBox& box) { return box.intersects(mPlane); },
        [&](const Ogre::Vector3&) { calculateDirectionAfterCollision(particle, timeElapsed); });
}

BlockPass PlaneCollider::_getBlockPass() const
{
    return BlockPass::of(*this, Purity::DrawsRandomNumbers);
}

void PlaneCollider::calculateDirectionAfterCollision(Particle* particle, float timeElapsed)
{
    // With a normal of (0, 1, 0) and a bouncyness of 0.5, a direction of (1, -2, 0) becomes (0.5,
    // 1, 0). Flow leaves the direction alone and lifts the position along the normal.
    if (getCollisionType() == CollisionType::Bounce)
        assignUnlessRunaway(particle->direction, particle->direction.reflect(mPlane.normal) * getBouncyness());
    else if (getCollisionType() == CollisionType::Flow)
        assignUnlessRunaway(particle->position,
                            particle->position + mPlane.normal * (timeElapsed * particle->direction.length()));
}

void PlaneCollider::copyAttributesTo(ParticleAffector* affector)
{
    BaseCollider::copyAttributesTo(affector);
    static_cast<PlaneCollider*>(affector)->setNormal(getNormal());
}

} // namespace Sparkfield
