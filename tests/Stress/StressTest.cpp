/*
 * Plays eighty random seeds by default with graphics switched off.
 */
#include "Stress/World.h"

#include <gtest/gtest.h>

namespace Sparkfield::Testing
{

TEST(StressTest, RandomCallsWithoutGraphics)
{
    Stress::playSeeds(Graphics::Off, 80);
}

} // namespace Sparkfield::Testing
