/*
 * Pins how a circle emitter finds its points, with a fixed step and with chosen random numbers,
 * and which errors its script values raise. The tests play an emitter through the fixture and
 * force emissions, so no frame has to pass. One of them also places a particle by a copy that
 * belongs to no technique.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

#include "ParticleEmitters/SparkfieldCircleEmitter.h"

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{"emitter Circle",
                         {
                             {"radius 3\n step 2\n circle_em_angle 1.5\n emit_random false\n normal 1 0 0"},
                             {"circle_em_radius 3\n circle_em_step 2\n circle_em_random false\n circle_em_normal 1 0 0",
                              "radius 3\n step 2\n emit_random false\n normal 1 0 0"},
                             {"radius 100\n step 0.1\n circle_em_angle 0\n emit_random true\n normal 0 0 0", ""},
                             {"normal 1 2 3 four", "normal 1 2 3"},
                             {"angle 5"},
                         }};

using CircleEmitterTest = EmitterFixture;

// The point at this angle on a circle of the default radius, 100, about the y axis.
Ogre::Vector3 at(float angle)
{
    return {100 * std::cos(angle), 0, 100 * std::sin(angle)};
}

TEST_F(CircleEmitterTest, StepsRoundFromItsStartAngleAtEveryStart)
{
    playEmitter("Circle", "emit_random false\n step 2\n circle_em_angle 0.5");
    // The step is added before a particle is placed: 0.5 + 2 = 2.5 is the first angle.
    EXPECT_THAT(force(4), AreNear({at(2.5f), at(4.5f), at(6.5f), at(8.5f)}));

    system->stop();
    system->start();
    EXPECT_THAT(force(1), AreNear({at(2.5f)}));
}

TEST_F(CircleEmitterTest, IsScaledBeforeItsOwnTurnInASystemAndAfterItOutside)
{
    auto& circle = playEmitter<CircleEmitter>("Circle", "normal 1 0 0\n radius 1");
    circle._notifyRescaled({2, 3, 4});
    draw({0});
    // Angle 0 is (1, 0, 0). In a system it is scaled to (2, 0, 0) and then turned to the normal,
    // (0, -2, 0); outside it is turned to (0, -1, 0) first, so the y scale of 3 applies.
    EXPECT_THAT(force(1), AreNear({{0, -2, 0}}));

    CircleEmitter alone = circle;
    alone.setParentTechnique(nullptr);
    VisualParticle placed;
    alone._initParticlePosition(&placed);
    EXPECT_THAT(placed.position, Near(0, -3, 0));
}

TEST_F(CircleEmitterTest, ABadNormalOrRadiusGivesOneErrorNamingAValue)
{
    const auto errorsOf = [this](const std::string& line) { return compile(inTechnique(section("Circle", line))); };
    const auto message = [](const std::string& text) { return testing::Field(&ScriptError::message, text); };
    // With a value missing the message names the first one, otherwise the one that can't be read.
    EXPECT_THAT(errorsOf("normal 1 2"), testing::ElementsAre(message("SF Compiler: 1 is not a valid Vector3")));
    EXPECT_THAT(errorsOf("normal 1 nan 3"), testing::ElementsAre(message("SF Compiler: nan is not a valid Vector3")));
    EXPECT_THAT(errorsOf("radius x"), testing::ElementsAre(message("SF Compiler: x is not a valid Real")));
}

} // namespace

} // namespace Sparkfield::Testing
