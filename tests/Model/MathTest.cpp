/*
 * Draws a hundred rounds of random quaternions and vectors from a fixed seed and requires turn()
 * to equal Ogre's own product exactly, without a tolerance.
 */
#include "SparkfieldMath.h"

#include <gtest/gtest.h>

#include <random>

namespace Sparkfield::Testing
{

TEST(MathTest, TurnGivesOgresProductsToTheBit)
{
    std::mt19937 generator(1);
    const auto any = [&] { return std::uniform_real_distribution<float>(-3, 3)(generator); };
    for (int round = 0; round < 100; ++round)
    {
        // The components are not normalised, so the equality is tested for quaternions of other
        // than unit length too.
        const Ogre::Quaternion by{any(), any(), any(), any()};
        const Ogre::Quaternion orientation{any(), any(), any(), any()};
        const Ogre::Vector3 vector{any(), any(), any()};
        ASSERT_EQ(turn(by, vector), by * vector);
        ASSERT_EQ(turn(by, orientation), by * orientation);
    }
}

} // namespace Sparkfield::Testing
