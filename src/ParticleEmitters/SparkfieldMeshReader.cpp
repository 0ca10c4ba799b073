/*
 * Copies index lists and three-float vertex elements out of OGRE hardware buffers into plain
 * memory. A stream checks the declaration, the binding and the buffer once, when it is
 * constructed, and stays empty if one of them does not fit. Both kinds of reading clip their range
 * to what the buffer holds, so a mesh that claims too much gives a shorter list.
 */
#include "ParticleEmitters/SparkfieldMeshReader.h"

#include <OgreSubMesh.h>

#include <algorithm>
#include <cstring>

namespace Sparkfield
{

namespace
{

constexpr std::size_t ELEMENT_SIZE = 3 * sizeof(float);
// Elements are copied straight into vectors through `ptr()`, which needs a vector to be exactly
// three packed floats.
static_assert(sizeof(Ogre::Vector3) == ELEMENT_SIZE);

/// How many of the `count` items from `start` on lie among the `available` ones.
std::size_t countWithin(std::size_t start, std::size_t count, std::size_t available)
{
    // Start 8, count 5 and 10 available give 2. The comparison comes first because the unsigned
    // subtraction would wrap for a start past the end.
    return start < available ? std::min(count, available - start) : 0;
}

// `Index` must match the buffer's index type, since the byte offset and length are worked out from
// its size.
template <class Index>
std::vector<std::uint32_t> readIndicesAs(const Ogre::IndexData& data)
{
    std::vector<Index> indices(countWithin(data.indexStart, data.indexCount, data.indexBuffer->getNumIndexes()));
    if (!indices.empty())
        data.indexBuffer->readData(data.indexStart * sizeof(Index), indices.size() * sizeof(Index), indices.data());
    return {indices.begin(), indices.end()};
}

} // namespace

std::vector<std::uint32_t> readIndices(const Ogre::SubMesh& subMesh)
{
    const Ogre::IndexData* data = subMesh.indexData;
    if (!data || !data->indexBuffer)
        return {};

    const bool wide = data->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    return wide ? readIndicesAs<std::uint32_t>(*data) : readIndicesAs<std::uint16_t>(*data);
}

VertexStream::VertexStream(const Ogre::VertexData* data, Ogre::VertexElementSemantic semantic)
{
    const Ogre::VertexElement* element = data ? data->vertexDeclaration->findElementBySemantic(semantic) : nullptr;
    if (!element || element->getType() != Ogre::VET_FLOAT3 ||
        !data->vertexBufferBinding->isBufferBound(element->getSource()))
        return;

    const Ogre::HardwareVertexBufferSharedPtr& buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    // An element reaching past its own vertex would make the read of the last vertex run over the
    // buffer's end.
    if (!buffer || element->getOffset() + ELEMENT_SIZE > buffer->getVertexSize())
        return;

    mBuffer = buffer;
    mStride = buffer->getVertexSize();
    mFirstOffset = data->vertexStart * mStride + element->getOffset();
    mCount = countWithin(data->vertexStart, data->vertexCount, buffer->getNumVertices());
}

Ogre::Vector3 VertexStream::read(std::size_t index) const
{
    Ogre::Vector3 value;
    mBuffer->readData(mFirstOffset + index * mStride, ELEMENT_SIZE, value.ptr());
    return value;
}

std::vector<Ogre::Vector3> VertexStream::readAll() const
{
    if (mCount == 0)
        return {};

    // The last vertex counts only up to the end of its element. With a stride of 32 and 3 vertices
    // that is 76 bytes; a full 96 from offset 12 would overrun the buffer.
    std::vector<std::byte> bytes((mCount - 1) * mStride + ELEMENT_SIZE);
    mBuffer->readData(mFirstOffset, bytes.size(), bytes.data());

    std::vector<Ogre::Vector3> values(mCount);
    for (std::size_t index = 0; index < mCount; ++index)
        std::memcpy(values[index].ptr(), &bytes[index * mStride], ELEMENT_SIZE);
    return values;
}

} // namespace Sparkfield
