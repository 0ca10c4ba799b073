#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <array>
#include <vector>

// What the mesh-surface emitter keeps of a mesh. Only the distribution is meant for hosts.
namespace Sparkfield
{

struct PositionAndNormal
{
    Ogre::Vector3 position{0, 0, 0};
    Ogre::Vector3 normal{0, 0, 0};
};

struct Triangle
{
    // These work out the fields after the vertex normals, from the vertices.
    void computeSquaredArea();
    void computeFaceNormal();
    void computeEdgeNormals();

    Ogre::Vector3 randomSurfacePoint() const;
    PositionAndNormal randomVertexAndNormal() const;
    PositionAndNormal randomEdgePointAndNormal() const;

    std::array<Ogre::Vector3, 3> vertices;
    /// As the mesh stores them: neither normalised nor scaled.
    std::array<Ogre::Vector3, 3> vertexNormals;
    float squaredArea;
    Ogre::Vector3 faceNormal;
    /// Edge n runs from vertex n to the next.
    std::array<Ogre::Vector3, 3> edgeNormals;
};

/// The triangles of a mesh, read once, and the way to pick points from them.
class MeshInfo
{
public:
    enum class MeshSurfaceDistribution
    {
        /// On the faces, large ones more often.
        Homogeneous,
        /// On the faces, small ones more often.
        Heterogeneous1,
        /// On the faces, each as often as the next.
        Heterogeneous2,
        Vertex,
        Edge
    };

    /// Raises OGRE's exception when the mesh cannot be loaded.
    MeshInfo(const Ogre::String& meshName, MeshSurfaceDistribution distribution, const Ogre::Quaternion& orientation,
             const Ogre::Vector3& scale);

    bool isEmpty() const { return mTriangles.empty(); }
    const Triangle& getTriangle(std::size_t index) const { return mTriangles[index]; }

    /// There must be a triangle to pick.
    std::size_t pickTriangleIndex() const;
    PositionAndNormal samplePositionAndNormal(std::size_t index) const;

    /// From 0 to `high`, which lies `cutoff` standard deviations out.
    static float halfGaussianRandom(float high, float cutoff);

private:
    void collectTriangles(const Ogre::Mesh& mesh, const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);

    std::vector<Triangle> mTriangles;
    MeshSurfaceDistribution mDistribution;
};

} // namespace Sparkfield
