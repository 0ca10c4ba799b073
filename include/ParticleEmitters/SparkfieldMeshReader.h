#pragma once

#include <OgreHardwareVertexBuffer.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

// How the emitters read OGRE's meshes; not for hosts. No count or offset of a mesh is trusted, and no buffer is locked.
namespace Sparkfield
{

/// The indices of a sub-mesh, as far as its buffer holds them.
std::vector<std::uint32_t> readIndices(const Ogre::SubMesh& subMesh);

/// The positions or the normals of one vertex data. It shares their buffer, and so outlives the mesh.
class VertexStream
{
public:
    VertexStream() = default;
    /// Empty when there is no data, or the element is missing or is not three floats.
    VertexStream(const Ogre::VertexData* data, Ogre::VertexElementSemantic semantic);

    std::size_t size() const { return mCount; }
    Ogre::Vector3 read(std::size_t index) const;
    std::vector<Ogre::Vector3> readAll() const;

private:
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
    /// In bytes.
    std::size_t mFirstOffset = 0;
    std::size_t mStride = 0;
    std::size_t mCount = 0;
};

} // namespace Sparkfield
