#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Four floats at a time, for vertices and bounds. The compiler picks the instructions that its target has.
namespace Sparkfield
{

using Float4 [[gnu::vector_size(16)]] = float;

inline Float4 toFloat4(const Ogre::Vector3& vector)
{
    return Float4{vector.x, vector.y, vector.z, 0};
}

inline Ogre::Vector3 toVector3(Float4 vector)
{
    return {vector[0], vector[1], vector[2]};
}

/// The four floats from there on, such as a vector and the float that follows it, in one load.
inline Float4 loadFloat4(const float* first)
{
    Float4 result;
    std::memcpy(&result, first, sizeof result);
    return result;
}

inline void storeFloat4(float* first, Float4 vector)
{
    std::memcpy(first, &vector, sizeof vector);
}

/// The first three lanes of the one, and the fourth of the other.
inline Float4 withFourth(Float4 firstThree, Float4 fourth)
{
#ifdef __SSE2__
    // Two shuffles, where the compiler would take eight steps.
    const __m128 thirdAndFourth = _mm_shuffle_ps(__m128(fourth), __m128(firstThree), _MM_SHUFFLE(2, 2, 3, 3));
    return Float4(_mm_shuffle_ps(__m128(firstThree), thirdAndFourth, _MM_SHUFFLE(0, 2, 1, 0)));
#else
    return __builtin_shufflevector(firstThree, fourth, 0, 1, 2, 7);
#endif
}

/// Of the first three lanes, summed in the order that `Ogre::Vector3::dotProduct` sums them.
inline float dot3(Float4 first, Float4 second)
{
    const Float4 products = first * second;
    return products[0] + products[1] + products[2];
}

/// Of the first three lanes, as `Ogre::Vector3::crossProduct`. The fourth is 0 where both are finite.
inline Float4 cross3(Float4 first, Float4 second)
{
    const Float4 firstYzx = __builtin_shufflevector(first, first, 1, 2, 0, 3);
    const Float4 secondYzx = __builtin_shufflevector(second, second, 1, 2, 0, 3);
    const Float4 firstZxy = __builtin_shufflevector(first, first, 2, 0, 1, 3);
    const Float4 secondZxy = __builtin_shufflevector(second, second, 2, 0, 1, 3);
    return firstYzx * secondZxy - firstZxy * secondYzx;
}

/// As `Ogre::Vector3::normalisedCopy`: a vector of no length stays as it is.
inline Float4 normalised3(Float4 vector)
{
    const float length = std::sqrt(dot3(vector, vector));
    return length > 0 ? vector * (1.0f / length) : vector;
}

/// Lane by lane as `std::min` and `std::max`: the first wins unless both are numbers.
inline Float4 minOf(Float4 first, Float4 second)
{
    return second < first ? second : first;
}

inline Float4 maxOf(Float4 first, Float4 second)
{
    return first < second ? second : first;
}

/// Each lane held from `low` to `high`, and NaN at `low`.
inline Float4 heldBetween(Float4 vector, Float4 low, Float4 high)
{
#ifdef __SSE2__
    // Two steps, where the compiler makes ten of `minOf` and `maxOf` here.
    return Float4(_mm_min_ps(_mm_max_ps(__m128(vector), __m128(low)), __m128(high)));
#else
    return minOf(high, maxOf(low, vector));
#endif
}

/// Whether no lane lies further from 0 than the limit: false for NaN.
inline bool isWithin(Float4 vector, float limit)
{
    const auto inside = (vector <= limit) & (vector >= -limit);
#ifdef __SSE2__
    return _mm_movemask_ps(__m128(inside)) == 0xF;
#else
    return inside[0] && inside[1] && inside[2] && inside[3];
#endif
}

/// The clamped colour as a `VET_UBYTE4_NORM` vertex element.
inline std::uint32_t packColour(const Ogre::ColourValue& colour)
{
#ifdef __SSE2__
    // Packing saturates: what is negative becomes 0, and so does NaN, which converts to the lowest integer.
    const __m128 full = _mm_set1_ps(255);
    const __m128i whole = _mm_cvttps_epi32(_mm_min_ps(full, _mm_mul_ps(_mm_loadu_ps(colour.ptr()), full)));
    const __m128i words = _mm_packs_epi32(whole, whole);
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const Float4 clamped = minOf(maxOf(Float4{}, Float4{colour.r, colour.g, colour.b, colour.a}), Float4{} + 1);
    return Ogre::ColourValue(clamped[0], clamped[1], clamped[2], clamped[3]).getAsBYTE();
#endif
}

struct SineCosine
{
    float sine, cosine;
};

/// Within 3e-7 of the standard functions, whose branches cost more than all else in a turned billboard.
inline SineCosine sineCosine(float radians)
{
    // The Taylor coefficients of sin(x) / x and cos(x): on the left for x^0 to x^6, on the right for x^8 to x^12.
    static constexpr Float4 TERMS[]{{1, 1, 1 / 362880.f, 1 / 40320.f},
                                    {-1 / 6.f, -1 / 2.f, -1 / 39916800.f, -1 / 3628800.f},
                                    {1 / 120.f, 1 / 24.f, 1 / 6227020800.f, 1 / 479001600.f},
                                    {-1 / 5040.f, -1 / 720.f, 0, 0}};
    if (!(std::abs(radians) < 1e4f))
        return {std::sin(radians), std::cos(radians)};

    // Take away half turns, each of which changes both signs, and sum the two series for what is left.
    const int halfTurns = int(radians * std::numbers::inv_pi_v<float> + std::copysign(0.5f, radians));
    const float rest = float(radians - halfTurns * std::numbers::pi);
    const float square = rest * rest;
    const float fourth = square * square;
    const Float4 parts = (TERMS[0] + TERMS[1] * square) + (TERMS[2] + TERMS[3] * square) * fourth;
    const Float4 sums = parts + Float4{parts[2], parts[3], parts[2], parts[3]} * (fourth * fourth);
    const auto sign = float(1 - 2 * (halfTurns & 1));
    return {sums[0] * (rest * sign), sums[1] * sign};
}

} // namespace Sparkfield
