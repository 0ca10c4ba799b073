// Each texture is a function of x and y, both from -1 to 1 with y up. Most sprites are white or grey with their shape
// in alpha, so that particles give them their colour and either kind of blending works.

#include "Media.h"

#include <OgreColourValue.h>
#include <OgreImage.h>

#include <algorithm>
#include <cmath>

namespace
{

// What a texture function gives for one point. Values may exceed 1, since `paint` clamps them.
struct Texel
{
    float alpha;
    float brightness = 1;
    Ogre::ColourValue tint{1, 1, 1};
};

/// Goes smoothly from 0 at `from` to 1 at `to`, which may be the smaller.
float ramp(float from, float to, float value)
{
    // If `from` is the larger, both differences change sign and the quotient still runs from 0 to
    // 1: ramp(1, 0.7, 0.85) is 0.5. Equal ends would divide by zero.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Is 1 at zero and about 0.37 at `width`, but fades without an end. Sprites therefore multiply it
// by a ramp where it would still show at the border.
float bell(float value, float width)
{
    return std::exp(-value * value / (width * width));
}

float smoothNoise(float x, float y, int seed)
{
    // Rounds down rather than towards zero, so that -0.5 belongs to column -1 and the noise
    // continues evenly across zero.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const float across = ramp(0, 1, x - std::floor(x));
    const auto along = [&](int r)
    { return std::lerp(gridNoise(column, r, seed), gridNoise(column + 1, r, seed), across); };
    return std::lerp(along(row), along(row + 1), ramp(0, 1, y - std::floor(y)));
}

/// Noise with detail at several sizes, from 0 to 1.
float clouds(float x, float y, int seed)
{
    float sum = 0;
    float size = 1;
    // Sizes run 1, 1/2, 1/4, 1/8, 1/16 and also serve as weights. Each octave has its own seed,
    // and the factor 8 leaves room for all five: seed 0 takes 0 to 4, seed 1 takes 8 to 12.
    for (int octave = 0; octave < 5; ++octave, size /= 2)
        sum += smoothNoise(x / size + 17.3f, y / size + 5.7f, seed * 8 + octave) * size;
    // By now `size` is 1/32, so the divisor is 1.9375, the sum of the five weights.
    return sum / (2 - 2 * size);
}

Texel dot(float x, float y, int)
{
    const float radius = std::hypot(x, y);
    return {bell(radius, 0.45f) * ramp(1, 0.7f, radius)};
}

Texel flare(float x, float y, int)
{
    const float radius = std::hypot(x, y);
    const float rays = bell(x, 0.03f) + bell(y, 0.03f);
    // Beyond radius 1 the rays' factor turns negative, but the last ramp is zero there.
    return {(bell(radius, 0.14f) + 0.35f * bell(radius, 0.42f) + 0.6f * rays * (1 - radius)) * ramp(1, 0.7f, radius)};
}

Texel streak(float x, float y, int)
{
    // Rises slowly from the bottom to y = 0.6 and drops quickly above, while the width grows from
    // 0.2 to 0.45: a tail with a round head.
    return {bell(x, 0.2f + 0.25f * ramp(-1, 0.6f, y)) * ramp(-1, 0.6f, y) * ramp(1, 0.6f, y)};
}

Texel raindrop(float x, float y, int)
{
    return {ramp(0.8f, 0.2f, std::abs(x)) * ramp(-1, 0.9f, y) * ramp(1, 0.9f, y)};
}

Texel ring(float x, float y, int)
{
    const float radius = std::hypot(x, y);
    // Soft towards the inside and sharp outside. At radius 1 the bell is practically zero, so no
    // ramp is needed.
    return {bell(radius - 0.82f, radius < 0.82f ? 0.12f : 0.05f)};
}

Texel smoke(float x, float y, int cell)
{
    const float billow = clouds(2.2f * x, 2.2f * y, cell);
    const float radius = std::hypot(x, y);
    // Noise shifts the edge: at 0.8 a point counts as 0.27 nearer to the centre, at 0.2 as 0.27
    // farther out. The second ramp still ends every puff within the cell.
    const float density = ramp(0.95f, 0.1f, radius + 0.9f * (0.5f - billow)) * ramp(1, 0.75f, radius);
    return {density * (0.35f + 0.75f * billow), 0.7f + 0.45f * billow};
}

Texel flame(float x, float y, int cell)
{
    const float height = (y + 1) / 2;
    // The sway grows with height, so the foot stays in place.
    const float swayed = x + 0.9f * height * (clouds(1.5f * x, 1.6f * y, cell) - 0.5f);
    // Widest at a third of the height, about 0.74. The added 0.01 keeps the division below from
    // meeting zero at foot and tip.
    const float halfWidth = 1.9f * std::sqrt(height) * (1 - height) + 0.01f;
    // Four cells use seeds 0 to 3 for the sway, so 4 to 7 give the licks a pattern of their own.
    const float licks = clouds(4.5f * swayed, 1.8f * y, cell + 4);
    return {ramp(1.1f, 0.1f, std::abs(swayed) / halfWidth) * ramp(0, 0.3f, height) * ramp(1, 0.7f, height) *
            (0.25f + 1.2f * licks)};
}

/// White with a blue glow. Beams show either a texture or a colour, so this one brings its own.
Texel beam(float x, float, int)
{
    // Nothing depends on y, so the texture can repeat along a beam. Where `core` is 1 the tint
    // clamps to white; where it is 0 the blue remains.
    const float core = bell(x, 0.16f);
    return {(core + 0.4f * bell(x, 0.55f)) * ramp(1, 0.7f, std::abs(x)), 1,
            Ogre::ColourValue(0.45f + core, 0.5f + core, 1)};
}

Texel trail(float x, float, int)
{
    return {bell(x, 0.5f) * ramp(1, 0.7f, std::abs(x))};
}

Texel leaf(float x, float y, int)
{
    const float along = std::clamp((y + 0.7f) / 1.65f, 0.0f, 1.0f);
    // The power moves the widest point down to about 0.38 of the blade's length. At both ends the
    // sine is zero, which closes the outline.
    const float halfWidth = 0.52f * std::sin(Ogre::Math::PI * std::pow(along, 0.72f));
    const float blade = ramp(0, 0.04f, halfWidth - std::abs(x));
    const float stalk = ramp(0.04f, 0.015f, std::abs(x)) * ramp(-0.97f, -0.93f, y) * ramp(0.8f, 0, y);
    // Lines of equal y - 0.9|x| slant upwards from the midrib and repeat every 0.31; the ramp
    // keeps only the crests of the cosine.
    const float veins = ramp(0.9f, 1, std::cos(20 * (y - 0.9f * std::abs(x))));
    return {std::max(blade, stalk), (x < 0 ? 0.85f : 1) - 0.35f * std::max(stalk, 0.5f * veins)};
}

Texel snowflake(float x, float y, int)
{
    // Folded into half of one of the six arms, which then lies along `out`.
    const float radius = std::hypot(x, y);
    // Both 50 and 70 degrees fold to 10, since the remainder lies between -30 and 30 and its sign
    // is dropped.
    const float angle = std::abs(std::remainder(std::atan2(y, x), Ogre::Math::PI / 3));
    const float out = radius * std::cos(angle);
    const float aside = radius * std::sin(angle);
    // Twigs leave the arm at 0.45 from the centre, at 45 degrees to it, and end where `aside`
    // reaches 0.3.
    const float twigs = bell(out - aside - 0.45f, 0.09f) * ramp(0.3f, 0.2f, aside);
    return {(bell(aside, 0.08f) + twigs + bell(radius, 0.35f)) * ramp(1, 0.85f, radius)};
}

/// A soap film as seen from the front, for a sphere map: clear in the middle, with two highlights.
Texel bubble(float x, float y, int)
{
    const float radius = std::hypot(x, y);
    const float shine =
        bell(std::hypot(x + 0.38f, y - 0.45f), 0.13f) + 0.4f * bell(std::hypot(x - 0.45f, y + 0.5f), 0.12f);
    const float thickness = 5 * radius + 9 * clouds(x, y, 2);
    // The three phases are a third of a turn apart, so that the colours follow one another in
    // rings, which the noise in `thickness` bends.
    const auto tint = [&](float phase) { return 0.75f + 0.25f * std::sin(thickness + phase) + shine; };
    // Without the limit, the fifth power would reach 5.7 in the corners, where the radius is 1.41.
    return {0.07f + 0.85f * std::pow(std::min(radius, 1.0f), 5.0f) + shine, 1,
            Ogre::ColourValue(tint(0), tint(2.1f), tint(4.2f))};
}

/// Paving that fades out towards its rim.
Texel ground(float x, float y, int)
{
    constexpr float slabs = 14; // From the centre to the rim.
    // Slabs are centred on whole numbers, so joints lie at the halves: x = 0.25 gives 3.5, right
    // on one.
    const float column = std::round(x * slabs);
    const float row = std::round(y * slabs);
    const float joint = ramp(0.47f, 0.5f, std::max(std::abs(x * slabs - column), std::abs(y * slabs - row)));
    const float stone = 0.55f + 0.15f * gridNoise(static_cast<int>(column), static_cast<int>(row), 1) +
                        0.3f * clouds(40 * x, 40 * y, 0);
    return {ramp(1, 0.15f, std::hypot(x, y)), stone * (1 - 0.45f * joint)};
}

struct Texture
{
    const char* name;
    Texel (*paint)(float x, float y, int cell);
    int cellSize;
    // A value of 2 makes a sheet of four variants, each painted with its own `cell`: 128 texels a
    // cell give an image 256 wide.
    int cellsPerSide = 1;
};

constexpr Texture TEXTURES[] = {
    {"Beam", beam, 64},       {"Bubble", bubble, 128},      {"Dot", dot, 64},
    {"Flame", flame, 128, 2}, {"Flare", flare, 128},        {"Ground", ground, 1024},
    {"Leaf", leaf, 128},      {"Raindrop", raindrop, 64},   {"Ring", ring, 256},
    {"Smoke", smoke, 128, 2}, {"Snowflake", snowflake, 64}, {"Streak", streak, 64},
    {"Trail", trail, 64},
};

Ogre::Image paint(const Texture& texture)
{
    const int size = texture.cellSize * texture.cellsPerSide;
    // Samples the middle of each texel, which keeps sprites symmetric: with 64 texels the first is
    // at -0.984 and the last at 0.984.
    const auto withinCell = [&](int texel)
    { return static_cast<float>(2 * (texel % texture.cellSize) + 1) / static_cast<float>(texture.cellSize) - 1; };

    Ogre::Image image(Ogre::PF_BYTE_RGBA, size, size);
    for (int row = 0; row < size; ++row)
    {
        for (int column = 0; column < size; ++column)
        {
            // Cells count along the rows from the top left: with 2 a side and 128 texels each, row
            // 130 and column 5 lie in cell 2.
            const int cell = row / texture.cellSize * texture.cellsPerSide + column / texture.cellSize;
            // Image rows run downwards while y points up, hence the minus.
            const auto [alpha, grey, tint] = texture.paint(withinCell(column), -withinCell(row), cell);
            // Clamping happens here for all textures; the middle of the flare, for one, reaches an
            // alpha of 2.55.
            image.setColourAt((tint * Ogre::ColourValue(grey, grey, grey, alpha)).saturateCopy(), column, row, 0);
        }
    }
    return image;
}

} // namespace

void writeTextures(const std::filesystem::path& folder)
{
    for (const Texture& texture : TEXTURES)
        paint(texture).save((folder / texture.name).concat(".png"));
}
