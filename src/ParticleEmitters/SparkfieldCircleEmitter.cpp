#include "ParticleEmitters/SparkfieldCircleEmitter.h"

#include "Model/SparkfieldLimits.h"

#include <OgreMath.h>

namespace Sparkfield
{

void CircleEmitter::setNormal(const Ogre::Vector3& normal)
{
    // OGRE turns a normal whose square length overflows into NaN; only its direction counts.
    const Ogre::Vector3 axis = std::isfinite(normal.squaredLength()) ? normal : atUnitReach(normal);
    mCircle.orientation = Ogre::Vector3::UNIT_Y.getRotationTo(axis, Ogre::Vector3::UNIT_X);
    mCircle.normal = normal;
}

void CircleEmitter::_notifyStart()
{
    ParticleEmitter::_notifyStart();
    mCircle.currentAngle = mCircle.startAngle;
}

float CircleEmitter::nextAngle()
{
    if (mCircle.random)
        return Ogre::Math::RangeRandom(0, Ogre::Math::TWO_PI);

    // Held, so that a huge step cannot add up past the largest float.
    mCircle.currentAngle = heldWithinLimit(mCircle.currentAngle + mCircle.step);
    if (mCircle.currentAngle > Ogre::Math::TWO_PI)
        mCircle.currentAngle -= Ogre::Math::TWO_PI;
    return mCircle.currentAngle;
}

void CircleEmitter::_initParticlePosition(Particle* particle)
{
    const float angle = nextAngle();
    mOutward = {Ogre::Math::Cos(angle), 0, Ogre::Math::Sin(angle)};

    // In a system the scale acts along the circle's own axes; without one, along those of the world.
    const Ogre::Vector3 point = mOutward * mCircle.radius;
    const Ogre::Vector3 offset = _getParentSystem()
                                     ? _getSystemOrientation() * mCircle.orientation * _scaledPoint(point)
                                     : mEmitterScale * (mCircle.orientation * point);
    _place(*particle, getDerivedPosition() + offset);
}

void CircleEmitter::_initParticleDirection(Particle* particle)
{
    if (isAutoDirection())
        _aimAround(*particle, mCircle.orientation * mOutward);
    else
        ParticleEmitter::_initParticleDirection(particle);
}

void CircleEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<CircleEmitter*>(emitter)->mCircle = mCircle;
}

} // namespace Sparkfield
