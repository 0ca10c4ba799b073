#pragma once

#include <cstdint>
#include <filesystem>

void writeTextures(const std::filesystem::path& folder);
void writeMeshes(const std::filesystem::path& folder);

/// A repeatable value from 0 to 1 for each point of a grid.
inline float gridNoise(int x, int y, int seed)
{
    std::uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) * 0x1p-24f;
}
