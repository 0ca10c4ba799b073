#pragma once

#include <OgreHardwareIndexBuffer.h>

#include <cstdint>
#include <span>

namespace Sparkfield
{

/// Whether 16-bit indices reach every one of so many vertices.
constexpr bool fitsShortIndices(std::size_t vertices)
{
    return vertices <= 0x10000;
}

/// A static buffer with the indices of one shape repeated for each of `shapes`, in 32 bits if 16 are too few.
Ogre::HardwareIndexBufferSharedPtr createRepeatedIndices(std::span<const std::uint32_t> pattern,
                                                         std::size_t verticesPerShape, std::size_t shapes);

} // namespace Sparkfield
