// What the light, entity, ribbon-trail and beam renderers each put on the screen.

#include "ParticleRenderers/SparkfieldBeamRenderer.h"
#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RenderFixture.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

namespace Sparkfield::Testing
{
namespace
{

using Colour = Ogre::ColourValue;

// Each test starts one technique through show, puts its particles in place by hand and compares
// the next picture with an exact area or colour. One world unit covers one pixel, so expected
// edges are plain sums of positions and sizes.
class SlotPicturesTest : public RenderTest
{
protected:
    /// Runs the frame in which nothing is updated, and that of the first emission. Particles are moved by hand.
    void show(const std::string& type, const std::string& settings, const std::string& rest = "", int count = 1)
    {
        playTechnique("material Flat\nvisual_particle_quota 8\n" + section("renderer " + type, settings) +
                      volley("", count, "velocity 0") + rest);
        step(0.1f, 2);
    }

    /// Finely divided, since OGRE's plain materials are lit at their vertices.
    void buildWall()
    {
        // From -128 to 128 in steps of 4 makes 64 by 64 cells of two triangles, 24576 corners in
        // all. Both triangles run counterclockwise seen from +z.
        std::vector<Ogre::Vector3> corners;
        for (float x = -128; x < 128; x += 4)
            for (float y = -128; y < 128; y += 4)
                for (const auto& [right, up] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 0}, {4, 4}, {0, 4}})
                    corners.emplace_back(x + float(right), y + float(up), 0);
        scene->getRootSceneNode()->attachObject(scene->createEntity(makeMesh("Wall", corners)));
    }
};

TEST_F(SlotPicturesTest, PointLightsLightAWallInTheirParticlesColours)
{
    buildWall();
    show("Light", "", "", 2);
    // Both lights float 5 units in front of the wall, far enough apart that their colours do not
    // mix. The third point checked, (80, 100), is 140 from the blue light and about 171 from the
    // red one, and has to stay dark.
    particle(0).position = {-80, 40, 5};
    particle(0).colour = Colour::Red;
    particle(1).position = {80, -40, 5};
    particle(1).colour = Colour::Blue;

    const Picture picture = render(0.1f);
    EXPECT_THAT(picture.at(-80, 40), Near(Colour::Red, 0.1f));
    EXPECT_THAT(picture.at(80, -40), Near(Colour::Blue, 0.1f));
    EXPECT_THAT(picture.at(80, 100), Near(Colour::Black, 0.1f));
}

TEST_F(SlotPicturesTest, ASpotlightShinesAlongItsParticlesDirection)
{
    buildWall();
    show("Light", "light_renderer_light_type spot\nlight_renderer_spot_outer 60");
    // The direction set below is meant to aim the light. It must not also carry the particle off z
    // = 100, which the radius of the lit circle depends on.
    particle().setFreezed(true);
    particle().position = {40, 0, 100};
    particle().direction = {0, 0, -3};

    const Picture picture = render(0.1f);
    // An outer angle of 60 degrees is 30 to either side, and 100 * tan(30) is about 58, the radius
    // of the circle on the wall. The tolerance of 4 is one cell of the wall, since the light is
    // worked out at its corners.
    EXPECT_NEAR(picture.drawnArea().left, 40 - 58, 4);
    EXPECT_NEAR(picture.drawnArea().right, 40 + 58, 4);

    // Turned about, the cone points away from the wall, which stays black and so counts as not
    // drawn.
    particle().direction = {0, 0, 3};
    EXPECT_EQ(render(0.1f).drawnCount(), 0);
}

TEST_F(SlotPicturesTest, AMeshIsStretchedOverItsParticleInTheSameFrame)
{
    // The bounds have to be exactly 8 by 8, so that 40 by 20 comes from a stretch of 5 and 2.5.
    // OGRE's padding would upset the exact areas below.
    makeSquareMesh("Square", 8)->_setBounds({-4, -4, 0, 4, 4, 0}, /*pad=*/false);
    makeSolidMaterial("Red", Colour::Red);
    makeSolidMaterial("Green", Colour::Green);
    show("Entity", "mesh_name Square", "material Red\ndefault_particle_width 40\ndefault_particle_height 20");
    // The picture stays 40 by 20, so the node's scale must not reach the mesh.
    node->setScale(3, 3, 3);
    EXPECT_EQ(render().areaOf(Colour::Red), (Area{-20, -10, 20, 10}));

    // Out of view and back again: a mesh whose bounds lag a frame behind its particle would be
    // culled in the picture in which it returns.
    particle().position = {5000, 0, 0};
    EXPECT_EQ(render().drawnCount(), 0);
    particle().position = {50, -30, 0};
    // Own dimensions replace the defaults: 50 ± 5 and -30 ± 30 give 45 to 55 and -60 to 0. The new
    // material has to show in that same frame too.
    particle().setOwnDimensions(10, 60, 0);
    technique()->setMaterialName("Green");
    EXPECT_EQ(render().areaOf(Colour::Green), (Area{45, -60, 55, 0}));
}

TEST_F(SlotPicturesTest, AMeshIsTurnedByItsOrientationType)
{
    // A flag that lies along +x, to the left of that axis.
    makeMesh("Flag", {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 0, 0}, {4, 1, 0}, {0, 1, 0}})
        ->_setBounds({0, 0, 0, 4, 1, 0}, /*pad=*/false);
    show("Entity", "mesh_name Flag", "default_particle_width 40\ndefault_particle_height 10");
    particle().direction = {0, 5, 0};
    particle().orientation = Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Z);

    using enum EntityRenderer::EntityOrientationType;
    // The 4 by 1 flag becomes 40 by 10. Along the direction +y its left is -x, hence -10 to 0 and
    // 0 to 40; mirrored, it points down -y. The last type ignores the direction and takes the half
    // turn of the orientation.
    for (const auto& [type, area] : {std::pair{OrientedSelf, Area{-10, 0, 0, 40}},
                                     {OrientedSelfMirrored, Area{0, -40, 10, 0}},
                                     {OrientedShape, Area{-40, -10, 0, 0}}})
    {
        rendererOf<EntityRenderer>(technique()).setEntityOrientationType(type);
        EXPECT_EQ(render().drawnArea(), area);
    }

    // The last type of the loop is still set, so the node's half turn adds to the particle's own
    // and the flag is back where it was modelled.
    node->roll(Ogre::Degree(180));
    EXPECT_EQ(render().drawnArea(), (Area{0, 0, 40, 10}));
}

TEST_F(SlotPicturesTest, ATrailReachesItsParticleInTheSameFrameAndHasItsLength)
{
    show("RibbonTrail", "ribbontrail_length 100\nribbontrail_width 6\nrandom_initial_colour false\n"
                        "initial_colour 1.5 0 0\ncolour_change 0 0 0 0");
    // The tail stays at the origin while the head has to be at x without a frame's delay. The
    // width of 6 gives -3 to 3, and the red of 1.5 ends up as full red.
    for (const int x : {3, 7, 45})
    {
        particle().position.x = float(x);
        EXPECT_EQ(render().areaOf(Colour::Red), (Area{0, -3, x, 3}));
    }

    // Its ten elements make eight whole steps of a tenth of the length, and the head and the tail share one more.
    particle().position.x = 1e6f;
    EXPECT_EQ(render().drawnCount(), 0);
    particle().position.x = -20;
    // The particle came back from the far right, so the trail lies to the right of its head. Eight
    // steps of 10 and at most 10 more make a width between 80 and 90.
    const Area area = render().areaOf(Colour::Red);
    EXPECT_EQ(area.left, -20);
    EXPECT_NEAR(area.width(), 85, 5);
}

TEST_F(SlotPicturesTest, ATrailHasItsParticlesOwnWidthFromItsStartAndHandsItToNoOther)
{
    show("RibbonTrail", "ribbontrail_width 4\nrandom_initial_colour false\ncolour_change 0 0 0 0");
    ParticleProbe probe(technique());
    const auto emit = [&](float y, float ownWidth)
    {
        // Position and width are set while the particle is being emitted, so that the trail has
        // them from its first element on. Set later, the trail would start at the wrong place or
        // width.
        probe.onEmitted = [=](Particle* emitted)
        {
            emitted->position.y = y;
            if (ownWidth > 0)
                asVisual(emitted)->setOwnDimensions(ownWidth, 0, 0);
        };
        technique()->forceEmission(technique()->getEmitter(0), 1);
        step(0.1f);
        particle(1).position.x = 100;
    };

    emit(50, 20);
    particle(0).position.x = 100;
    EXPECT_EQ(render(0.1f).drawnCount(), 100 * (20 + 4));

    // The slot of the dead particle is free for the next one, which has no width of its own. It
    // must get the default of 4, not the 20 left by its predecessor, and no remains may show at y
    // = 50.
    particle(1).timeToLive = 0;
    step(0.1f);
    emit(-50, 0);
    EXPECT_EQ(render(0.1f).drawnCount(), 100 * (4 + 4));
}

TEST_F(SlotPicturesTest, ATrailFadesTowardsItsTail)
{
    show("RibbonTrail", "ribbontrail_length 200\nmax_elements 40\nrandom_initial_colour false\ncolour_change 0 1 1 0");
    // Fifty frames of 0.02 seconds take the particle to x = 100 in one second, while green and
    // blue fall by 1 a second. What was laid down at x = 50 is half a second old, hence (1, 0.5,
    // 0.5). The length of 200 keeps the tail from being cut off.
    for (int frame = 1; frame <= 50; ++frame)
    {
        particle().position = {2.0f * float(frame), 0, 0};
        step(0.02f);
    }
    const Picture picture = render();
    EXPECT_THAT(picture.at(98, 0), Near(Colour::White, 0.1f));
    EXPECT_THAT(picture.at(50, 0), Near(Colour(1, 0.5f, 0.5f), 0.1f));
    EXPECT_THAT(picture.at(1, 0), Near(Colour::Red, 0.1f));
}

TEST_F(SlotPicturesTest, ABeamRunsFromTheSystemToJustShortOfItsParticle)
{
    show("Beam", "beam_deviation 0\nnumber_of_segments 0\nmax_elements 4", "default_particle_width 8");
    node->setPosition(-50, 20, 0);
    particle().position = {78, 20, 0};
    particle().colour = Colour(0, 1.5f, 0);

    // The spline eases in and out: three quarters of its course are 102 of the 128 units.
    EXPECT_EQ(render().areaOf(Colour::White), (Area{-50, 16, 52, 24}));
    // Until now the beam was white in spite of its particle's colour. With vertex colours it takes
    // that colour, whose green of 1.5 shows as 1.
    rendererOf<BeamRenderer>(technique()).setUseVertexColours(true);
    EXPECT_EQ(render().areaOf(Colour::Green), (Area{-50, 16, 52, 24}));

    // The scale widens the beam to 10 * 2 = 20, so 20 ± 10, and leaves its length alone. The
    // quarter turn below swings it about the node at (-50, 20), from where it rises 102 units to y
    // = 122.
    system->setScale({2, 1, 1});
    particle().setOwnDimensions(10, 0, 0);
    EXPECT_EQ(render().areaOf(Colour::Green), (Area{-50, 10, 52, 30}));
    node->roll(Ogre::Degree(90));
    EXPECT_EQ(render().areaOf(Colour::Green), (Area{-60, 20, -40, 122}));
}

TEST_F(SlotPicturesTest, TheBeamOfASystemOnABoneStartsAtThatBone)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Skeleton", Ogre::RGN_DEFAULT, true);
    skeleton->createBone("Hand");
    skeleton->load();
    // So small that it covers no pixel's centre, and the area drawn is the beam's alone.
    const Ogre::MeshPtr mesh = makeSquareMesh("Speck", 0.1f);
    mesh->_notifySkeleton(skeleton);
    for (unsigned vertex = 0; vertex < 6; ++vertex)
        mesh->getSubMesh(0)->addBoneAssignment({vertex, 0, 1});
    mesh->_updateCompiledBoneAssignments();
    // OGRE gives an entity its skeleton when it is created, so the mesh must have its own by now.
    Ogre::Entity* body = scene->createEntity(mesh);

    show("Beam", "beam_deviation 0\nnumber_of_segments 0\nmax_elements 2", "default_particle_width 8");
    // OGRE allows an object one parent at a time, so the system has to leave its node before it
    // goes to the bone.
    system->detachFromParent();
    body->attachObjectToBone("Hand", system, Ogre::Quaternion::IDENTITY, {0, 40, 0});
    node->attachObject(body);
    particle().position = {100, 40, 0};
    step(0.1f, 2);
    EXPECT_EQ(render().drawnArea(), (Area{0, 36, 50, 44}));
}

TEST_F(SlotPicturesTest, ABeamShowsItsTextureAcrossItsWidth)
{
    makeTexture("Halves", 2, {Colour::Red, Colour::Blue});
    makeMaterial("Halved", "Halves");
    show("Beam", "beam_deviation 0\nnumber_of_segments 0\nmax_elements 2", "material Halved");
    particle().position = {100, 0, 0};

    const Picture picture = render();
    // With two elements half of the 100 units are drawn. Each colour fills one side of the beam,
    // 50 long and 25 wide.
    EXPECT_EQ(picture.countOf(Colour::Red), 50 * 25);
    EXPECT_EQ(picture.countOf(Colour::Blue), 50 * 25);
}

} // namespace
} // namespace Sparkfield::Testing
