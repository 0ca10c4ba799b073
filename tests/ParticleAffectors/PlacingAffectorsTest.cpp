/*
 * Checks affectors that set positions, orientations or heights directly: Line, Randomiser,
 * PathFollower, ParticleFollower and Align. The fixture's use sets up one affector with its
 * settings, optionally with an emitter. Tests of timing and motion then run whole frames with
 * update, while tests of a formula pass handmade particles to affect or affected. ParticleFollower
 * and Align work on a chain, where a particle is placed or turned by the one before it, so the
 * order of the particles is part of the input.
 */
#include "ParticleAffectors/AffectorFixture.h"

#include "ParticleAffectors/SparkfieldLineAffector.h"
#include "ParticleAffectors/SparkfieldPathFollower.h"
#include "SparkfieldMath.h"

#include <array>

namespace Sparkfield::Testing
{

namespace
{

using PlacingAffectorsTest = OneAffectorTest;

// Ten frames of 400 particles give 4000 chances, of which about half should move. The tolerance of
// 150 is more than four standard deviations, as the square root of 4000 / 4 is about 32.
TEST_F(PlacingAffectorsTest, LineSendsAboutHalfOfTheParticlesAsideButNeverTheFirst)
{
    use("Line", "end 5 0 0\n drift 0.5\n max_deviation 2\n time_step 0", burst(400, "velocity 0"));
    system->setScale({2, 2, 1});
    // The burst has to be emitted before the loop can put its particles in place.
    update(0.1f);

    int moved = 0;
    float widest = 0;
    for (int frame = 0; frame < 10; ++frame)
    {
        for (VisualParticle* each : particles())
            each->position = {4, 0, 0};
        update(0.1f);
        EXPECT_THAT(particle().position, Near(4, 0, 0));
        for (const VisualParticle* each : particles())
        {
            // With a drift of 0.5 a moved particle goes half-way from x = 4 to 0, so a value other
            // than 2 or 4 means a wrong blend.
            ASSERT_THAT(each->position.x, testing::AnyOf(2, 4));
            moved += each->position.x == 2;
            widest = std::max(widest, std::hypot(each->position.y, each->position.z));
        }
    }
    EXPECT_NEAR(moved, 2000, 150);
    EXPECT_NEAR(widest, 0.5f * 2 * 3, 0.02f); // drift * deviation * length of the scale
}

TEST_F(PlacingAffectorsTest, LineAndRandomiserActWhenTheirStepIsExceeded)
{
    const struct
    {
        std::string type, timeStep;
        std::vector<float> frames;
        std::string active;
    } cases[] = {
        {"Line", "0.5", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "x-x-x"},
        {"Line", "0.5", {2.25f, 0.125f, 0.25f}, "x-x"},
        {"Line", "0.5", {2, 0, 0.125f}, "x-x"},
        {"Line", "-1", {0.25f, 0, 0.25f}, "xxx"},
        {"Line", "1e-30", {0.25f, 0.25f}, "xx"},
        {"Randomiser", "0.5", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "x-x-x"},
        {"Randomiser", "0.5", {1.25f, 0, 0, 0}, "xxx-"},
        {"Randomiser", "0", {0.25f, 0.25f}, "xx"},
    };
    for (const auto& [type, timeStep, frames, expected] : cases)
    {
        // Both kinds of jitter show in y, which is what the loop below reads. Randomiser has to
        // change positions for that, hence use_direction false.
        const std::string jitter = type == "Line" ? "end 1 0 0\n drift 1" : "max_deviation_y 1\n use_direction false";
        use(type, jitter + "\n time_step " + timeStep, burst(40, "velocity 0\n time_to_live 100"));
        std::string active;
        for (const float seconds : frames)
        {
            update(seconds);
            bool moved = false;
            // Putting y back to 0 lets each frame be judged alone. The |= does not short-circuit,
            // so every particle is reset even after one was found to have moved.
            for (VisualParticle* each : particles())
                moved |= std::exchange(each->position.y, 0) != 0;
            active += moved ? 'x' : '-';
        }
        EXPECT_EQ(active, expected) << type << " with a step of " << timeStep;
    }
}

// A deviation without a drift has no effect, even with a step of 0.
TEST_F(PlacingAffectorsTest, LineWithoutDriftMovesNothing)
{
    use("Line", "end 1 0 0\n max_deviation 5\n time_step 0", burst(40, "velocity 0"));
    update(0.1f, 5);
    for (const VisualParticle* each : particles())
        EXPECT_THAT(each->position, Near(0, 0, 0));
}

// The particle starts at (103, 0, 0) and must turn about the system at (100, 0, 0), which gives
// (100, 3, 0); a turn about the origin would give (0, 103, 0). The end point is relative to the
// system and ignores its position. The second frame after the roll must not turn either of them
// again.
TEST_F(PlacingAffectorsTest, LineTurnsWithASystemThatIsAwayFromTheOrigin)
{
    use("Line", "end 10 0 0", burst(1, "velocity 0\n position 3 0 0"));
    node->setPosition(100, 0, 0);
    update(0.1f);
    node->roll(Ogre::Degree(90));
    update(0.1f, 2);
    EXPECT_THAT(affector<LineAffector>().getEnd(), Near(0, 10, 0));
    EXPECT_THAT(particle().originalPosition, Near(100, 3, 0));
}

// Only the differences between points matter: the path runs 10 along x, then 20 along y, and its
// bend is reached at half of the life.
const std::string BENT_PATH =
    "path_follower_point 50 50 50\n path_follower_point 60 50 50\n path_follower_point 60 70 50";

TEST_F(PlacingAffectorsTest, PathFollowerTracesTheScaledPathFromWhereAParticleBegan)
{
    // A life slightly over the 4 seconds of the eight frames keeps the particle alive for the last
    // check. The start at z = 7 must be kept throughout.
    use("PathFollower", BENT_PATH, burst(1, "velocity 0\n time_to_live 4.0001\n position 0 0 7"));
    system->setScale({2, 1, 1});
    update(0.5f, 4);
    EXPECT_THAT(particle().position, Near(20, 0, 7, 0.01f));
    update(0.5f, 4);
    EXPECT_THAT(particle().position, Near(20, 20, 7, 0.01f));
}

// Ages outside the life count as its nearest end. From half of the life, 100 seconds cover just
// the second segment, (0, 20, 0); from before birth, 15 seconds end at the bend; past the end
// nothing is left to follow. A life of 0 must not lead to a division by zero.
TEST_F(PlacingAffectorsTest, PathFollowerKeepsToThePathWhateverTheAge)
{
    use("PathFollower", BENT_PATH);
    EXPECT_THAT(affected(aged(0.5f), 100).position, Near(0, 20, 0));
    EXPECT_THAT(affected(aged(-1), 15).position, Near(10, 0, 0));
    EXPECT_THAT(affected(aged(2), 1).position, Near(0, 0, 0));
    VisualParticle lifeless;
    lifeless.totalTimeToLive = lifeless.timeToLive = 0;
    EXPECT_THAT(affected(lifeless, 1).position, Near(0, 0, 0));

    auto& follower = affector<PathFollower>();
    EXPECT_THROW(follower.getPoint(3), Ogre::InvalidParametersException);
    // Neither an empty path nor a single point has a segment to follow, so the particle stays.
    follower.clearPoints();
    EXPECT_THAT(affected(aged(0), 1).position, Near(0, 0, 0));
    follower.addPoint({1, 2, 3});
    EXPECT_THAT(affected(aged(0), 1).position, Near(0, 0, 0));
}

TEST_F(PlacingAffectorsTest, PathFollowerTakesNoStepThatAScalePastTheLargestFloatMakesInfinite)
{
    // Along x every step is infinite; along y the scale meets only zeros, and the path is followed.
    const std::pair<std::string, Ogre::Vector3> cases[] = {
        {"path_follower_point 0 0 0\n path_follower_point 10 0 0", {0, 0, 0}},
        {"path_follower_point 0 0 0\n path_follower_point 0 10 0", {0, 10, 0}},
    };
    for (const auto& [path, end] : cases)
    {
        use("PathFollower", path, burst(1, "velocity 0\n time_to_live 4.0001"));
        system->setScale({3e38f, 1, 1});
        update(0.5f, 8);
        EXPECT_THAT(particle().position, Near(end, 0.01f)) << path;
    }
}

// A particle further away than the minimum, but within the maximum, is put at 0.9999 of the
// minimum from its predecessor: 100 + 9.999 = 109.999. The next one uses that new position,
// 109.999 + 9.999 = 119.998. A scale of 2 doubles the minimum to 20, so 110.5 stays and the third
// goes to 110.5 + 19.998 = 130.498. With a maximum of 20, the one 50 away is left alone.
TEST_F(PlacingAffectorsTest, ParticleFollowerPullsInWhatLiesBetweenItsTwoDistances)
{
    const struct
    {
        std::string settings;
        float scale;
        std::array<float, 2> before, after;
    } cases[] = {
        {"", 1, {110.5f, 500}, {109.999f, 119.998f}},
        {"", 2, {110.5f, 500}, {110.5f, 130.498f}},
        {"min_distance 2\n max_distance 20", 1, {150, 160}, {150, 151.9998f}},
        {"min_distance -5", 1, {100, 100}, {100, 100}},
    };
    for (const auto& [settings, scale, before, after] : cases)
    {
        use("ParticleFollower", settings);
        affector()._notifyRescaled(Ogre::Vector3(scale));

        // A handler calls _affect alone, with nothing to say that this particle is the first.
        VisualParticle alone = at({-500, 0, 0});
        affector()._affect(technique(), &alone, 0.1f);
        EXPECT_THAT(alone.position, Near(-500, 0, 0));

        VisualParticle chain[] = {at({100, 0, 0}), at({before[0], 0, 0}), at({before[1], 0, 0})};
        affect({&chain[0], &chain[1], &chain[2]}, 0.1f);
        EXPECT_THAT(chain[0].position, Near(100, 0, 0));
        EXPECT_THAT(chain[1].position, Near(after[0], 0, 0, 1e-4f)) << settings;
        EXPECT_THAT(chain[2].position, Near(after[1], 0, 0, 1e-4f)) << settings;
    }
}

// Align stores a heading in x, y and z of the orientation, so w is left out and the result is not
// a rotation.
Ogre::Vector3 alignmentOf(const VisualParticle& particle)
{
    return {particle.orientation.x, particle.orientation.y, particle.orientation.z};
}

// The first particle has no predecessor: its heading is cleared while w keeps 0.5. The emitter
// counts as a predecessor, so the last particle points from z = 12 to z = 7 and becomes 5 high.
// Width stays as it was.
TEST_F(PlacingAffectorsTest, AlignPointsAtAndReachesThePreviousParticleOfAnyType)
{
    use("Align", "resize true");
    VisualParticle first = at({0, 0, 0});
    first.orientation = {0.5f, 0.5f, 0.5f, 0.5f};
    VisualParticle second = at({0, 10, 0});
    Particle emitter(Particle::ParticleType::Emitter);
    emitter.position = {7, 7, 7};
    VisualParticle last = at({7, 7, 12});

    affect({&first, &second, &emitter, &last}, 0.1f);
    EXPECT_EQ(first.orientation, Ogre::Quaternion(0.5f, 0, 0, 0));
    EXPECT_THAT(alignmentOf(second), Near(0, -1, 0));
    EXPECT_THAT(alignmentOf(last), Near(0, 0, -1));
    EXPECT_THAT((std::array{first.height, second.height, last.height, last.width}), testing::ElementsAre(1, 10, 5, 1));
}

// The height is capped, but the heading must remain a unit vector even where squaring or
// subtracting the positions overflows.
TEST_F(PlacingAffectorsTest, AlignHoldsTheHeightOfParticlesFarApartAtTheWorldsLimit)
{
    const struct
    {
        Ogre::Vector3 previous, next;
        float height;
        Ogre::Vector3 heading;
    } cases[] = {
        {{0, 0, 0}, {0, 1e15f, 0}, 1e15f, {0, -1, 0}},
        {{0, 0, 0}, {0, 3e15f, 0}, WORLD_LIMIT, {0, -1, 0}},
        // The square of the distance overflows.
        {{1e20f, 0, 0}, {-1e20f, 0, 0}, WORLD_LIMIT, {1, 0, 0}},
        // The distance itself overflows.
        {{3e38f, 3e38f, 3e38f}, {-3e38f, -3e38f, -3e38f}, WORLD_LIMIT, Ogre::Vector3(1).normalisedCopy()},
    };
    use("Align", "resize true");
    for (const auto& [previous, next, height, heading] : cases)
    {
        VisualParticle first = at(previous);
        VisualParticle second = at(next);
        affect({&first, &second}, 0.1f);
        EXPECT_EQ(second.height, height) << next;
        EXPECT_EQ(second.radius, height / 2) << next;
        EXPECT_THAT(alignmentOf(second), Near(heading)) << next;
    }
}

TEST_F(PlacingAffectorsTest, AlignSeesThePreviousParticleAfterItsMotion)
{
    use("Align", "", burst(2, "velocity 0"));
    update(0.1f);
    // Both particles start in the same place, so the second gets a heading along z only if it sees
    // where the first has moved to in this frame.
    particle(0).direction = {0, 0, 50};
    update(0.1f);
    EXPECT_THAT(alignmentOf(particle(1)), Near(0, 0, 1));
}

// Only the position of the previous particle may be remembered, not its address. The doomed
// particle is destroyed when its lambda returns, and the foreign one moves to the other side
// afterwards, yet both still count where they were affected. Stopping the system or unpreparing
// the affector forgets that position.
TEST_F(PlacingAffectorsTest, AlignDrivenByAHandlerNeverReadsAParticleThatIsGone)
{
    use("Align");
    const auto alignmentAfter = [&](const std::function<void()>& before)
    {
        before();
        VisualParticle next = at({0, 0, 0});
        // The nines mark an untouched heading, which is expected while there is no remembered
        // position.
        next.orientation = {1, 9, 9, 9};
        affector()._affect(technique(), &next, 0.1f);
        return alignmentOf(next);
    };
    const auto seeOneThatDies = [&]
    {
        const auto doomed = std::make_unique<VisualParticle>(at({0, 5, 0}));
        affector()._affect(technique(), doomed.get(), 0.1f);
    };
    VisualParticle foreign = at({5, 0, 0});
    const auto seeAForeignOneThatMoves = [&]
    {
        ParticleTechnique* other = system->createTechnique();
        affector()._affect(other, &foreign, 0.1f);
        foreign.position = {-5, 0, 0};
    };

    EXPECT_THAT(alignmentAfter([] {}), Near(9, 9, 9));
    EXPECT_THAT(alignmentAfter(seeOneThatDies), Near(0, 1, 0));
    EXPECT_THAT(alignmentAfter(seeAForeignOneThatMoves), Near(1, 0, 0));
    EXPECT_THAT(alignmentAfter([&] { system->stop(); }), Near(9, 9, 9));
    EXPECT_THAT(alignmentAfter([&] { affector()._unprepare(technique()); }), Near(9, 9, 9));
}

} // namespace

} // namespace Sparkfield::Testing
