/*
 * Plays a technique with one particle and a light renderer, then reads the OGRE light found in the
 * scene. Settings pass from script to renderer and during updates to the light, so a test updates
 * before it looks. The flash tests turn the light's visibility over a run of equal updates into a
 * string, and one test puts in a renderer of its own whose light disappears during preparation.
 */
#include "ParticleRenderers/SparkfieldLightRenderer.h"

#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include <OgreSceneManager.h>

#include <utility>

namespace Sparkfield::Testing
{
namespace
{

// The last row holds the defaults, which are expected to leave the script empty. Its specular
// colour has no alpha and still counts as the default.
const RoundTripRows rows{
    "renderer Light",
    {
        {"light_renderer_light_type spot\nlight_renderer_specular 1 0.5 0 0.25\nlight_renderer_att_range 300\n"
         "light_renderer_att_constant 2\nlight_renderer_att_linear 3\nlight_renderer_att_quadratic 4\n"
         "light_renderer_spot_inner 20\nlight_renderer_spot_outer 50\nlight_renderer_falloff 5\n"
         "light_renderer_powerscale 6\nflash_frequency 7\nflash_length 8\nflash_random true"},
        {"light_renderer_light_type point\nlight_renderer_specular 0 0 0\nlight_renderer_spot_inner 30\n"
         "light_renderer_spot_outer 40",
         ""},
    }};

/// Loses its first light while it is being prepared, as when a host's listener destroys it then.
class LightRendererThatLosesALight final : public LightRenderer
{
public:
    explicit LightRendererThatLosesALight(Ogre::SceneManager* scene) : mScene(scene) {}

    void _prepare(ParticleTechnique* technique) override
    {
        LightRenderer::_prepare(technique);
        // The base class has to prepare first, as there is no light to lose before that. The
        // exchange clears the flag at once, so the next preparation keeps its light.
        if (std::exchange(mLoseOne, false))
            mScene->destroyMovableObject(objectsIn<Ogre::Light>(mScene, "Light").at(0));
    }

private:
    Ogre::SceneManager* mScene;
    bool mLoseOne = true;
};

class LightRendererTest : public EffectTest
{
protected:
    void playLight(const std::string& settings, const std::string& emitter = "")
    {
        // A quota of one makes a single light, so light() cannot pick the wrong one.
        playTechnique("visual_particle_quota 1\n" + section("renderer Light", settings) + volley("", 1, emitter));
    }

    Ogre::Light& light() const { return *objectsIn<Ogre::Light>(scene, "Light").at(0); }

    /// '#' for each update that leaves the light on, '.' for each that leaves it off.
    std::string flashes(int updates)
    {
        std::string pattern;
        for (; updates > 0; --updates)
        {
            // An eighth of a second is exact in binary, so the sums meet the period of 0.5 without
            // rounding: four updates make one period.
            update(0.125f);
            pattern += light().getVisible() ? '#' : '.';
        }
        return pattern;
    }
};

TEST_F(LightRendererTest, GivesItsSettingsToTheLights)
{
    playLight(rows.rows[0].script, "colour 0.25 0.5 0.75 0.1");
    update(0.1f);

    EXPECT_EQ(light().getType(), Ogre::Light::LT_SPOTLIGHT);
    // The particle's alpha is 0.1, but the expected colour has the alpha of 1 that ColourValue
    // takes by default.
    EXPECT_THAT(light().getDiffuseColour(), Near(Ogre::ColourValue(0.25f, 0.5f, 0.75f)));
    EXPECT_THAT(light().getSpecularColour(), Near(Ogre::ColourValue(1, 0.5f, 0, 0.25f)));
    EXPECT_EQ(light().getAttenuation(), Ogre::Vector4(300, 2, 3, 4));
    // Angles go through radians and back, hence a tolerance here and exact values for the rest.
    EXPECT_NEAR(light().getSpotlightInnerAngle().valueDegrees(), 20, 1e-4);
    EXPECT_NEAR(light().getSpotlightOuterAngle().valueDegrees(), 50, 1e-4);
    EXPECT_EQ(light().getSpotlightFalloff(), 5);
    EXPECT_EQ(light().getPowerScale(), 6);
}

TEST_F(LightRendererTest, WritesAnyTypeButASpotlightAsAPointLight)
{
    ParticleSystem* system = playTechnique(section("renderer Light"));
    rendererOf<LightRenderer>(technique()).setLightType(Ogre::Light::LT_DIRECTIONAL);

    EXPECT_THAT(manager().writeScript(system), testing::ContainsRegex("light_renderer_light_type +point\n"));
}

// The negative values are raised to zero on their way to the light, while the renderer's own
// setting stays as given.
TEST_F(LightRendererTest, KeepsANegativeRangeOrConeFromOgre)
{
    playLight("light_renderer_att_range -5\nlight_renderer_spot_outer -30");
    update(0.1f);

    EXPECT_EQ(light().getAttenuationRange(), 0);
    EXPECT_EQ(light().getSpotlightOuterAngle().valueRadians(), 0);
    EXPECT_EQ(rendererOf<LightRenderer>(technique()).getAttenuationRange(), -5);
}

TEST_F(LightRendererTest, StandsWhereItsParticleWasBeforeItMovedWhateverTheNodeDoes)
{
    playLight("");
    update(1);
    node->setPosition(5, 6, 7);
    node->yaw(Ogre::Degree(70));
    node->setScale(2, 2, 2);
    update(1, 2);

    EXPECT_THAT(particle().position, Near(20, 0, 0));
    // After three updates the particle is at 20 and the light at 10, where the last move began.
    // The node's offset, turn and doubled scale must not show in the light's derived position or
    // direction.
    EXPECT_THAT(light().getDerivedPosition(), Near(10, 0, 0));
    EXPECT_THAT(light().getDerivedDirection(), Near(1, 0, 0));
}

TEST_F(LightRendererTest, FlashesOncePerPeriodForItsLength)
{
    playLight("flash_frequency 0.5\nflash_length 0.3");
    // The first period is dark. In each one after that, a length of 0.3 lights two of the four
    // updates.
    EXPECT_EQ(flashes(12), "....##..##..");

    rendererOf<LightRenderer>(technique()).setFlashLength(0);
    EXPECT_EQ(flashes(8), "........");
}

TEST_F(LightRendererTest, FlashesAtRandomOnlyWhenAFlashIsDue)
{
    playLight("flash_frequency 0.5\nflash_random true");
    EXPECT_EQ(flashes(4), "....");

    std::vector<std::string> periods(100);
    // The four dark updates above used up the first period, so each string here covers exactly one
    // period.
    std::ranges::generate(periods, [&] { return flashes(4); });
    // Chance decides once for a whole period, so a string that mixes both signs would mean a new
    // draw within it.
    EXPECT_THAT(periods, testing::Each(testing::AnyOf("####", "....")));
    // An even chance over 100 periods has a standard deviation of 5, so 15 allows three of them.
    EXPECT_NEAR(std::ranges::count(periods, "####"), 50, 15);
}

TEST_F(LightRendererTest, MakesAgainALightLostWhileItWasBeingPrepared)
{
    playLight("");
    technique()->setRenderer(new LightRendererThatLosesALight(scene));
    // The first update loses the light; the second has to notice and make another, and only one.
    update(0.1f, 2);
    EXPECT_THAT(objectsIn<Ogre::Light>(scene, "Light"), testing::SizeIs(1));
}

} // namespace
} // namespace Sparkfield::Testing
