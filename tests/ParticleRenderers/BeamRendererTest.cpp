/*
 * Plays a technique with one resting particle and a beam renderer, then reads the beam from two
 * places: the points kept in the particle's visual data, and the OGRE billboard chains found in
 * the scene. The chain index in the visual data joins the two, so a test looks up its chain only
 * after an update has given the particle one. Settings go in as script text or through setters,
 * and the latter wait for the next preparation.
 */
#include "ParticleRenderers/SparkfieldBeamRenderer.h"

#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{
namespace
{

const RoundTripRows rows{
    "renderer Beam",
    {
        {"use_vertex_colours true\nmax_elements 2\nupdate_interval 0.5\nbeam_deviation 20\nnumber_of_segments 7\n"
         "beam_jump_segments true\nbeam_texcoord_direction tcd_u"},
        {"beam_update_interval 2\nbeam_number_segments 100\nbeam_vertex_colours true\nbeam_max_elements 3",
         "use_vertex_colours true\nmax_elements 3\nupdate_interval 2\nnumber_of_segments 100"},
        {"beam_texcoord_direction tcd_v\nupdate_interval 0.1", ""},
    }};

/// One particle rests at (90, 0, 0).
class BeamRendererTest : public EffectTest
{
protected:
    void playBeam(const std::string& settings)
    {
        playTechnique(section("renderer Beam", settings) + volley("", 1, "position 90 0 0\nvelocity 0"));
    }

    // Needs a particle that already has visual data; data of another renderer's type makes the
    // cast throw.
    BeamRendererVisualData& beam() const { return dynamic_cast<BeamRendererVisualData&>(*particle().visualData); }
    std::vector<Ogre::BillboardChain*> chains() const
    {
        return objectsIn<Ogre::BillboardChain>(scene, "BillboardChain");
    }
};

TEST_F(BeamRendererTest, PointsDriftToTheirTargetsAndCarryOverToTheNextParticle)
{
    playBeam("beam_deviation 0");
    update(0.5f);
    EXPECT_EQ(beam().chainIndex, 499u);
    EXPECT_THAT(beam().points.at(0).target, Near(30, 0, 0));
    EXPECT_THAT(beam().points.at(1).target, Near(60, 0, 0));
    // Half a second covers half the way to the target, from 0 to 30 of 60.
    EXPECT_THAT(beam().points.at(1).current, Near(30, 0, 0));

    system->stop();
    // A chain without a particle stays in place and is hidden by a width of zero.
    EXPECT_EQ(chains().at(0)->getChainElement(499, 3).width, 0);
    system->start();
    update(0.5f);
    // The points kept their place over the restart: 30 plus half of the remaining 30. A fresh
    // start would give 30 again.
    EXPECT_THAT(beam().points.at(1).current, Near(45, 0, 0));
}

TEST_F(BeamRendererTest, AParticleThatOutlivesTheChainsGetsABeamOfTheNewOnes)
{
    playBeam("");
    update(0.1f);
    Ogre::SceneManager* elsewhere = engine.root().createSceneManager();
    system->detachFromParent();
    elsewhere->getRootSceneNode()->attachObject(system);
    update(0.1f);

    const auto moved = objectsIn<Ogre::BillboardChain>(elsewhere, "BillboardChain");
    ASSERT_EQ(moved.size(), 1u);
    // Has to stop the test here, as beam() dereferences the pointer.
    ASSERT_NE(particle().visualData, nullptr);
    EXPECT_EQ(moved[0]->getChainElement(beam().chainIndex, 0).width, technique()->getDefaultWidth());
    engine.root().destroySceneManager(elsewhere);
}

TEST_F(BeamRendererTest, DrawsNewTargetsAtEachIntervalScaledAndAtRightAngles)
{
    playBeam("beam_deviation 10\nnumber_of_segments 1\nbeam_jump_segments true");
    system->setScale({1, 2, 3});

    std::string draws;
    for (Ogre::Vector3 before(0, 0, 0); draws.size() < 7; before = beam().points[0].current)
    {
        update(0.045f);
        draws += beam().points[0].current != before ? '#' : '.';
    }
    // The interval is 0.1 by default. The first update draws at once, then those that pass 0.1,
    // 0.2 and 0.3, at 0.135, 0.225 and 0.315. Time left over counts towards the next interval;
    // dropping it would give two dots between draws.
    EXPECT_EQ(draws, "#.#.#.#");

    engine.seed(3);
    technique()->getRenderer()->_processParticle(technique(), &particle(), 1, true);
    engine.seed(3);
    const float z = Ogre::Math::RangeRandom(-1, 1);
    const float y = Ogre::Math::RangeRandom(-1, 1);
    // The offset is the beam's direction, the x axis, crossed with the random vector: (0, -z, y),
    // brought to unit length. The deviation of 10 is then scaled by 2 in y and 3 in z.
    EXPECT_THAT(beam().points[0].current, Near(45, 20 * -z / std::hypot(y, z), 30 * y / std::hypot(y, z)));
}

TEST_F(BeamRendererTest, CountsTakeEffectAtTheNextPreparationAndWithinOgresLimit)
{
    playBeam("number_of_segments 0");
    update(0.1f);
    auto& renderer = rendererOf<BeamRenderer>(technique());
    renderer.setNumberOfSegments(50);
    renderer.setMaxChainElements(1000);
    update(0.1f);
    queue();
    EXPECT_THAT(beam().points, testing::IsEmpty());
    EXPECT_THAT(chains().at(0)->getChainElement(499, 5).position, Near(45, 0, 0));

    // Each chain element takes two vertices and 16-bit indices reach 65536 of them, so 1000
    // elements leave room for 32 chains. Fewer than two elements make no beam, and a missing chain
    // object counts as zero.
    for (const auto& [elements, count] : {std::pair{1000u, 32u}, {50000u, 1u}, {1u, 0u}, {0u, 0u}})
    {
        renderer.setMaxChainElements(elements);
        technique()->_unprepareRenderer();
        system->start();
        update(0.1f);
        queue();
        EXPECT_EQ(chains().empty() ? 0 : chains()[0]->getNumberOfChains(), count) << elements;
    }
}

} // namespace
} // namespace Sparkfield::Testing
