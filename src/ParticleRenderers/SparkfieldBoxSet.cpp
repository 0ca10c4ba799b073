/*
 * Turns a box into sixteen vertices and twelve triangles. injectBox works out eight corners from
 * the size and orientation and writes them twice over, each time with other texture coordinates,
 * while buildTopology gives the indices that join them into faces. Both depend on the corner order
 * of cornersOf, so a change to that order has to be carried into the indices and the texture
 * table.
 */
#include "ParticleRenderers/SparkfieldBoxSet.h"

#include "ParticleRenderers/SparkfieldVertex.h"

#include <array>

namespace Sparkfield
{

namespace
{

constexpr std::size_t CORNERS = 8;

/// Every corner is a vertex twice, so that each face can have a cell of its own.
constexpr float TEXTURE_COORDINATES[2 * CORNERS][2]{
    {0, 0},        {0, 1},     {0.5f, 0},     {0.5f, 1},  {0, 0.33f}, {0, 0.66f}, {0.5f, 0.33f}, {0.5f, 0.66f},
    {0.5f, 0.33f}, {1, 0.33f}, {0.5f, 0.66f}, {1, 0.66f}, {0.5f, 0},  {1, 0},     {0.5f, 1},     {1, 1}};

// For sizes that are not negative, the longest edge is a bound on how far a corner can lie from
// the centre, however the box is turned: a cube of edge 2 has its corners 1.73 away.
float largest(const Ogre::Vector3& size)
{
    return std::max({size.x, size.y, size.z});
}

// The bits of an index choose the signs: bit 0 stands for +x, bit 1 for +y and bit 2 for +z.
// Corner 5 is thus x - y + z, and vertex 13 is that same corner again, since 13 % 8 = 5.
std::array<Float4, CORNERS> cornersOf(const Ogre::Vector3& size, const Ogre::Quaternion& orientation)
{
    const Axes axes(orientation);
    const Float4 x = axes.x * (0.5f * size.x);
    const Float4 y = axes.y * (0.5f * size.y);
    const Float4 z = axes.z * (0.5f * size.z);
    return {-x - y - z, x - y - z, -x + y - z, x + y - z, -x - y + z, x - y + z, -x + y + z, x + y + z};
}

} // namespace

const Ogre::String BoxSetFactory::SF_FACTORY_TYPE_NAME = "BoxSet";

Box::Box(const Ogre::Vector3& centre, BoxSet* owner) : PrimitiveShape(centre, owner) {}

Ogre::Vector3 Box::getCorner(std::size_t index) const
{
    // The result is relative to the centre of the box, whose position is not added. Indices from 8
    // upwards wrap round, so 9 gives corner 1.
    return toVector3(cornersOf(mDimensions, orientation)[index % CORNERS]);
}

const Ogre::String& BoxSet::getMovableType() const
{
    return BoxSetFactory::SF_FACTORY_TYPE_NAME;
}

float BoxSet::getDefaultReach() const
{
    return largest(mDefaultDimensions);
}

BoxSet::Topology BoxSet::buildTopology()
{
    return {.vertexCount = 2 * CORNERS,
            .indices = {
                4,  6,  2,  2,  0,  4,  // -x
                1,  3,  7,  7,  5,  1,  // +x
                8,  9,  13, 13, 12, 8,  // -y
                10, 14, 15, 15, 11, 10, // +y
                8,  10, 11, 11, 9,  8,  // -z
                4,  5,  7,  7,  6,  4,  // +z
            }};
}

void BoxSet::injectBox(const Box& box)
{
    const Ogre::Vector3 size = box.hasOwnDimensions() ? box.mDimensions : mDefaultDimensions;
    auto* vertex = static_cast<Vertex*>(claimVertices(box.position, largest(size)));
    // Without room from claimVertices the box is left out, before any corner is worked out.
    if (!vertex)
        return;

    const std::uint32_t colour = packColour(box.colour);
    const Float4 centre = toFloat4(box.position);
    const auto corners = cornersOf(size, box.orientation);
    for (std::size_t i = 0; i < 2 * CORNERS; ++i)
        vertex[i].set(centre + corners[i % CORNERS], colour, TEXTURE_COORDINATES[i][0], TEXTURE_COORDINATES[i][1]);
}

} // namespace Sparkfield
