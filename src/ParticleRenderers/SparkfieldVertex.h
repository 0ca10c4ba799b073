#pragma once

#include "Model/SparkfieldFloat4.h"

#include <OgreMatrix3.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Sparkfield
{

// A vector is stored as four floats at once; the member that follows it then overwrites the fourth.

/// A vertex of a billboard or a box, as it lies in the buffer.
struct Vertex
{
    void set(Float4 newPosition, std::uint32_t newColour, float newU, float newV)
    {
        std::memcpy(reinterpret_cast<std::byte*>(this), &newPosition, sizeof(Float4));
        colour = newColour;
        u = newU;
        v = newV;
    }

    Ogre::Vector3 position;
    std::uint32_t colour;
    float u, v;
};

/// A vertex of a sphere.
struct LitVertex
{
    void set(Float4 newPosition, Float4 newNormal, std::uint32_t newColour, float newU, float newV)
    {
        std::memcpy(reinterpret_cast<std::byte*>(this), &newPosition, sizeof(Float4));
        std::memcpy(reinterpret_cast<std::byte*>(this) + sizeof(position), &newNormal, sizeof(Float4));
        colour = newColour;
        u = newU;
        v = newV;
    }

    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    std::uint32_t colour;
    float u, v;
};

static_assert(sizeof(Vertex) == 24 && sizeof(LitVertex) == 36);

/// Where an orientation turns the three unit vectors.
struct Axes
{
    explicit Axes(const Ogre::Quaternion& orientation)
    {
        if (orientation == Ogre::Quaternion(1, 0, 0, 0))
            return;

        Ogre::Matrix3 rotation;
        orientation.ToRotationMatrix(rotation);
        x = toFloat4(rotation.GetColumn(0));
        y = toFloat4(rotation.GetColumn(1));
        z = toFloat4(rotation.GetColumn(2));
    }

    Float4 x{1, 0, 0, 0};
    Float4 y{0, 1, 0, 0};
    Float4 z{0, 0, 1, 0};
};

} // namespace Sparkfield
