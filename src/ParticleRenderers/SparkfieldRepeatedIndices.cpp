/*
 * Writes a shape's indices once per shape, each copy shifted past the vertices of the shapes
 * before it, so that one draw call can cover the first few shapes or all of them.
 */
#include "ParticleRenderers/SparkfieldRepeatedIndices.h"

#include <OgreHardwareBufferManager.h>

namespace Sparkfield
{

Ogre::HardwareIndexBufferSharedPtr createRepeatedIndices(std::span<const std::uint32_t> pattern,
                                                         std::size_t verticesPerShape, std::size_t shapes)
{
    using Buffer = Ogre::HardwareIndexBuffer;
    const bool isShort = fitsShortIndices(verticesPerShape * shapes);
    const Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        isShort ? Buffer::IT_16BIT : Buffer::IT_32BIT, pattern.size() * shapes, Buffer::HBU_STATIC_WRITE_ONLY);

    const auto write = [&]<class Index>(Index* out)
    {
        // With 4 vertices per shape, the pattern 0, 1, 2 becomes 4, 5, 6 for the second shape and
        // 8, 9, 10 for the third.
        for (std::size_t shape = 0; shape < shapes; ++shape)
            for (const std::uint32_t index : pattern)
                *out++ = Index(shape * verticesPerShape + index);
    };
    const Ogre::HardwareBufferLockGuard lock(buffer, Buffer::HBL_DISCARD);
    if (isShort)
        write(static_cast<std::uint16_t*>(lock.pData));
    else
        write(static_cast<std::uint32_t*>(lock.pData));
    return buffer;
}

} // namespace Sparkfield
