// The steps by which an emitter starts a particle. Their order is the order in which random numbers are drawn.

#include "SparkfieldEmitter.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "SparkfieldTechnique.h"
#include "SparkfieldVisualParticle.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>

namespace Sparkfield
{

namespace
{

/// False for NaN.
bool isUnit(const Ogre::Quaternion& orientation)
{
    const float square = orientation.Dot(orientation);
    return square > 0.5f && square < 2;
}

/// Where the blend of two orientations overflows or underflows, both are divided by the largest of their components
/// first, which leaves the blend as it is. Where there is still none, as between two of no length, it is no turn.
[[gnu::cold, gnu::noinline]] Ogre::Quaternion blendAtUnitReach(float share, const Ogre::Quaternion& start,
                                                               const Ogre::Quaternion& end)
{
    const float largest = std::max(largestComponentOf(start), largestComponentOf(end));
    if (std::isfinite(largest) && largest > 0)
    {
        const Ogre::Quaternion blend =
            Ogre::Quaternion::nlerp(share, dividedBy(start, largest), dividedBy(end, largest), true);
        if (isUnit(blend))
            return blend;
    }
    return Ogre::Quaternion::IDENTITY;
}

/// Between the two, at length 1. Out of line, so that an emitter without a range pays for none of it.
[[gnu::noinline]] Ogre::Quaternion blendOf(float share, const Ogre::Quaternion& start, const Ogre::Quaternion& end)
{
    const Ogre::Quaternion blend = Ogre::Quaternion::nlerp(share, start, end, true);
    if (isUnit(blend)) [[likely]]
        return blend;
    return blendAtUnitReach(share, start, end);
}

Ogre::Vector3 defaultDimensionsOf(const ParticleTechnique* technique)
{
    if (technique)
        return {technique->getDefaultWidth(), technique->getDefaultHeight(), technique->getDefaultDepth()};
    return {ParticleTechnique::DEFAULT_WIDTH, ParticleTechnique::DEFAULT_HEIGHT, ParticleTechnique::DEFAULT_DEPTH};
}

} // namespace

void ParticleEmitter::_initParticleForEmission(Particle* particle)
{
    particle->parentEmitter = this;
    particle->mParentEmitterLife = mLifeCount;
    _initParticlePosition(particle);
    _initParticleDirection(particle);
    _initParticleVelocity(particle);
    _initParticleOrientation(particle);
    _initParticleMass(particle);
    _initParticleColour(particle);
    _initParticleTextureCoords(particle);
    particle->timeToLive = particle->totalTimeToLive = _initParticleTimeToLive();
    _initParticleDimensions(particle);
}

void ParticleEmitter::_initParticlePosition(Particle* particle)
{
    _place(*particle, getDerivedPosition());
}

void ParticleEmitter::_generateAngle(Ogre::Radian& angle)
{
    angle = Ogre::Radian(Ogre::Math::AngleUnitsToRadians(now(mMotion.angle)));

    const DynamicAttribute* attribute = mMotion.angle.get();
    if (attribute && attribute->getType() == DynamicAttribute::DynamicAttributeType::Fixed)
        angle *= Ogre::Math::UnitRandom();
}

void ParticleEmitter::_aimAround(Particle& particle, const Ogre::Vector3& heading, const Ogre::Vector3& up)
{
    Ogre::Radian angle;
    _generateAngle(angle);
    _aim(particle, angle != Ogre::Radian(0) ? heading.randomDeviant(angle, up) : heading);
}

void ParticleEmitter::_initParticleDirection(Particle* particle)
{
    _aimAround(*particle, mMotion.direction, mUpVector);
}

void ParticleEmitter::_initParticleVelocity(Particle* particle)
{
    // Faster, a particle could fly past the largest float.
    particle->originalVelocity = heldWithinLimit(now(mMotion.velocity, 1));
    particle->direction *= particle->originalVelocity;
    particle->originalScaledDirectionLength = lengthOf(particle->direction);
}

void ParticleEmitter::_initParticleOrientation(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const auto& [value, start, end, rangeSet] = mLook.orientation;
    visual->orientation = rangeSet ? blendOf(Ogre::Math::UnitRandom(), start, end) : value;
    visual->originalOrientation = visual->orientation;
}

void ParticleEmitter::_initParticleMass(Particle* particle)
{
    particle->mass = now(mMotion.mass, Particle::DEFAULT_MASS);
}

void ParticleEmitter::_initParticleColour(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const auto& [value, start, end, rangeSet] = mLook.colour;
    visual->colour = value;
    if (rangeSet)
    {
        visual->colour.r = randomBetween(start.r, end.r);
        visual->colour.g = randomBetween(start.g, end.g);
        visual->colour.b = randomBetween(start.b, end.b);
        visual->colour.a = randomBetween(start.a, end.a);
    }
    visual->originalColour = visual->colour;
}

void ParticleEmitter::_initParticleTextureCoords(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const auto& [value, start, end, rangeSet] = mLook.textureCoords;
    const float index = rangeSet ? Ogre::Math::RangeRandom(start, float(end) + 0.999f) : float(value);
    visual->textureCoordinateIndex = std::uint16_t(std::min(index, 65535.0f));
}

float ParticleEmitter::_initParticleTimeToLive()
{
    return now(mMotion.timeToLive, Particle::DEFAULT_TTL);
}

void ParticleEmitter::_initParticleDimensions(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    // Nothing of the size of its last life is left to a particle. Each size is held within the world's limit, whatever
    // the system's scale.
    visual->width = visual->height = visual->depth = 1;
    visual->ownDimensions = false;

    const auto given = [this](const Attribute& dimension) { return dimension.isSet() ? now(dimension) : 0; };
    if (mLook.allDimensions.isSet() && mLook.allDimensions.get())
    {
        const Ogre::Vector3 size = heldWithinLimit(mEmitterScale * now(mLook.allDimensions));
        visual->setOwnDimensions(size.x, size.y, size.z);
    }
    else if (mLook.width.isSet() || mLook.height.isSet() || mLook.depth.isSet())
    {
        const Ogre::Vector3 size =
            heldWithinLimit(mEmitterScale * Ogre::Vector3{given(mLook.width), given(mLook.height), given(mLook.depth)});
        visual->setOwnDimensions(size.x, size.y, size.z);
    }
    else if (!mLook.allDimensions.isSet())
    {
        const Ogre::Vector3 size = heldWithinLimit(mEmitterScale * defaultDimensionsOf(getParentTechnique()));
        visual->width = size.x;
        visual->height = size.y;
        visual->depth = size.z;
        visual->_calculateBoundingSphereRadius();
    }
    else // All dimensions switched on but no attribute to give them: the size of 1 above stays.
        visual->_calculateBoundingSphereRadius();

    visual->originalWidth = visual->width;
    visual->originalHeight = visual->height;
    visual->originalDepth = visual->depth;
}

} // namespace Sparkfield
