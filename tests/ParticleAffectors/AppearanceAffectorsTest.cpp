/*
 * Checks the affectors that change how a particle looks: its size, colour and orientation, and the
 * rotation and image of its texture. Tables pair settings with the values worked out for them.
 * Some cases are played through an emitter for a number of frames, which covers emission and
 * ageing; others pass a particle of a chosen age through the affector once, which allows ages that
 * play would hardly reach. The expected values hold for the given number and length of updates, so
 * changing those changes the results.
 */
#include "ParticleAffectors/AffectorFixture.h"
#include "Script/ScriptFixture.h"

#include "ParticleAffectors/SparkfieldGeometryRotator.h"
#include "ParticleAffectors/SparkfieldScaleAffector.h"
#include "SparkfieldMath.h"

#include <cmath>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

using AppearanceAffectorsTest = OneAffectorTest;

Ogre::Vector3 sizeOf(const VisualParticle& particle)
{
    return {particle.width, particle.height, particle.depth};
}

TEST_F(AppearanceAffectorsTest, ScaleGrowsTheDimensionsThatAreSet)
{
    // The growth is the value times the 0.5 s of the frame times the system's scale on that axis:
    // xyz_scale 4 gives 1 + 4 * 0.5 * (1, 2, 3) = (3, 5, 7), and x_scale is ignored beside it.
    // special_ttl_increase also multiplies by the age of 0.25, but leaves the scales of single
    // axes alone. With -1, height and depth would come to 0 and -0.5, so they keep their 1.
    const std::pair<std::string, Ogre::Vector3> cases[] = {
        {"", {1, 1, 1}},
        {"xyz_scale 4\n x_scale 100", {3, 5, 7}},
        {"xyz_scale 4\n affect_specialisation special_ttl_increase", {1.5f, 2, 2.5f}},
        {"x_scale 4\n z_scale 2\n affect_specialisation special_ttl_increase", {3, 1, 4}},
        {"xyz_scale -1", {0.5f, 1, 1}},
        {ramp("y_scale", 0, 8), {1, 3, 1}},
        {ramp("y_scale", 0, 8) + "since_start_system true", {1, 17, 1}},
    };
    for (const auto& [settings, expected] : cases)
    {
        use("Scale", settings);
        system->setScale({1, 2, 3});
        // Two seconds on the system's clock set since_start_system apart from the age: the ramp
        // reads 8 * 0.25 = 2 by age but 8 * 2 = 16 by the clock, hence heights of 3 and 17.
        update(2);
        const VisualParticle scaled = affected(aged(0.25f), 0.5f);
        EXPECT_THAT(sizeOf(scaled), Near(expected)) << settings;
        EXPECT_TRUE(scaled.ownDimensions);
    }
}

TEST_F(AppearanceAffectorsTest, ResettingAScaleDecidesWhetherItTakesPart)
{
    use("Scale", "xyz_scale 9\n x_scale 4\n z_scale 7");
    auto& scale = affector<ScaleAffector>();
    // True puts the default of 1 back and takes the scale out; false keeps the value and brings
    // the scale in. So x grows by its 4 to 5, y by the default 1 to 2, and z stays at 1.
    scale.resetDynScaleXYZ(true);
    scale.resetDynScaleX(false);
    scale.resetDynScaleY(false);
    scale.resetDynScaleZ(true);
    EXPECT_THAT(sizeOf(affected(aged(0), 1)), Near(5, 2, 1));
    EXPECT_EQ(scale.getDynScaleZ()->getValue(), 1);
}

TEST_F(AppearanceAffectorsTest, Scale2MultipliesTheSizeAtEmission)
{
    // The entries are out of order and have to be sorted by age. Before the first, the line
    // through the first two is carried back, so age 0 has the factor 1 - 0.5 * 4 = -1 and the
    // width -10; after the last, its 5 is held.
    use("Scale2", "time_scale 0.75 2\n time_scale 0.5 1\n time_scale 0.875 5");
    // At 0.25 the factor is 0, which leaves the size alone.
    const std::pair<float, float> ageAndWidth[] = {{0, -10},     {0.25f, 1},    {0.375f, 5},
                                                   {0.625f, 15}, {0.8125f, 35}, {1, 50}};
    for (const auto& [age, width] : ageAndWidth)
    {
        VisualParticle scaled = aged(age);
        // Differs from the current width of 1, so the results show which of the two the factor is
        // applied to.
        scaled.originalWidth = 10;
        EXPECT_FLOAT_EQ(affected(scaled, 0.1f).width, width) << age;
    }

    use("Scale2", "time_scale 0.5 3", burst(1, "particle_width 1\n particle_height 2\n particle_depth 3"));
    // A single entry holds at every age. After three frames the factor is still 3 and not 3 * 3 *
    // 3 = 27, since it does not build on the frame before.
    update(0.1f, 3);
    EXPECT_THAT(sizeOf(particle()), Near(3, 6, 9));

    use("Scale2");
    EXPECT_FALSE(affected(aged(0), 0.1f).ownDimensions);
}

TEST_F(AppearanceAffectorsTest, ColourFollowsTheAge)
{
    const std::string fade = "time_colour 0.25 1 0 0\n time_colour 0.75 0 0 1 0\n";
    const struct
    {
        std::string settings;
        int frames;
        Ogre::ColourValue colour;
    } cases[] = {
        {"", 3, Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1)},
        {fade, 1, Ogre::ColourValue(1.5f, 0, -0.5f, 1.5f)},
        {fade, 5, Ogre::ColourValue(0.5f, 0, 0.5f, 0.5f)},
        {fade, 8, Ogre::ColourValue(0, 0, 1, 0)},
        {fade + "colour_operation multiply", 5, Ogre::ColourValue(0.25f, 0, 0.25f, 0.5f)},
    };
    for (const auto& [settings, frames, colour] : cases)
    {
        // The particle appears in the first frame at age 0 and gains about 1/8 in each later one,
        // so 5 frames mean age 0.5, half way between the entries. At age 0 the first step is
        // carried back by half its length, which makes red 1.5 and blue -0.5.
        use("Colour", settings, burst(1, "colour 0.5 0.5 0.5 1\n time_to_live 8.001"));
        update(1, frames);
        EXPECT_THAT(particle().colour, Near(colour)) << settings << " after " << frames;
    }
}

TEST_F(AppearanceAffectorsTest, ColoursAreHeldWithinTheWorldsLimit)
{
    constexpr float LIMIT = WORLD_LIMIT;
    const auto all = [](float value) { return Ogre::ColourValue(value, value, value, value); };
    // In the first row the entries are held to the limit before they are blended, so at 0.75 the
    // colour is -LIMIT + 0.75 * 2 * LIMIT = 0.5 * LIMIT and not the limit itself.
    const struct
    {
        std::string settings;
        float age;
        Ogre::ColourValue expected;
        // So large that it would show if it were kept where the table should replace it. In the
        // last two rows the blend is about -7.1e44: times 1e-30 that is -7.1e14, which fits, and
        // times 0 it has to be 0, whereas infinity times 0 is not a number.
        Ogre::ColourValue emitted = Ogre::ColourValue(3e38f, 3e38f, 3e38f, 3e38f);
    } cases[] = {
        // Between the largest floats, the blend itself would overflow.
        {"time_colour 0 -inf -inf -inf -inf\n time_colour 1 inf inf inf inf", 0.75f, all(0.5f * LIMIT)},
        // Carried back 5,000 times the length of the first step.
        {"time_colour 0.5 0 0 0 0\n time_colour 0.5001 1e15 1e15 1e15 1e15", 0, all(-LIMIT)},
        {"colour_operation multiply\n time_colour 0 3e38 3e38 3e38 3e38", 0.5f, all(LIMIT)},
        // A life lengthened past its length has an age below 0, here before a step of the smallest length. What the
        // step leaves as it is stays so.
        {"time_colour 0 1 1 1 1\n time_colour 1e-45 0 1 0 1", -1, Ogre::ColourValue(LIMIT, 1, LIMIT, 1)},
        {"colour_operation multiply\n time_colour 0 1 1 1 1\n time_colour 1e-45 0 1 0 1", -1, all(LIMIT)},
        {"time_colour -1e-45 1 1 1 1\n time_colour 0 0 0 0 0", -1, all(LIMIT)},
        {"time_colour 0 0 0 0 0\n time_colour 1 1 -1 1 0", -1e20f, Ogre::ColourValue(-LIMIT, LIMIT, -LIMIT, 0)},
        // The age is minus infinity, and the first step is longer than the largest float.
        {"time_colour -3e38 0 0 0 0\n time_colour 3e38 1 1 1 1", -3e38f, all(-LIMIT)},
        // A multiplied colour is held after the product, not before it: carried back, the blend here is -2e15, and
        // the product is within the limit.
        {"colour_operation multiply\n time_colour 0.5 0 0 0 1\n time_colour 0.6 4e14 0 0 1", 0,
         Ogre::ColourValue(-8e14f, 0, 0, 1), Ogre::ColourValue(0.4f, 0.4f, 0.4f, 1)},
        // The same where the blend overflows a float: -1 over the smallest float, times 1e-30.
        {"colour_operation multiply\n time_colour 0 0 0 0 0\n time_colour 1e-45 1 1 1 1", -1,
         all(float(-1 / double(1e-45f) * double(1e-30f))), all(1e-30f)},
        {"colour_operation multiply\n time_colour 0 0 0 0 0\n time_colour 1e-45 1 1 1 1", -1, all(0), all(0)},
    };
    for (const auto& [settings, age, expected, emitted] : cases)
    {
        use("Colour", settings);
        VisualParticle subject = aged(age);
        subject.originalColour = emitted;
        const Ogre::ColourValue colour = affected(subject, 0.1f).colour;
        // The tolerance is a share of the expected value, so an expected 0 has to be met exactly.
        // A result that is not a number fails as well.
        for (std::size_t component = 0; component < 4; ++component)
            EXPECT_NEAR(colour[component], expected[component], 1e-6f * std::abs(expected[component]))
                << settings << " at " << age << ", component " << component;
    }
}

TEST_F(AppearanceAffectorsTest, AMultipliedColourWithinTheWorldsLimitIsTheBlendTimesTheEmittedColour)
{
    use("Colour", "time_colour 0.5 0 0 0 1\n time_colour 0.6 4e14 0 0 1\n colour_operation multiply",
        section("emitter Point", "colour 0.4 0.4 0.4 1"));
    update(0);
    update(0.1f);
    // The value below holds at age 0, where the blend is -0.5 / 0.1 * 4e14 = -2e15 and its product
    // with 0.4 is -8e14, so the one particle has to be new.
    ASSERT_THAT(particles(), testing::SizeIs(1));
    EXPECT_NEAR(particle().colour.r, -8e14f, 1e-6f * 8e14f);
    EXPECT_EQ(particle().colour.a, 1);
}

TEST_F(AppearanceAffectorsTest, AFaultyLineOfAnAgeTableAddsNoEntry)
{
    using Compiler = Ogre::ScriptCompiler;
    // The long spellings of the keywords are reported under the short ones, as the last row of
    // each type shows.
    const struct
    {
        std::string type, line;
        unsigned code;
        std::string message;
    } cases[] = {
        {"Scale2", "time_scale 0.5", Compiler::CE_INVALIDPARAMETERS, "0.5 is not a valid Vector2"},
        {"Scale2", "time_scale 0.5 big", Compiler::CE_INVALIDPARAMETERS, "big is not a valid Vector2"},
        {"Scale2", "scale2_aff_time_scale 1 2 3", Compiler::CE_FEWERPARAMETERSEXPECTED, ": time_scale must have"},
        {"Colour", "time_colour soon 1 0 0", Compiler::CE_INVALIDPARAMETERS, "soon is not a valid Real"},
        {"Colour", "colour_aff_time_colour 1 0 0", Compiler::CE_FEWERPARAMETERSEXPECTED,
         ": time_colour must have between"},
    };
    for (const auto& [type, line, code, message] : cases)
    {
        SCOPED_TRACE(line);
        const std::vector<ScriptError> errors = compile(inTechnique(section("affector " + type, line)));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, code);
        EXPECT_THAT(errors[0].message, testing::HasSubstr(message));
        // Both time_scale and time_colour contain the searched text, so one check serves both
        // types. The template exists despite the error.
        EXPECT_THAT(manager().writeScript(manager().getParticleSystemTemplate("Test")),
                    testing::Not(testing::HasSubstr("time_")));
    }
}

TEST_F(AppearanceAffectorsTest, GeometryRotatorTurnsTheEmittersOrientationAboutASharedAxis)
{
    const Ogre::Quaternion emitted(0.6f, 0.8f, 0, 0);
    const std::pair<std::string, float> cases[] = {
        {"", 20},
        {ramp("rotation_speed", 1, 4), 3},
        {ramp("rotation_speed", 1, 4) + "use_own_rotation true", 2},
    };
    for (const auto& [settings, angle] : cases)
    {
        use("GeometryRotator", "rotation_axis 0 1 0\n" + settings,
            burst(1, "time_to_live 4\n orientation 0.6 0.8 0 0"));
        // Two frames of 1 s turn the particle, the first one at emission, so the default speed of
        // 10 gives 20 radians. On the ramp the speed is 1 and then, at age 0.25, 2, which makes 3;
        // a particle with its own rotation keeps the 1 it was emitted with and reaches 2.
        update(1, 2);
        EXPECT_THAT(particle().orientation,
                    Near(Ogre::Quaternion(Ogre::Radian(angle), Ogre::Vector3::UNIT_Y) * emitted))
            << settings;
    }
}

TEST_F(AppearanceAffectorsTest, ARotationBringsAnOrientationPastTheWorldsLimitBackButNeverFurther)
{
    // An axis shorter than 1 shrinks what it turns, and a longer one stretches it. The square length is 1e16 at first,
    // or else past the largest float.
    VisualParticle subject = aged(0);
    // The turn is by 2 radians, so its square length is cos²(1) + sin²(1) * axis². For the axis of
    // 0.5 that is about 0.47, which shrinks the orientation and is taken; for the axis of 2 it is
    // about 3.12, so the orientation stays as it was.
    const std::tuple<std::string, std::string, Ogre::Vector3, float, bool> cases[] = {
        {"GeometryRotator", "rotation_axis 0 0.5 0\n rotation_speed 1", {0, 0.5f, 0}, 1e8f, true},
        {"GeometryRotator", "rotation_axis 0 2 0\n rotation_speed 1", {0, 2, 0}, 1e8f, false},
        {"GeometryRotator", "rotation_axis 0 3e38 0\n rotation_speed 1", {0, 3e38f, 0}, 1e8f, false}, // Overflows.
        {"GeometryRotator", "rotation_axis 0 2 0\n rotation_speed 1", {0, 2, 0}, 3e38f, false},       // Overflows.
        {"Vortex", "rotation_axis 0 0.5 0\n rotation_speed 1", {0, 0.5f, 0}, 1e8f, true},
        {"Vortex", "rotation_axis 0 2 0\n rotation_speed 1", {0, 2, 0}, 1e8f, false},
        {"Vortex", "rotation_axis 0 2 0\n rotation_speed 1", {0, 2, 0}, 3e38f, false},
    };
    for (const auto& [type, settings, axis, w, taken] : cases)
    {
        use(type, settings);
        subject.orientation = Ogre::Quaternion(w, 0, 0, 0);
        const Ogre::Quaternion turned = affected(subject, 2).orientation;
        const Ogre::Quaternion expected =
            taken ? Ogre::Quaternion(Ogre::Radian(2), axis) * subject.orientation : subject.orientation;
        EXPECT_EQ(turned, expected) << type << " with " << settings << " from " << w;
    }
}

TEST_F(AppearanceAffectorsTest, GeometryRotatorWithoutAnAxisTumblesEachParticleItsOwnWay)
{
    use("GeometryRotator", "rotation_axis 0 1 0\n rotation_speed 3", burst(20));
    // Puts the speed back to its default of 10 too, which is why no keyword of the rotator is
    // written and why 0.1 s makes a turn of 1 radian below.
    affector<GeometryRotator>().resetRotationAxis();
    EXPECT_THAT(manager().writeScript(system), testing::Not(testing::HasSubstr("rotation_")));
    update(0);
    EXPECT_THAT(particle(0).orientation, testing::Not(Near(particle(1).orientation)));
    EXPECT_THAT(particle(0).rotationAxis, testing::Not(Near(particle(1).rotationAxis)));
    for (const VisualParticle* each : particles())
    {
        EXPECT_NEAR(each->orientation.Dot(each->orientation), 1, 1e-4f);
        EXPECT_NEAR(each->rotationAxis.length(), 1, 1e-4f);
        // The components of a random axis are not negative, so the axes point into one eighth of
        // the space.
        EXPECT_GE(std::min({each->rotationAxis.x, each->rotationAxis.y, each->rotationAxis.z}), 0);
    }

    const Ogre::Quaternion before = particle().orientation;
    update(0.1f);
    EXPECT_THAT(particle().orientation, Near(Ogre::Quaternion(Ogre::Radian(1), particle().rotationAxis) * before));
}

TEST_F(AppearanceAffectorsTest, TextureRotatorSpinsForTwoSeconds)
{
    // A frame takes off at most one full turn, and only above it: 10 becomes 10 - 2π, then 20 -
    // 4π, which is still more than a turn. Negative angles are left as they are, hence -20.
    const std::pair<std::string, float> cases[] = {
        {"", 20 - 2 * Ogre::Math::TWO_PI},
        {"rotation_speed -10", -20},
        {"rotation 1\n rotation_speed 3", 7 - Ogre::Math::TWO_PI},
        {ramp("rotation_speed", 1, 4), 3},
        {ramp("rotation_speed", 1, 4) + "use_own_rotation true", 2},
        {ramp("rotation", 0, 3) + "rotation_speed 0", 3},
    };
    for (const auto& [settings, angle] : cases)
    {
        use("TextureRotator", settings, burst(1, "time_to_live 4"));
        update(1, 2);
        EXPECT_NEAR(particle().zRotation, angle, 1e-4f) << settings;
    }
}

TEST_F(AppearanceAffectorsTest, TextureRotatorTellsTheRendererAtEmissionAndInEveryFrame)
{
    struct CountingRenderer : PlainRenderer
    {
        void _notifyParticleZRotated() override { ++notices; }
        int notices = 0;
    };

    use("TextureRotator", "", burst(1));
    auto* renderer = new CountingRenderer;
    // Swapped in before the first frame, so that the notice at emission is counted: one for that
    // and one for each of the two frames.
    technique()->setRenderer(renderer);
    update(0.1f, 2);
    EXPECT_EQ(renderer->notices, 3);
}

TEST_F(AppearanceAffectorsTest, TextureAnimatorStepsThroughItsRange)
{
    const auto range = [](int start, int end)
    { return "texture_coords_start " + std::to_string(start) + "\n texture_coords_end " + std::to_string(end) + "\n"; };
    const std::string upDown = "texture_animation_type up_down\n";
    // Without a time_step the life of 8.5 s is shared out: four images get 2.125 s each, and
    // up_down over 0 to 2 has the five stages 0, 1, 2, 1, 0 of 1.7 s. With a time_step, a frame
    // moves on by one image at most, even at 0.1. At 1.5 the index changes once more than that
    // time has built up, and the rest is carried over, so exactly 3 s still shows 2.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {range(1, 4), {1, 1, 2, 2, 3, 3, 4, 4}},
        {range(0, 2) + upDown, {0, 1, 1, 2, 2, 1, 0, 0}},
        {range(3, 9) + "texture_animation_type random", {3, 3, 3, 3, 3, 3, 3, 3}},
        {range(1, 3) + "time_step 0", {2, 3, 1, 2}},
        {range(1, 9) + "time_step 0.1", {2, 3, 4}},
        {range(1, 9) + "time_step 1.5", {1, 2, 2, 3, 4, 4}},
        {range(1, 3) + upDown + "time_step 0", {2, 3, 2, 1, 2}},
        {range(2, 2) + upDown + "time_step 0", {2, 2, 2}},
        {range(3, 0) + upDown + "time_step 0", {2, 3, 2, 3}},
        {range(3, 2), {3, 3, 3}},
    };
    for (const auto& [settings, expected] : cases)
    {
        use("TextureAnimator", "texture_start_random false\n" + settings,
            burst(1, "time_to_live 8.5\n texture_coords 7"));
        std::vector<int> indices;
        while (indices.size() < expected.size())
        {
            update(1);
            indices.push_back(particle().textureCoordinateIndex);
        }
        EXPECT_EQ(indices, expected) << settings;
        // The range from 3 to 2 has 2 - 3 + 1 = 0 images, and a life divided by that would be
        // infinite.
        EXPECT_TRUE(std::isfinite(particle().textureAnimationTimeStep)) << settings;
    }

    // A particle that was emitted while the animator was off can lie outside a backward range.
    use("TextureAnimator", range(3, 0) + upDown + "time_step 0");
    EXPECT_EQ(affected(aged(0), 1).textureCoordinateIndex, 0);
}

TEST_F(AppearanceAffectorsTest, TextureAnimatorDrawsFromItsWholeRangeAndNothingElse)
{
    // The second range ends at 65535, the largest number of 16 bits, so a draw one past the end
    // would wrap round in such a type.
    for (const int start : {2, 65532})
    {
        const std::string range =
            "texture_coords_start " + std::to_string(start) + "\n texture_coords_end " + std::to_string(start + 3);
        // The first mode draws at emission. The second starts at a fixed image but draws anew in
        // each frame, so a single update is enough for both.
        for (const std::string mode : {"", "texture_start_random false\n texture_animation_type random\n time_step 0"})
        {
            use("TextureAnimator", range + "\n" + mode, "visual_particle_quota 5000\n" + burst(5000));
            update(0.01f);
            std::set<int> drawn;
            for (const VisualParticle* each : particles())
                drawn.insert(each->textureCoordinateIndex - start);
            EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3)) << mode;
        }
    }
}

} // namespace

} // namespace Sparkfield::Testing
