/*
 * Measures how far apart two vectors, colours or rotations are, as their largest component gap,
 * which IsWithin compares with a tolerance.
 */
#include "support/Matchers.h"

#include <algorithm>

namespace Sparkfield::Testing
{

static float largestDifference(const float* a, const float* b, int count)
{
    float largest = 0;
    for (int i = 0; i < count; ++i)
    {
        const float gap = std::abs(a[i] - b[i]);
        // std::max(largest, NaN) would return `largest` and hide the NaN.
        if (std::isnan(gap))
            return gap;
        largest = std::max(largest, gap);
    }
    return largest;
}

float difference(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return largestDifference(a.ptr(), b.ptr(), 3);
}

float difference(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
{
    return largestDifference(a.ptr(), b.ptr(), 4);
}

float difference(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    // For (1, 0, 0, 0) and (-1, 0, 0, 0) the dot product is -1, so b is flipped and the difference
    // is 0, not 2.
    const Ogre::Quaternion aligned = a.Dot(b) < 0 ? -b : b;
    return largestDifference(a.ptr(), aligned.ptr(), 4);
}

} // namespace Sparkfield::Testing
