#include "ParticleAffectors/SparkfieldGeometryRotator.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

namespace
{

Ogre::Quaternion randomOrientation()
{
    Ogre::Quaternion orientation;
    for (float* component : {&orientation.x, &orientation.y, &orientation.z, &orientation.w})
        *component = Ogre::Math::RangeRandom(-1, 1);
    return orientation.normalise() > 0 ? orientation : Ogre::Quaternion::IDENTITY;
}

/// Has no negative component.
Ogre::Vector3 randomAxis()
{
    return Ogre::Vector3{Ogre::Math::UnitRandom(), Ogre::Math::UnitRandom(), Ogre::Math::UnitRandom()}.normalisedCopy();
}

} // namespace

void GeometryRotator::setRotationAxis(const Ogre::Vector3& rotationAxis)
{
    mRotationAxis = rotationAxis;
    mRotationAxisSet = true;
}

void GeometryRotator::resetRotationAxis()
{
    mRotationAxisSet = false;
    mRotationSpeed = Attribute(DEFAULT_ROTATION_SPEED);
}

void GeometryRotator::_initParticleForEmission(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    if (!mRotationAxisSet)
    {
        visual->orientation = randomOrientation();
        visual->rotationAxis = randomAxis();
    }
    if (mUseOwnRotationSpeed)
        visual->rotationSpeed = _calculateRotationSpeed(visual);
}

void GeometryRotator::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const float speed = mUseOwnRotationSpeed ? visual->rotationSpeed : _calculateRotationSpeed(visual);
    const Ogre::Quaternion step(Ogre::Radian(speed * timeElapsed),
                                mRotationAxisSet ? mRotationAxis : visual->rotationAxis);
    assignUnlessRunaway(visual->orientation, turn(step, visual->orientation));
}

BlockPass GeometryRotator::_getBlockPass() const
{
    return BlockPass::of(*this, mUseOwnRotationSpeed ? Purity::Pure : mRotationSpeed.getPurity());
}

void GeometryRotator::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<GeometryRotator*>(affector);
    target->mRotationAxis = mRotationAxis;
    target->mRotationAxisSet = mRotationAxisSet;
    target->mRotationSpeed = mRotationSpeed;
    target->mUseOwnRotationSpeed = mUseOwnRotationSpeed;
}

} // namespace Sparkfield
