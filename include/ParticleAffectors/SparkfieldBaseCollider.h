#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"
#include "SparkfieldVisualParticle.h"

#include <OgreAxisAlignedBox.h>

namespace Sparkfield
{

/// What the colliders share: how contact is found, and what it does to a particle.
class SPARKFIELD_EXPORT BaseCollider : public ParticleAffector
{
public:
    enum class IntersectionType
    {
        Point,
        /// A box of the particle's own size. Only visual particles have one; all others pass through.
        Box
    };

    enum class CollisionType
    {
        /// The collision is reported and the particle stepped back, but it keeps its direction.
        NoResponse,
        Bounce,
        /// The particle slides along the collider.
        Flow
    };

    static constexpr float DEFAULT_FRICTION = 0;
    static constexpr float DEFAULT_BOUNCYNESS = 1;
    static constexpr IntersectionType DEFAULT_INTERSECTION_TYPE = IntersectionType::Point;
    static constexpr CollisionType DEFAULT_COLLISION_TYPE = CollisionType::Bounce;

    static const PropertyTable& getPropertyTable();

    /// The share of its spin that a particle loses in a collision.
    float getFriction() const { return mFriction; }
    void setFriction(float friction) { mFriction = friction; }

    /// The factor on the speed after a bounce.
    float getBouncyness() const { return mBouncyness; }
    void setBouncyness(float bouncyness) { mBouncyness = bouncyness; }

    IntersectionType getIntersectionType() const { return mIntersectionType; }
    void setIntersectionType(const IntersectionType& type) { mIntersectionType = type; }

    CollisionType getCollisionType() const { return mCollisionType; }
    void setCollisionType(const CollisionType& type) { mCollisionType = type; }

    /// Centres the box on a position. A negative size turns it inside out, and OGRE refuses to copy such a box.
    static void populateAlignedBox(Ogre::AxisAlignedBox& box, const Ogre::Vector3& position, float width, float height,
                                   float depth)
    {
        const Ogre::Vector3 half = 0.5f * Ogre::Vector3(width, height, depth);
        box.setMinimum(position - half);
        box.setMaximum(position + half);
    }

    /// Damps both spins of a visual particle by the friction, and reverses them at random.
    void calculateRotationSpeedAfterCollision(Particle* particle);

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// Tests a particle where it is, then where this frame will take it. The shape is given by `touchesPoint` and
    /// `touchesBox`; on a collision `deflect` is called with the point that was tested.
    template <class TouchesPoint, class TouchesBox, class Deflect>
    void collide(Particle& particle, TouchesPoint touchesPoint, TouchesBox touchesBox, Deflect deflect);

private:
    float mFriction = DEFAULT_FRICTION;
    float mBouncyness = DEFAULT_BOUNCYNESS;
    IntersectionType mIntersectionType = DEFAULT_INTERSECTION_TYPE;
    CollisionType mCollisionType = DEFAULT_COLLISION_TYPE;
    /// How far one unit of direction carries a particle in this frame.
    float mVelocityScale = 1;
};

template <class TouchesPoint, class TouchesBox, class Deflect>
void BaseCollider::collide(Particle& particle, TouchesPoint touchesPoint, TouchesBox touchesBox, Deflect deflect)
{
    const bool asPoint = mIntersectionType == IntersectionType::Point;
    const VisualParticle* asBox = mIntersectionType == IntersectionType::Box ? asVisual(&particle) : nullptr;
    if (!asPoint && !asBox)
        return;

    const auto touchesAt = [&](const Ogre::Vector3& centre)
    {
        if (asPoint)
            return touchesPoint(centre);
        Ogre::AxisAlignedBox box;
        populateAlignedBox(box, centre, asBox->width, asBox->height, asBox->depth);
        return touchesBox(box);
    };

    const Ogre::Vector3 step = particle.direction * mVelocityScale;
    Ogre::Vector3 tested = particle.position;
    if (touchesAt(tested))
        particle.position -= step; // Even when it is already on its way out.
    else if (!touchesAt(tested + step))
        return;
    else if (asPoint)
        tested += step;

    deflect(tested);
    calculateRotationSpeedAfterCollision(&particle);
    particle.addEventFlags(Particle::Collided);
}

using BaseColliderTranslator = TypeTranslator<BaseCollider>;
using BaseColliderWriter = TypeWriter<BaseCollider>;
using BaseColliderFactory = DummyAffectorFactory<BaseCollider, "Dummy02", "BaseColliderFactory">;

} // namespace Sparkfield
