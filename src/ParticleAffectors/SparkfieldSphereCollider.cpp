#include "ParticleAffectors/SparkfieldSphereCollider.h"

#include "Model/SparkfieldLimits.h"
#include "ParticleAffectors/SparkfieldMeanScale.h"

#include <OgreSphere.h>

namespace Sparkfield
{

inline float SphereCollider::scaledRadius() const
{
    return meanScale(mAffectorScale) * mRadius;
}

void SphereCollider::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    BaseCollider::_preProcessParticles(technique, timeElapsed);
    getDerivedPosition();
}

void SphereCollider::_affect(ParticleTechnique*, Particle* particle, float)
{
    const Ogre::Vector3& centre = mDerivedPosition;
    collide(
        *particle,
        [&](const Ogre::Vector3& point) { return (point.distance(centre) <= scaledRadius()) != mInnerCollision; },
        [&](const Ogre::AxisAlignedBox& box)
        { return box.intersects(Ogre::Sphere(centre, mRadius)) != mInnerCollision; },
        [&](const Ogre::Vector3& tested)
        { calculateDirectionAfterCollision(particle, tested - centre, tested.distance(centre)); });
}

BlockPass SphereCollider::_getBlockPass() const
{
    return BlockPass::of(*this, Purity::DrawsRandomNumbers);
}

void SphereCollider::calculateDirectionAfterCollision(Particle* particle, Ogre::Vector3 distance, float distanceLength)
{
    if (getCollisionType() == CollisionType::Bounce)
        assignUnlessRunaway(particle->direction,
                            particle->direction.reflect(distance.normalisedCopy()) * getBouncyness());
    else if (getCollisionType() == CollisionType::Flow)
    {
        // From the very centre every way out is as short, so the particle takes the one that it is heading for.
        if (distanceLength == 0)
        {
            distance = particle->direction.length() > 0 ? particle->direction : Ogre::Vector3::UNIT_Y;
            distanceLength = distance.length();
        }
        // A scale can make the sphere endless, and its surface infinitely far: the particle then stays where it is.
        assignUnlessRunaway(particle->position, mDerivedPosition + distance * (scaledRadius() / distanceLength));
    }
}

void SphereCollider::copyAttributesTo(ParticleAffector* affector)
{
    BaseCollider::copyAttributesTo(affector);
    auto* target = static_cast<SphereCollider*>(affector);
    target->mRadius = mRadius;
    target->mInnerCollision = mInnerCollision;
}

} // namespace Sparkfield
