/*
 * Flies particles with a ribbon trail renderer and reads the OGRE ribbon trails found in the
 * scene: length, width, colours, chain elements and the nodes they follow. A trail gives each
 * followed node a chain of its own, so the number of nodes tells how many particles are leaving a
 * trail. Tests that need a trail to grow call fly(), which updates and queues frame by frame;
 * those about preparation prepare the renderer directly and look before any update.
 */
#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"

#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include <OgreRibbonTrail.h>

namespace Sparkfield::Testing
{
namespace
{

// The second row uses the longer names and expects the shorter ones back, with an alpha of 1 added
// to colours given by three numbers.
const RoundTripRows rows{
    "renderer RibbonTrail",
    {
        {"use_vertex_colours false\nmax_elements 2\nribbontrail_length -3\nribbontrail_width 7\n"
         "random_initial_colour false\ninitial_colour 2 0.5 0 0.25\ncolour_change 0 0.25 0 0"},
        {"ribbontrail_vertex_colours false\nribbontrail_max_elements 40000\nribbontrail_random_initial_colour false\n"
         "ribbontrail_initial_colour 1 0 0\nribbontrail_colour_change 0 0 0",
         "use_vertex_colours false\nmax_elements 40000\nrandom_initial_colour false\ninitial_colour 1 0 0 1\n"
         "colour_change 0 0 0 1"},
        {"ribbontrail_length 400\nribbontrail_width 5\nmax_elements 10", ""},
    }};

class RibbonTrailRendererTest : public EffectTest
{
protected:
    void playTrail(const std::string& settings, const std::string& rest = volley("", 1))
    {
        playTechnique(section("renderer RibbonTrail", settings) + rest);
    }

    void fly(int frames)
    {
        // A particle moves 10 units in each frame of one second. The first frame emits it at the
        // origin, so after six it is at 50.
        for (; frames > 0; --frames)
        {
            update(1);
            queue();
        }
    }

    Ogre::RibbonTrail& trail() const { return *objectsIn<Ogre::RibbonTrail>(scene, "RibbonTrail").at(0); }

    std::size_t countTrails() const
    {
        std::size_t count = 0;
        // Adds up the nodes over the trails, since one trail object can follow several particles.
        for (const auto* each : objectsIn<Ogre::RibbonTrail>(scene, "RibbonTrail"))
            for (auto nodes = each->getNodeIterator(); nodes.hasMoreElements(); nodes.moveNext())
                ++count;
        return count;
    }
};

TEST_F(RibbonTrailRendererTest, TakesTheParticleSizeAtPreparationAndItsOwnDefaultsRightAfter)
{
    playTrail("");
    technique()->_prepareRenderer();
    EXPECT_EQ(trail().getTrailLength(), 50);
    EXPECT_EQ(trail().getInitialWidth(499), 50);

    // Setting the scale applies the renderer's own defaults, a length of 400 and a width of 5: the
    // length grows with y to 1200, the width with x to 10.
    system->setScale({2, 3, 4});
    EXPECT_EQ(trail().getTrailLength(), 1200);
    EXPECT_EQ(trail().getInitialWidth(499), 10);
}

TEST_F(RibbonTrailRendererTest, DrawsRandomColoursBlueFirst)
{
    playTrail("");
    engine.seed(7);
    technique()->_prepareRenderer();

    // The same seed replays the numbers that preparation drew. They go to the chains in ascending
    // order, three to a chain, and alpha keeps its default of 1. Any further draw in between would
    // shift them all.
    engine.seed(7);
    for (std::size_t chain = 0; chain < 2; ++chain)
    {
        Ogre::ColourValue expected;
        for (float* component : {&expected.b, &expected.g, &expected.r})
            *component = Ogre::Math::UnitRandom();
        EXPECT_EQ(trail().getInitialColour(chain), expected);
    }
}

TEST_F(RibbonTrailRendererTest, ParticlesOfEveryTypeLayTrailUntilTheyExpire)
{
    playTrail("", burst(2, "time_to_live 2.5\nemits emitter_particle Idle") + volley("Idle", 0) + volley("", 1));
    fly(2);
    // Two emitter particles and one visual particle. The first two live for 2.5 seconds and are
    // gone after four.
    EXPECT_EQ(countTrails(), 3u);
    fly(2);
    EXPECT_EQ(countTrails(), 1u);
}

TEST_F(RibbonTrailRendererTest, KeepsFollowingWhileHiddenAndStartsAfreshOnANewNode)
{
    playTrail("ribbontrail_length 100");
    technique()->getRenderer()->setVisible(false);
    fly(6);
    EXPECT_THAT(trail().getChainElement(0, 0).position, Near(50, 0, 0));
    EXPECT_GT(trail().getNumChainElements(0), 5u);

    system->detachFromParent();
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 30, 0))->attachObject(system);
    fly(1);
    // The points are relative to the node: the particle is at (60, 0, 0) in the world and the new
    // node 30 higher. Two elements mean that nothing of the old trail was carried over.
    EXPECT_THAT(trail().getChainElement(0, 0).position, Near(60, -30, 0));
    EXPECT_EQ(trail().getNumChainElements(0), 2u);
}

TEST_F(RibbonTrailRendererTest, SettingsThatOgreCannotTakeDrawNothingOrLess)
{
    // Five particles each, paired with the number that get a trail. At two vertices per element,
    // 10000 elements leave room for three chains within 65536 vertices. Zero, negative and
    // vanishing lengths give none, while lengths and widths near the largest float still have to
    // work.
    const std::pair<std::string, std::size_t> cases[] = {{"max_elements 2", 5},
                                                         {"max_elements 10000", 3},
                                                         {"max_elements 4000000000", 1},
                                                         {"ribbontrail_length 0", 0},
                                                         {"ribbontrail_length -5", 0},
                                                         {"ribbontrail_length 1e-30", 0},
                                                         {"ribbontrail_length 0.01", 5},
                                                         {"ribbontrail_length 3e38", 5},
                                                         {"ribbontrail_width 3e38", 5},
                                                         {"max_elements 2\nribbontrail_length 3", 5},
                                                         {"max_elements 2\nribbontrail_length 3e38", 5}};
    for (const auto& [settings, trails] : cases)
    {
        playTrail(settings, volley("", 5));
        fly(4);
        EXPECT_EQ(countTrails(), trails) << settings;
        // Each round makes a system and a template of the same name, so both have to go before the
        // next.
        manager().destroyParticleSystem(system, scene);
        manager().destroyParticleSystemTemplate("Test");
    }
}

TEST_F(RibbonTrailRendererTest, AChainThatComesFreeGoesToAParticleThatHadNone)
{
    // 32768 elements use up the 65536 vertices in a single chain, which leaves one of the two
    // particles without a trail.
    playTrail("max_elements 32768", volley("", 2));
    fly(2);
    particle().timeToLive = 0;
    fly(1);
    EXPECT_EQ(countTrails(), 1u);

    // The length scales with y, so it becomes zero, and the trail is given up while its particle
    // lives on.
    system->setScale({1, 0, 1});
    fly(1);
    EXPECT_EQ(countTrails(), 0u);
}

} // namespace
} // namespace Sparkfield::Testing
