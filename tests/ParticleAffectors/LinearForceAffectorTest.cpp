/*
 * Steps LinearForce by hand on single particles and compares the resulting direction, then
 * compiles faulty scripts and checks what is reported and what is kept. The fixture's
 * playTechnique takes script text, and the tests fetch the affector under test as number 0 of the
 * technique. _preProcessParticles gets the time step first, then _affect or the block pass gets
 * the same step.
 */
#include "support/Fixture.h"
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{"affector LinearForce",
                         {
                             {"force_vector 0 -10 0\n force_application average"},
                             {"force_aff_vector 1 2 3", "force_vector 1 2 3"},
                             {"force_aff_application average", "force_application average"},
                             {"force_application average\n force_application add", ""},
                         }};

using LinearForceAffectorTest = EffectTest;

// The force of (0, 4, 0) adds 4 * 0.5 = 2 in y. special_ttl_increase scales that by the time
// fraction, 2 * 0.25 = 0.5, and special_ttl_decrease by the remainder, 2 * 0.75 = 1.5. Averaging
// gives (direction + force) / 2 = (1, 2, 0) and heeds neither the step nor the specialisation. The
// mass of 10 must not show in the results.
TEST_F(LinearForceAffectorTest, PushesAQuarterOldParticleForHalfASecond)
{
    const std::pair<std::string, Ogre::Vector3> cases[] = {
        {"", {2, 2, 0}},
        {"affect_specialisation special_ttl_increase", {2, 0.5f, 0}},
        {"affect_specialisation special_ttl_decrease", {2, 1.5f, 0}},
        {"affect_specialisation special_ttl_increase\n force_application average", {1, 2, 0}},
        {"force_application average\n force_vector 0 8 0", {1, 4, 0}},
    };
    for (const auto& [settings, expected] : cases)
    {
        // The row's settings come after the common force_vector, so in the last row 0 8 0 replaces
        // 0 4 0 and averages to 8 / 2 = 4.
        playTechnique("affector LinearForce {\n force_vector 0 4 0\n" + settings + "\n}");
        VisualParticle pushed;
        pushed.direction = {2, 0, 0};
        pushed.mass = 10;
        pushed.timeFraction = 0.25f;

        ParticleAffector* force = technique()->getAffector(0);
        force->_preProcessParticles(technique(), 0.5f);
        force->_affect(technique(), &pushed, 0.5f);
        EXPECT_THAT(pushed.direction, Near(expected)) << settings;
    }
}

// A push is taken whole or not at all. In the third row x would come back, but z would reach 6e14
// + 5e14 = 1.1e15, so x stays as well. A component already past the limit does not bar a push that
// leaves it unchanged, as y shows in the last row.
TEST_F(LinearForceAffectorTest, PullsBackFromPastTheWorldsLimitButNeverFurtherInABlockAsAlone)
{
    playTechnique("affector LinearForce {\n force_vector -2e14 0 1e15\n}");
    ParticleAffector* force = technique()->getAffector(0);
    force->_preProcessParticles(technique(), 0.5f);
    const Ogre::Vector3 push(-1e14f, 0, 5e14f);
    const std::pair<Ogre::Vector3, bool> cases[] = {
        {{2e15f, 0, 0}, true},      // Comes back in x.
        {{-2e15f, 0, 0}, false},    // Would run further in x.
        {{2e15f, 0, 6e14f}, false}, // Would pass the limit in z.
        {{0, 3e38f, 0}, true},      // Stays where it is in y.
    };
    for (const auto& [before, taken] : cases)
    {
        VisualParticle alone;
        alone.direction = before;
        force->_affect(technique(), &alone, 0.5f);
        VisualParticle inBlock;
        inBlock.direction = before;
        VisualParticle* const block[] = {&inBlock};
        // The block pass is a second route to the same result, so it starts from the same
        // direction and must refuse the same pushes.
        force->_getBlockPass().run(*force, technique(), ParticleBlock(block), 0.5f);

        const Ogre::Vector3 expected = taken ? before + push : before;
        EXPECT_EQ(alone.direction, expected) << before;
        EXPECT_EQ(inBlock.direction, expected) << before;
    }
}

TEST_F(LinearForceAffectorTest, AnUnknownWordOrKeywordIsReportedAndChangesNothing)
{
    const std::pair<std::string, std::string> cases[] = {
        {"affector LinearForce {\n force_application average\n force_application sum\n}",
         "sum is not a valid force_application"},
        {"affector SineForce {\n force_aff_application average\n force_aff_application sum\n}",
         "sum is not a valid force_aff_application"},
        {"affector Colour {\n colour_operation multiply\n colour_operation add\n}",
         "add is not a valid colour_operation"},
        {"affector FlockCentering {\n radius 3\n}", "token \"radius\" is not recognized"},
    };
    for (const auto& [line, message] : cases)
    {
        const std::vector<ScriptError> errors = compile(inTechnique(line));
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].message, "SF Compiler: " + message);
        const std::string written = manager().writeScript(manager().getParticleSystemTemplate("Test"));
        // The word add is valid for force_application but not for colour_operation, so a shared
        // word list would show up here. The valid value set before the faulty one has to survive.
        EXPECT_THAT(written, testing::Not(testing::ContainsRegex("add|sum|radius"))) << line;
        EXPECT_THAT(written, testing::ContainsRegex("average|multiply|FlockCentering")) << line;
    }
}

// The exception has to leave compile itself instead of joining the returned errors.
TEST_F(LinearForceAffectorTest, TheFactoryOfItsBaseRefusesToCreate)
{
    try
    {
        compile(inTechnique("affector Dummy01 {\n}"));
        FAIL();
    }
    catch (const Ogre::UnimplementedException& exception)
    {
        EXPECT_EQ(exception.getDescription(), "SF: BaseForceAffectorFactory is a dummy factory.");
        EXPECT_EQ(exception.getSource(), "BaseForceAffectorFactory::createAffector");
    }
}

} // namespace

} // namespace Sparkfield::Testing
