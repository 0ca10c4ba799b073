/*
 * Plays six random seeds by default with OpenGL, drawing included.
 */
#include "Stress/World.h"

#include <gtest/gtest.h>

namespace Sparkfield::Testing
{

TEST(StressRenderTest, RandomCallsWhileDrawing)
{
    Stress::playSeeds(Graphics::OpenGL, 6);
}

} // namespace Sparkfield::Testing
