#pragma once

#include "SparkfieldExport.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <array>
#include <cstdint>

// Plain values for a host that ties particles to a physics engine. The library itself neither reads nor fills them.
namespace Sparkfield
{

enum class PhysicsShapeType : std::int32_t
{
    Box,
    Sphere,
    Capsule
};

struct SPARKFIELD_EXPORT PhysicsShapeDesc
{
    virtual ~PhysicsShapeDesc() = default;

    PhysicsShapeType shapeType = PhysicsShapeType::Box;
    std::uint16_t group = 0;
    std::array<std::uint32_t, 4> mask{};
    Ogre::Vector3 offset{0, 0, 0};
    float factor = 0.5f;
    std::uint16_t tag = 0;
};

/// Gives each new descriptor of a kind, a copy too, that kind's shape type.
template <PhysicsShapeType Type>
struct SPARKFIELD_EXPORT PhysicsShapeKind : PhysicsShapeDesc
{
    PhysicsShapeKind() { shapeType = Type; }
    PhysicsShapeKind(const PhysicsShapeKind& other) : PhysicsShapeDesc(other) { shapeType = Type; }
    PhysicsShapeKind& operator=(const PhysicsShapeKind&) = default;
};

struct SPARKFIELD_EXPORT PhysicsSphereDesc : PhysicsShapeKind<PhysicsShapeType::Sphere>
{
    PhysicsSphereDesc() = default;
    explicit PhysicsSphereDesc(float sphereRadius) : radius(sphereRadius) {}

    float radius = 1;
};

struct SPARKFIELD_EXPORT PhysicsBoxDesc : PhysicsShapeKind<PhysicsShapeType::Box>
{
    PhysicsBoxDesc() = default;
    explicit PhysicsBoxDesc(const Ogre::Vector3& boxDimensions) : dimensions(boxDimensions) {}

    Ogre::Vector3 dimensions{1, 1, 1};
};

struct SPARKFIELD_EXPORT PhysicsCapsuleDesc : PhysicsShapeKind<PhysicsShapeType::Capsule>
{
    PhysicsCapsuleDesc() = default;
    PhysicsCapsuleDesc(float capsuleRadius, float capsuleHeight) : radius(capsuleRadius), height(capsuleHeight) {}

    float radius = 1;
    float height = 100;
};

struct SPARKFIELD_EXPORT PhysicsShape
{
    virtual ~PhysicsShape() = default;
};

/// What an actor and its descriptor both hold.
struct SPARKFIELD_EXPORT PhysicsBodyState
{
    virtual ~PhysicsBodyState() = default;

    Ogre::Vector3 position{0, 0, 0};
    Ogre::Vector3 velocity{0, 0, 0};
    Ogre::Quaternion orientation{1, 0, 0, 0};
    float mass = 1;
    std::uint16_t group = 0;
};

struct SPARKFIELD_EXPORT PhysicsActorDesc : PhysicsBodyState
{
};

struct SPARKFIELD_EXPORT PhysicsActor : PhysicsBodyState
{
    Ogre::Vector3 force{0, 0, 0};
    Ogre::Vector3 torque{0, 0, 0};
};

} // namespace Sparkfield
