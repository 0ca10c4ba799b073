#pragma once

#include <OgreMatrix3.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>

namespace Sparkfield
{

/// A vertex of a billboard or a box, as it lies in the buffer.
struct Vertex
{
    Ogre::Vector3 position;
    std::uint32_t colour;
    float u, v;
};

/// A vertex of a sphere.
struct LitVertex
{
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
        x = {rotation[0][0], rotation[1][0], rotation[2][0]};
        y = {rotation[0][1], rotation[1][1], rotation[2][1]};
        z = {rotation[0][2], rotation[1][2], rotation[2][2]};
    }

    Ogre::Vector3 x{1, 0, 0};
    Ogre::Vector3 y{0, 1, 0};
    Ogre::Vector3 z{0, 0, 1};
};

} // namespace Sparkfield
