/*
 * Plays a box emitter with chosen random numbers to pin where its particles start, and lists
 * settings with the text expected back.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{
    "emitter Box",
    {
        {"box_width 1\n box_height 2\n box_depth 3"},
        {"box_em_depth 3\n box_em_height 2\n box_em_width 1", "box_width 1\n box_height 2\n box_depth 3"},
        {"box_width 100\n box_height 100\n box_depth 100", ""},
    }};

using BoxEmitterTest = EmitterFixture;

TEST_F(BoxEmitterTest, ReachesFromFaceToFaceAndDrawsTheDepthFirst)
{
    playEmitter("Box", "box_width 2\n box_height 4");
    // The unset depth is 100, so the first number, 0, gives z = -50; 0.25 of height 4 gives y =
    // -1.
    draw({0, 0.25f, 1});
    EXPECT_THAT(force(1), AreNear({{1, -1, -50}}));
}

} // namespace

} // namespace Sparkfield::Testing
