/*
 * Holds what colliders have in common: their settings, the velocity scale of the frame and the
 * change of spin after a collision.
 */
#include "ParticleAffectors/SparkfieldBaseCollider.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void BaseCollider::calculateRotationSpeedAfterCollision(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    // A friction of 0.25 gives 0.75 or -0.75, about equally often: the spin slows, and half the
    // time it also turns round. One draw serves both speeds, so they turn round together.
    const float factor = Ogre::Math::UnitRandom() > 0.5f ? 1 - mFriction : mFriction - 1;
    // A friction outside 0 to 2 gains spin in every collision.
    assignUnlessRunaway(visual->rotationSpeed, visual->rotationSpeed * factor);
    assignUnlessRunaway(visual->zRotationSpeed, visual->zRotationSpeed * factor);
}

void BaseCollider::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    const ParticleTechnique* parent = getParentTechnique();
    // A frame of 0.02 seconds at a velocity scale of 2 gives 0.04. Without a technique the elapsed
    // time is left out too.
    mVelocityScale = parent ? timeElapsed * parent->getParticleSystemScaleVelocity() : 1;
}

void BaseCollider::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<BaseCollider*>(affector);
    target->mFriction = mFriction;
    target->mBouncyness = mBouncyness;
    target->mIntersectionType = mIntersectionType;
    target->mCollisionType = mCollisionType;
}

} // namespace Sparkfield
