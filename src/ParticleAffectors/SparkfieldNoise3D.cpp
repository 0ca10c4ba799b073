#include "ParticleAffectors/SparkfieldNoise3D.h"

#include <OgreImage.h>

#include <cmath>
#include <vector>

namespace Sparkfield
{

namespace
{

/// The largest image whose bytes can be counted in 31 bits.
constexpr unsigned short MAX_IMAGE_SIZE = 23170;

/// The low eight bits of the whole part. A double too large to convert is a multiple of 256 anyway.
std::uint8_t lowByte(double value)
{
    return std::abs(value) < 0x1p62 ? std::uint8_t(std::int64_t(value)) : 0;
}

bool areFinite(double x, double y, double z)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

int permute(int index)
{
    return Noise3D::PERMUTATION[index & 255];
}

/// A coordinate, split into its cell of the lattice and its place in that cell.
struct LatticeCoordinate
{
    explicit LatticeCoordinate(double value)
    {
        const double whole = std::floor(value);
        cell = lowByte(whole);
        offset = value - whole;
        weight = Noise3D::_fade(offset);
    }

    int cell;
    double offset;
    /// How much the far side of the cell counts.
    double weight;
};

} // namespace

const std::array<std::uint8_t, 256> Noise3D::PERMUTATION{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

double Noise3D::noise(double x, double y, double z) const
{
    double sum = 0;
    double frequency = mParameters.frequency;
    double amplitude = mParameters.amplitude;
    // The frequency only grows, so after an octave that overflows none has anything to add.
    for (unsigned int octave = 0; octave < mParameters.octaves; ++octave)
    {
        if (frequency == 0 || !areFinite(x * frequency, y * frequency, z * frequency))
            break;
        sum += _noise(x * frequency, y * frequency, z * frequency) * amplitude;
        frequency *= 2;
        amplitude *= mParameters.persistence;
    }
    return sum;
}

double Noise3D::_noise(double x, double y, double z)
{
    if (!areFinite(x, y, z))
        return 0;

    const LatticeCoordinate across(x), up(y), deep(z);
    const auto corner = [&](int i, int j, int k)
    {
        const int hash = permute(permute(permute(across.cell + i) + up.cell + j) + deep.cell + k);
        return _grad(hash, across.offset - i, up.offset - j, deep.offset - k);
    };
    const auto edge = [&](int j, int k) { return _lerp(across.weight, corner(0, j, k), corner(1, j, k)); };
    const auto face = [&](int k) { return _lerp(up.weight, edge(0, k), edge(1, k)); };
    return std::abs(float(_lerp(deep.weight, face(0), face(1))));
}

double Noise3D::_grad(int hash, double x, double y, double z)
{
    // The twelve edges of a cube, four of them twice. A table, since no processor can predict a branch on a hash.
    static constexpr double GRADIENTS[16][3] = {
        {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
        {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}, {1, 1, 0}, {0, -1, 1}, {-1, 1, 0}, {0, -1, -1}};
    const double* gradient = GRADIENTS[hash & 15];
    return gradient[0] * x + gradient[1] * y + gradient[2] * z;
}

void Noise3D::noise2img(unsigned short size) const
{
    if (size == 0 || size > MAX_IMAGE_SIZE)
        return;

    std::vector<Ogre::uchar> pixels;
    pixels.reserve(std::size_t(4) * size * size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            pixels.insert(pixels.end(), 4, lowByte(255 * noise(double(column) / size, double(row) / size, 0.5)));

    Ogre::Image image;
    image.loadDynamicImage(pixels.data(), size, size, 1, Ogre::PF_R8G8B8A8);
    image.save("noise2img.png");
}

} // namespace Sparkfield
