/*
 * Checks affectors that change a particle's velocity, or turn it, by a formula: SineForce,
 * Gravity, Vortex, Jet, ScaleVelocity, FlockCentering and Randomiser. Each case sets up one
 * affector with use, passes handmade particles through affected or affect, and compares with
 * values worked out by hand. Some affectors carry state from call to call, such as the angle of
 * the sine or the mean position of the last frame, so in those tests the order of calls matters,
 * and a call with no particles just lets time pass.
 */
#include "ParticleAffectors/AffectorFixture.h"

#include "ParticleAffectors/SparkfieldScaleVelocityAffector.h"

namespace Sparkfield::Testing
{

namespace
{

using SteeringAffectorsTest = OneAffectorTest;

// The angle starts at 361 and grows by frequency * seconds, so the first step uses 361 + 2 * 0.5 =
// 362. Beyond a full turn it goes back to 0 and the excess is lost: after 7 the next angle is 2 *
// 0.25 = 0.5. The specialisation must have no effect, since at age 0 it would cancel the force.
TEST_F(SteeringAffectorsTest, SineForceFollowsItsAngleAndDropsWhatPassesAFullTurn)
{
    use("SineForce",
        "force_vector 0 4 0\n min_frequency 2\n max_frequency 2\n affect_specialisation special_ttl_increase");
    const std::pair<float, float> secondsAndAngle[] = {{0.5f, 362}, {0.5f, 1}, {1, 3}, {2, 7}, {0.25f, 0.5f}};
    for (const auto& [seconds, angle] : secondsAndAngle)
        EXPECT_THAT(affected(aged(0), seconds).direction, Near(0, 4 * seconds * std::sin(angle), 0)) << angle;

    use("SineForce", "force_vector 0 4 0\n force_application average");
    // Averaging leaves out both the sine and the step: ((2, 0, 0) + (0, 4, 0)) / 2 = (1, 2, 0).
    EXPECT_THAT(affected(at({0, 0, 0}, {2, 0, 0}), 0.1f).direction, Near(1, 2, 0));

    // A minimum above the maximum is the frequency at once.
    use("SineForce", "force_vector 0 4 0\n min_frequency 3");
    EXPECT_THAT(affected(aged(0), 0.5f).direction, Near(0, 2 * std::sin(362.5f), 0));
}

TEST_F(SteeringAffectorsTest, SineForceWithAnEmptyRangeDrawsNoRandomNumber)
{
    use("SineForce", "force_vector 0 4 0\n min_frequency 2\n max_frequency 2");
    engine.seed(3);
    const float first = Ogre::Math::UnitRandom();
    // Seeding again rewinds the engine, so the final draw equals the first one only if nothing was
    // drawn in between. Each 4 second step makes 8 radians and thus completes a period.
    engine.seed(3);
    for (int period = 0; period < 5; ++period)
        affect({}, 4);
    EXPECT_EQ(Ogre::Math::UnitRandom(), first);
}

TEST_F(SteeringAffectorsTest, SineForceDrawsAFrequencyForEachPeriodAndACloneKeepsTheRhythm)
{
    use("SineForce", "force_vector 10 0 0\n min_frequency 2\n max_frequency 5");
    const auto frequencyOfNextPeriod = [&]
    {
        // Even at the lowest frequency, 10 seconds make 20 radians, so the period ends and a new
        // frequency starts at angle 0. The next 0.1 seconds then give x = 10 * 0.1 * sin(0.1 *
        // frequency), which asin can undo because the angle stays below 0.5.
        affect({}, 10);
        return std::asin(affected(aged(0), 0.1f).direction.x) * 10;
    };
    const float frequencies[] = {frequencyOfNextPeriod(), frequencyOfNextPeriod()};
    EXPECT_THAT(frequencies, testing::Each(testing::AllOf(testing::Gt(2), testing::Lt(5))));
    EXPECT_GT(std::abs(frequencies[0] - frequencies[1]), 0.01f);

    // The clone has to be made before the original is destroyed. It goes on from the angle already
    // reached, so a further 0.1 seconds lead to 0.2 * frequency.
    technique()->addAffector(manager().cloneAffector(&affector()));
    technique()->destroyAffector(&affector());
    EXPECT_THAT(affected(aged(0), 0.1f).direction, Near(std::sin(0.2f * frequencies[1]), 0, 0));
}

// The pull is gravity times both masses divided by the distance, not by its square: 1 / 10 = 0.1,
// but 1 / 20 = 0.05. With masses 2 and 3 it is 6 / 10 = 0.6. At a distance of 0, or one so small
// that its square all but vanishes, there is no pull.
TEST_F(SteeringAffectorsTest, GravityFallsWithTheDistanceAndGrowsWithBothMasses)
{
    const struct
    {
        std::string settings;
        float x, mass, gain;
    } cases[] = {
        {"", 10, 1, -0.1f},
        {"", 20, 1, -0.05f},
        {"", 0, 1, 0},
        {"", 1e-21f, 1, 0},
        {"gravity -30", 10, 1, 3},
        {"mass_affector 2", 10, 3, -0.6f},
        {"position 15 0 0", 10, 1, 0.2f},
        {"affect_specialisation special_ttl_decrease", 10, 1, -0.075f},
    };
    for (const auto& [settings, x, mass, gain] : cases)
    {
        use("Gravity", settings);
        VisualParticle pulled = at({x, 0, 0}, {0, 1, 0}, 0.25f);
        pulled.mass = mass;
        EXPECT_THAT(affected(pulled, 1).direction, Near(gain, 1, 0)) << settings << " at " << x;
    }

    use("Gravity");
    system->setScaleVelocity(4);
    node->setPosition(20, 0, 0);
    update(0.1f);
    // The system's velocity scale counts too: 1 / 10 * 0.5 seconds * 4 = 0.2, towards the node at
    // x = 20.
    EXPECT_THAT(affected(at({10, 0, 0}), 0.5f).direction, Near(0.2f, 0, 0));
}

// Half a second turns by 0.5 radians. The position turns about the vortex at x = 5, so only the
// offset of 1 is rotated, while the direction turns as a plain vector.
TEST_F(SteeringAffectorsTest, VortexTurnsPositionDirectionAndOrientationOfWhatIsNotFrozen)
{
    use("Vortex", "position 5 0 0\n rotation_axis 0 1 0");
    const float c = std::cos(0.5f);
    const float s = std::sin(0.5f);
    VisualParticle whirled = at({6, 0, 0}, {0, 0, 2});
    const Ogre::Quaternion tilt(Ogre::Radian(1), Ogre::Vector3::UNIT_X);
    whirled.orientation = tilt;
    VisualParticle frozen = whirled;
    frozen.setFreezed(true);

    affect({&whirled, &frozen}, 0.5f);
    EXPECT_THAT(whirled.position, Near(5 + c, 0, -s));
    EXPECT_THAT(whirled.direction, Near(2 * s, 0, 2 * c));
    EXPECT_THAT(whirled.orientation, Near(Ogre::Quaternion(Ogre::Radian(0.5f), Ogre::Vector3::UNIT_Y) * tilt));
    EXPECT_THAT(frozen.position, Near(6, 0, 0));
    EXPECT_THAT(frozen.direction, Near(0, 0, 2));
}

// The pitch carries the axis from y to z. After 2 seconds the ramp has reached a speed of 2, so
// half a second turns by 1 radian.
TEST_F(SteeringAffectorsTest, VortexFollowsTheOrientationAndTheTimeOfItsSystem)
{
    use("Vortex", "rotation_axis 0 1 0\n" + ramp("rotation_speed", 0, 1));
    node->pitch(Ogre::Degree(90));
    update(1, 2);
    EXPECT_THAT(affected(at({1, 0, 0}), 0.5f).position, Near(std::cos(1.0f), std::sin(1.0f), 0));
}

// Jet scales its push by the current velocity, 2 + 2 * 1 * 0.5 = 3, and uses the original
// direction for a particle at rest. ScaleVelocity adds along the unit heading: a speed of 5 gains
// 10 * 0.5 and doubles. With stop_at_flip a change that would reverse the particle is skipped, but
// one that ends at exactly 0 is taken. Ramps are read at a quarter of the life, 8 * 0.25 = 2, or
// with since_start_system at 2 seconds, 16.
TEST_F(SteeringAffectorsTest, JetAndScaleVelocityChangeTheSpeedAlongTheHeading)
{
    const struct
    {
        std::string type, settings;
        Ogre::Vector3 before, after;
    } cases[] = {
        {"Jet", "", {2, 0, 0}, {3, 0, 0}},
        {"Jet", "acceleration -1", {2, 4, 0}, {1, 2, 0}},
        {"Jet", "", {0, 0, 0}, {0, 0, 0.5f}},
        {"Jet", ramp("acceleration", 0, 8), {2, 0, 0}, {4, 0, 0}},
        {"ScaleVelocity", "velocity_scale 10", {3, -4, 0}, {6, -8, 0}},
        {"ScaleVelocity", "velocity_scale 10", {0, 0, 0}, {0, 0, 0}},
        {"ScaleVelocity", "velocity_scale -8", {2, 0, 0}, {-2, 0, 0}},
        {"ScaleVelocity", "velocity_scale -8\n stop_at_flip true", {0, -2, 0}, {0, -2, 0}},
        {"ScaleVelocity", "velocity_scale -8\n stop_at_flip true", {4, 0, 0}, {0, 0, 0}},
        {"ScaleVelocity", ramp("velocity_scale", 0, 8), {2, 0, 0}, {3, 0, 0}},
        {"ScaleVelocity", ramp("velocity_scale", 0, 8) + "since_start_system true", {2, 0, 0}, {10, 0, 0}},
    };
    for (const auto& [type, settings, before, after] : cases)
    {
        use(type, settings);
        update(2);
        VisualParticle driven = at({0, 0, 0}, before, 0.25f);
        driven.originalDirection = {0, 0, 1};
        EXPECT_THAT(affected(driven, 0.5f).direction, Near(after)) << type << ": " << settings;
    }
}

// Slowing down gives 2e15 - 0.5e15 = 1.5e15, while the change that would reach 2.5e15 is dropped.
TEST_F(SteeringAffectorsTest, ScaleVelocitySlowsAParticlePastTheWorldsLimitButSpeedsItNoFurther)
{
    for (const auto& [settings, speed] : {std::pair{"velocity_scale -1e15", 1.5e15f}, {"velocity_scale 1e15", 2e15f}})
    {
        use("ScaleVelocity", settings);
        const VisualParticle driven = affected(at({0, 0, 0}, {2e15f, 0, 0}), 0.5f);
        EXPECT_FLOAT_EQ(driven.direction.x, speed) << settings;
    }
}

// Without the request the scale of 5 stays, 1 + 5 = 6; with it the scale falls back to 1, and 1 +
// 1 = 2.
TEST_F(SteeringAffectorsTest, ScaleVelocityIsResetOnlyOnRequest)
{
    use("ScaleVelocity", "velocity_scale 5");
    affector<ScaleVelocityAffector>().resetDynScaleVelocity(false);
    EXPECT_THAT(affected(at({0, 0, 0}, {1, 0, 0}), 1).direction, Near(6, 0, 0));
    affector<ScaleVelocityAffector>().resetDynScaleVelocity(true);
    EXPECT_THAT(affected(at({0, 0, 0}, {1, 0, 0}), 1).direction, Near(2, 0, 0));
}

// The first frame has no earlier mean and steers to the affector's position: (0 - 2, 10) * 0.1 =
// (-0.2, 1). It leaves a mean of x = 1, so the next particle gets (1 - 4) * 0.5 = -1.5. A frame
// without particles leaves no mean, and the position serves again.
TEST_F(SteeringAffectorsTest, FlockCenteringSteersToTheMeanOfThePreviousFrameOrElseToItself)
{
    use("FlockCentering", "position 0 10 0");
    VisualParticle left = at({0, 0, 0});
    VisualParticle right = at({2, 0, 0});
    affect({&left, &right}, 0.1f);
    EXPECT_THAT(right.direction, Near(-0.2f, 1, 0));

    EXPECT_THAT(affected(at({4, 0, 0}), 0.5f).direction, Near(-1.5f, 0, 0));
    affect({}, 0.1f);
    EXPECT_THAT(affected(at({0, 0, 0}), 0.5f).direction, Near(0, 5, 0));
}

TEST_F(SteeringAffectorsTest, RandomiserAddsOneDrawForEachAxis)
{
    const std::string reach = "max_deviation_x 1\n max_deviation_y 10\n max_deviation_z 100\n";
    const auto nextOffset = [&]
    {
        engine.seed(7);
        // The affector draws z, then y, then x. Separate statements fix that order here, which the
        // arguments of a single constructor call would not.
        const float z = Ogre::Math::RangeRandom(-100, 100);
        const float y = Ogre::Math::RangeRandom(-10, 10);
        const float x = Ogre::Math::RangeRandom(-1, 1);
        engine.seed(7);
        return Ogre::Vector3(x, y, z);
    };
    VisualParticle frozen = at({0, 0, 0});
    frozen.setFreezed(true);

    use("Randomiser", reach);
    affector()._notifyRescaled({2, 3, 4});
    const Ogre::Vector3 offset = nextOffset();
    EXPECT_THAT(affected(frozen, 0.1f).direction, Near(offset));

    use("Randomiser", reach + "use_direction false");
    affector()._notifyRescaled({2, 3, 4});
    VisualParticle loose = at({0, 0, 0});
    // Called only to reseed the engine; the offset it returns is the one already held.
    nextOffset();
    // The frozen particle comes first but must use up no draws, or the loose one would get a
    // different offset. Positions are scaled with the system, whereas the direction above was not.
    affect({&frozen, &loose}, 0.1f);
    EXPECT_THAT(frozen.position, Near(0, 0, 0));
    EXPECT_THAT(loose.position, Near(offset * Ogre::Vector3(2, 3, 4)));
    EXPECT_THAT(loose.direction, Near(0, 0, 0));
}

} // namespace

} // namespace Sparkfield::Testing
