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

TEST_F(LinearForceAffectorTest, AnUnknownWordOrKeywordIsReportedAndChangesNothing)
{
    const std::string lines[] = {
        "affector LinearForce {\n force_application average\n force_application sum\n}",
        "affector SineForce {\n force_aff_application average\n force_aff_application sum\n}",
        "affector Colour {\n colour_operation multiply\n colour_operation add\n}",
        "affector FlockCentering {\n radius 3\n}",
    };
    for (const std::string& line : lines)
    {
        const std::vector<ScriptError> errors = compile(inTechnique(line));
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].code, Ogre::ScriptCompiler::CE_UNEXPECTEDTOKEN);
        const std::string written = manager().writeScript(manager().getParticleSystemTemplate("Test"));
        EXPECT_THAT(written, testing::Not(testing::ContainsRegex("add|sum|radius"))) << line;
        EXPECT_THAT(written, testing::ContainsRegex("average|multiply|FlockCentering")) << line;
    }
}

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
