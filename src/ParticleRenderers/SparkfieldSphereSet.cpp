/*
 * Draws spheres as grids of vertices that share one topology. buildTopology fills the sine and
 * cosine tables and the triangle indices for the current rings and segments. injectSphere walks
 * the same tables in the same order for each sphere, so they have to be built first. Changing a
 * division count only drops the buffers; the tables keep their old size until buildTopology runs
 * again.
 */
#include "ParticleRenderers/SparkfieldSphereSet.h"

#include "ParticleRenderers/SparkfieldVertex.h"

#include <cmath>
#include <utility>

namespace Sparkfield
{

const Ogre::String SphereSetFactory::SF_FACTORY_TYPE_NAME = "SphereSet";

Sphere::Sphere(const Ogre::Vector3& centre, SphereSet* owner) : PrimitiveShape(centre, owner), mRadius(10) {}

const Ogre::String& SphereSet::getMovableType() const
{
    return SphereSetFactory::SF_FACTORY_TYPE_NAME;
}

void SphereSet::setDivisions(unsigned int& divisions, unsigned int number)
{
    // With zero parts, divide would compute 0 / 0. The clamped number is the one compared, so
    // asking for 0 when 1 is stored keeps the buffers.
    number = std::max(number, 1u);
    if (std::exchange(divisions, number) != number)
        _destroyBuffers();
}

// Both ends are included: a full turn in 4 parts gives 5 entries, with coordinates 0, 0.25, 0.5,
// 0.75 and 1. The first and last share a place but not a texture coordinate.
std::vector<SphereSet::Division> SphereSet::divide(float angle, std::size_t parts)
{
    const float step = angle / float(parts);
    std::vector<Division> divisions(parts + 1);
    for (std::size_t i = 0; i <= parts; ++i)
        divisions[i] = {std::sin(float(i) * step), std::cos(float(i) * step), float(i) / float(parts)};
    return divisions;
}

SphereSet::Topology SphereSet::buildTopology()
{
    mLatitudes = divide(Ogre::Math::PI, mRings);
    mLongitudes = divide(2 * Ogre::Math::PI, mSegments);

    // Two triangles hang from every vertex above the last ring. Those across the seam have no area.
    Topology topology{.hasNormals = true, .vertexCount = mLatitudes.size() * mLongitudes.size(), .indices = {}};
    for (std::uint32_t vertex = 0; vertex < mRings * mLongitudes.size(); ++vertex)
    {
        // With 4 segments a row holds 5 vertices, so vertex 1 has 6 below it and yields the
        // triangles 6, 1, 5 and 6, 2, 1.
        const std::uint32_t below = vertex + mSegments + 1;
        topology.indices.insert(topology.indices.end(), {below, vertex, below - 1, below, vertex + 1, vertex});
    }
    return topology;
}

void SphereSet::injectSphere(const Sphere& sphere)
{
    const float radius = sphere.hasOwnRadius() ? sphere.getOwnRadius() : mDefaultRadius;
    auto* vertex = static_cast<LitVertex*>(claimVertices(sphere.position, radius));
    if (!vertex)
        return;

    const std::uint32_t colour = packColour(sphere.colour);
    const Float4 centre = toFloat4(sphere.position);
    const Axes axes(sphere.orientation);
    // Only an orientation that is not a pure rotation, or a radius that is not positive, spoils the table's normals.
    const bool normalsHold = radius > 0 && std::abs(sphere.orientation.Norm() - 1) < 1e-4f;
    for (const Division ring : mLatitudes)
    {
        const Float4 middle = axes.y * ring.cosine;
        const Float4 x = axes.x * ring.sine;
        const Float4 z = axes.z * ring.sine;
        for (const Division segment : mLongitudes)
        {
            const Float4 outward = middle + x * segment.sine + z * segment.cosine;
            const Float4 offset = outward * radius;
            // With a negative radius the vertex lies opposite to outward, so the normal is taken
            // from the offset, which still points away from the centre.
            const Float4 normal = normalsHold ? outward : toFloat4(toVector3(offset).normalisedCopy());
            vertex++->set(centre + offset, normal, colour, segment.coordinate, ring.coordinate);
        }
    }
}

} // namespace Sparkfield
