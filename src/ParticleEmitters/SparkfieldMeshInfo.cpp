#include "ParticleEmitters/SparkfieldMeshInfo.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "Model/SparkfieldResources.h"
#include "ParticleEmitters/SparkfieldMeshReader.h"
#include "SparkfieldMath.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Sparkfield
{

namespace
{

/// The chance that OGRE's own generator misses the quarter circle this many times in a row is below 1 in 10^42.
constexpr int MOST_GAUSSIAN_ATTEMPTS = 64;

std::size_t cornerAfter(std::size_t corner)
{
    return (corner + 1) % 3;
}

/// Normals that the mesh does not have are zero.
std::vector<PositionAndNormal> readVertices(const Ogre::VertexData* data, const Ogre::Quaternion& orientation,
                                            const Ogre::Vector3& scale)
{
    const std::vector<Ogre::Vector3> positions = VertexStream(data, Ogre::VES_POSITION).readAll();
    std::vector<Ogre::Vector3> normals = VertexStream(data, Ogre::VES_NORMAL).readAll();
    normals.resize(positions.size(), Ogre::Vector3::ZERO);

    std::vector<PositionAndNormal> vertices(positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
        vertices[index] = {orientation * (scale * positions[index]), normals[index]};
    return vertices;
}

/// Takes the indices as a triangle list, whatever the sub-mesh draws, and leaves damaged triangles out.
void appendTriangles(std::vector<Triangle>& triangles, const std::vector<PositionAndNormal>& vertices,
                     const std::vector<std::uint32_t>& indices)
{
    const auto isSound = [&](std::uint32_t index)
    { return index < vertices.size() && isFinite(vertices[index].position); };

    for (auto triple = indices.begin(); indices.end() - triple >= 3; triple += 3)
    {
        if (!std::all_of(triple, triple + 3, isSound))
            continue;

        Triangle& triangle = triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner)
        {
            triangle.vertices[corner] = vertices[triple[corner]].position;
            triangle.vertexNormals[corner] = vertices[triple[corner]].normal;
        }
        triangle.computeSquaredArea();
        triangle.computeFaceNormal();
        triangle.computeEdgeNormals();
    }
}

} // namespace

void Triangle::computeSquaredArea()
{
    const float a = vertices[0].distance(vertices[2]);
    const float b = vertices[1].distance(vertices[0]);
    const float c = vertices[2].distance(vertices[1]);
    const float s = 0.5f * (a + b + c);
    const float product = s * (s - a) * (s - b) * (s - c);
    squaredArea = std::isnan(product) ? 0 : product; // Huge sides overflow, and NaN cannot be sorted.
}

void Triangle::computeFaceNormal()
{
    faceNormal = unitCrossProduct(vertices[1] - vertices[0], vertices[2] - vertices[0]);
}

void Triangle::computeEdgeNormals()
{
    // These depend on where the origin of the mesh lies, and effects rely on that.
    for (std::size_t edge = 0; edge < 3; ++edge)
        edgeNormals[edge] = unitCrossProduct(vertices[edge], vertices[cornerAfter(edge)]);
}

Ogre::Vector3 Triangle::randomSurfacePoint() const
{
    float first = Ogre::Math::UnitRandom();
    float second = Ogre::Math::UnitRandom();
    if (first + second > 1)
    {
        first = 1 - first;
        second = 1 - second;
    }
    return first * vertices[0] + second * vertices[1] + (1 - first - second) * vertices[2];
}

PositionAndNormal Triangle::randomVertexAndNormal() const
{
    const std::size_t corner = randomIndex(3);
    return {vertices[corner], vertexNormals[corner]};
}

PositionAndNormal Triangle::randomEdgePointAndNormal() const
{
    const float fraction = Ogre::Math::UnitRandom();
    const std::size_t edge = randomIndex(3);
    const Ogre::Vector3& end = vertices[cornerAfter(edge)];
    return {end + fraction * (vertices[edge] - end), edgeNormals[edge]};
}

MeshInfo::MeshInfo(const Ogre::String& meshName, MeshSurfaceDistribution distribution,
                   const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
    : mDistribution(distribution)
{
    collectTriangles(*loadMesh(meshName), orientation, scale);
}

void MeshInfo::collectTriangles(const Ogre::Mesh& mesh, const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    const std::vector<PositionAndNormal> shared = readVertices(mesh.sharedVertexData, orientation, scale);
    for (const Ogre::SubMesh* subMesh : mesh.getSubMeshes())
    {
        if (subMesh->useSharedVertices)
            appendTriangles(mTriangles, shared, readIndices(*subMesh));
        else
            appendTriangles(mTriangles, readVertices(subMesh->vertexData, orientation, scale), readIndices(*subMesh));
    }

    if (mDistribution == MeshSurfaceDistribution::Homogeneous)
        std::ranges::sort(mTriangles, std::greater(), &Triangle::squaredArea);
    else if (mDistribution == MeshSurfaceDistribution::Heterogeneous1)
        std::ranges::sort(mTriangles, std::less(), &Triangle::squaredArea);
}

float MeshInfo::halfGaussianRandom(float high, float cutoff)
{
    // The polar method, in one quadrant. A random source that never lands inside the quarter circle, such as a constant
    // one that a host sets for its tests, gives the most likely value in place of a hang.
    for (int attempt = 0; attempt < MOST_GAUSSIAN_ATTEMPTS; ++attempt)
    {
        const double x = Ogre::Math::UnitRandom();
        const double y = Ogre::Math::UnitRandom();
        const double w = x * x + y * y;
        if (w > 0 && w < 1)
            return high / cutoff * std::min(cutoff, float(x * std::sqrt(-2 * std::log(w) / w)));
    }
    return 0;
}

std::size_t MeshInfo::pickTriangleIndex() const
{
    if (mDistribution != MeshSurfaceDistribution::Homogeneous &&
        mDistribution != MeshSurfaceDistribution::Heterogeneous1)
        return randomIndex(mTriangles.size());

    // Only the order of the areas counts: two picks in three fall in the first quarter of the sorted list.
    const std::size_t last = mTriangles.size() - 1;
    return std::min(std::size_t(halfGaussianRandom(float(last), 4)), last);
}

PositionAndNormal MeshInfo::samplePositionAndNormal(std::size_t index) const
{
    const Triangle& triangle = getTriangle(index);
    switch (mDistribution)
    {
    case MeshSurfaceDistribution::Homogeneous:
    case MeshSurfaceDistribution::Heterogeneous1:
    case MeshSurfaceDistribution::Heterogeneous2:
        return {triangle.randomSurfacePoint(), triangle.faceNormal};
    case MeshSurfaceDistribution::Vertex:
        return triangle.randomVertexAndNormal();
    case MeshSurfaceDistribution::Edge:
        return triangle.randomEdgePointAndNormal();
    }
    return {};
}

} // namespace Sparkfield
