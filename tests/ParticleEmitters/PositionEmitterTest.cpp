/*
 * Checks how the position emitter chooses among its listed points: by a random number, or in list
 * order with random_position false. The tests force emissions or play whole seconds and compare
 * where the particles appear.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

#include "ParticleEmitters/SparkfieldPositionEmitter.h"

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{"emitter Position",
                         {
                             {"random_position false\n add_position 1 2 3\n add_position 0 0 0\n add_position 1 2 3"},
                             {"add_position 1 2 3\n random_position true", "add_position 1 2 3"},
                         }};

using PositionEmitterTest = EmitterFixture;

const std::string THREE = "add_position 1 0 0\n add_position 2 0 0\n add_position 3 0 0\n";

TEST_F(PositionEmitterTest, PicksEachPointForAThirdOfTheRandomNumbers)
{
    playEmitter("Position", THREE);
    // Three times the number gives the index: 0.33 makes 0.99 and the first point, 0.34 makes 1.02
    // and the second. The number 1 would make index 3, so it must be held to the last point.
    for (const auto& [number, x] : {std::pair{0.0f, 1.0f}, {0.33f, 1}, {0.34f, 2}, {0.67f, 3}, {1, 3}})
    {
        draw({number});
        EXPECT_THAT(force(1), AreNear({{x, 0, 0}})) << number;
    }
}

TEST_F(PositionEmitterTest, WalksItsListOnceForEachStart)
{
    auto& emitter = playEmitter<PositionEmitter>("Position", THREE + "random_position false\n emission_rate 2");
    update(1, 3);
    // Three seconds at a rate of 2 ask for six particles, yet the walk ends after three points.
    // The added fourth point continues it.
    emitter.addPosition(emitter.getPositions()[0]);
    update(1, 3);
    EXPECT_THAT(positions(), AreNear({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 0}}));
    EXPECT_THAT(force(1), AreNear({{0, 0, 0}}));

    system->stop();
    system->start();
    EXPECT_THAT(force(2), AreNear({{1, 0, 0}, {2, 0, 0}}));

    emitter.removeAllPositions();
    emitter.addPosition({7, 0, 0});
    EXPECT_THAT(force(1), AreNear({{7, 0, 0}}));
}

TEST_F(PositionEmitterTest, WalksAListOf65536Points)
{
    auto& emitter = playEmitter<PositionEmitter>("Position", "random_position false\n emission_rate 5");
    // One more than 16 bits can count, so a list size kept in 16 bits would wrap to 0.
    for (int count = 0; count < 65536; ++count)
        emitter.addPosition({1, 0, 0});
    update(1);
    EXPECT_EQ(particles().size(), 5u);
}

} // namespace

} // namespace Sparkfield::Testing
