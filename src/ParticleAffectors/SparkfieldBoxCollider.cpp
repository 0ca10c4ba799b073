/*
 * Collides particles with an axis-aligned box, from outside or, with `mInnerCollision`, from
 * within. `_preProcessParticles` sets the bounds for the frame, and `_affect` then tests particles
 * against them and has the direction changed on a hit. The face that was hit is not recorded but
 * worked out from the particle's position.
 */
#include "ParticleAffectors/SparkfieldBoxCollider.h"

#include "Model/SparkfieldLimits.h"

namespace Sparkfield
{

namespace
{

bool isAtMost(const Ogre::Vector3& low, const Ogre::Vector3& high)
{
    return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

} // namespace

void BoxCollider::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    BaseCollider::_preProcessParticles(technique, timeElapsed);
    // Called before the bounds are calculated, because they are built around `mDerivedPosition`.
    getDerivedPosition();
    _calculateBounds();
}

void BoxCollider::_calculateBounds()
{
    // A size of 10 at scale 1 reaches 5 to either side of the centre.
    const Ogre::Vector3 half = mAffectorScale * mSize * 0.5f;
    mMinimum = mDerivedPosition - half;
    mMaximum = mDerivedPosition + half;
    mHasBounds = true;
}

bool BoxCollider::overlaps(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum) const
{
    // Boxes that only touch overlap too. A point is tested as a box whose two corners are the
    // same.
    return mHasBounds && isAtMost(mMinimum, maximum) && isAtMost(minimum, mMaximum);
}

bool BoxCollider::_isSmallestValue(float value, const Ogre::Vector3& point) const
{
    // Holds when the value is no greater than the distance to any of the six faces. Distances are
    // negative beyond a face, so outside the box the face passed by the most wins.
    return isAtMost(Ogre::Vector3(value), point - mMinimum) && isAtMost(Ogre::Vector3(value), mMaximum - point);
}

void BoxCollider::_affect(ParticleTechnique*, Particle* particle, float)
{
    // Comparing with `mInnerCollision` turns the test round: an inner collider reports a hit once
    // the particle no longer overlaps the box.
    collide(
        *particle, [&](const Ogre::Vector3& point) { return overlaps(point, point) != mInnerCollision; },
        [&](const Ogre::AxisAlignedBox& box)
        { return overlaps(box.getMinimum(), box.getMaximum()) != mInnerCollision; },
        [&](const Ogre::Vector3&) { calculateDirectionAfterCollision(particle); });
}

BlockPass BoxCollider::_getBlockPass() const
{
    return BlockPass::of(*this, Purity::DrawsRandomNumbers);
}

void BoxCollider::calculateDirectionAfterCollision(Particle* particle)
{
    const bool bounces = getCollisionType() == CollisionType::Bounce;
    if (!bounces && getCollisionType() != CollisionType::Flow)
        return;

    const Ogre::Vector3& point = particle->position;
    Ogre::Vector3 after = particle->direction;
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        // In a box from 0 to 10, the point (1, 5, 5) is nearest to the low x face, so x is the
        // axis. On a tie the first of x, y and z is taken, and only that one changes.
        if (_isSmallestValue(point[axis] - mMinimum[axis], point) ||
            _isSmallestValue(mMaximum[axis] - point[axis], point))
        {
            // Bouncing off an x face with a bouncyness of 0.5 turns (-4, 2, 0) into (4, 2, 0) here
            // and (2, 1, 0) below.
            after[axis] = bounces ? -after[axis] : 0;
            break;
        }
    }
    // Flow reverses what is left, and without friction stops the particle.
    assignUnlessRunaway(particle->direction, after * (bounces ? getBouncyness() : -getFriction()));
}

void BoxCollider::copyAttributesTo(ParticleAffector* affector)
{
    BaseCollider::copyAttributesTo(affector);
    auto* target = static_cast<BoxCollider*>(affector);
    target->mSize = mSize;
    target->mInnerCollision = mInnerCollision;
}

} // namespace Sparkfield
