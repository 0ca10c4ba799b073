/*
 * Draws particles with the billboard, box and sphere renderers and compares the pictures with the
 * areas and colours expected. playRenderer writes a technique script around one renderer and lets
 * two short steps pass, add then places particles by hand, and render moves time on before it
 * returns a picture, so expected places include that movement. Where the three renderers share a
 * test, around turns a size into the area that each of them covers.
 */
#include "Batches.h"
#include "support/Probes.h"
#include "support/RenderFixture.h"

#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

#include <OgreLight.h>
#include <OgreTechnique.h>

#include <limits>

namespace Sparkfield::Testing
{

namespace
{

using Colour = Ogre::ColourValue;
const Colour YELLOW(1, 1, 0);

class BatchPictureTest : public RenderTest
{
protected:
    /// Particles are 40 wide, 20 high and 10 deep by default.
    void playRenderer(const std::string& type, const std::string& rendererLines = "",
                      const std::string& techniqueLines = "")
    {
        // The extra technique lines follow the defaults, so a material among them takes the place
        // of Flat.
        playTechnique("material Flat\n default_particle_width 40\n default_particle_height 20\n"
                      "default_particle_depth 10\n" +
                      techniqueLines + "\n renderer " + type + "\n{\n" + rendererLines + "\n}");
        step(0.01f, 2);
    }

    VisualParticle& add(const Ogre::Vector3& position, const Colour& colour = Colour::White)
    {
        VisualParticle& particle = addParticle(technique(), position);
        particle.colour = colour;
        return particle;
    }

    /// Red and green above, blue and yellow below.
    static void makeQuarters()
    {
        makeTexture("Quarters", 2, {Colour::Red, Colour::Green, Colour::Blue, YELLOW});
        makeMaterial("Quarters", "Quarters");
    }
};

class SetRendererPictureTest : public BatchPictureTest, public testing::WithParamInterface<std::string>
{
protected:
    /// What a particle of this size covers. A sphere is as high as it is wide.
    static Area around(int x, int y, int width, int height)
    {
        // A particle of 16 by 30 at (-60, 50) covers -68 to -52 across and 35 to 65 up, but as a
        // sphere just 42 to 58 up.
        const int drawnHeight = GetParam() == "Sphere" ? width : height;
        return {x - width / 2, y - drawnHeight / 2, x + width / 2, y + drawnHeight / 2};
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, SetRendererPictureTest, testing::Values("Billboard", "Box", "Sphere"),
                         [](const auto& info) { return info.param; });

TEST_P(SetRendererPictureTest, ShowsPlaceSizeAndColourInTheFrameOfTheMove)
{
    playRenderer(GetParam());
    // The node is moved and rolled, yet the areas below use the particles' own coordinates: they
    // live in world space, and the roll does not tilt what is drawn.
    node->setPosition(30, 30, 0);
    node->roll(Ogre::Degree(45));
    step(0.01f);
    add({-60, 50, 0}, Colour::Red).setOwnDimensions(16, 30, 8);
    // At 100 units a second this one reaches 25 in the first quarter of a second and 50 in the
    // second, so the batch has to be filled after the particles have moved.
    add({0, -40, 0}, Colour(0, 0.5f, 1)).direction = {100, 0, 0};

    Picture picture = render(0.25f);
    EXPECT_EQ(picture.areaOf(Colour::Red), around(-60, 50, 16, 30));
    EXPECT_EQ(picture.areaOf(Colour(0, 0.5f, 1)), around(25, -40, 40, 20));

    system->setScale({0.5f, 2, 1});
    picture = render(0.25f);
    EXPECT_EQ(picture.areaOf(Colour(0, 0.5f, 1)), around(50, -40, 20, 40));
}

TEST_P(SetRendererPictureTest, ShowsAgainOnANewNodeOfTheSceneThatWasClearedUnderIt)
{
    // clearScene destroys the system's node and tells nobody. The batch is none of the scene's objects, and survives.
    define(inTechnique("material Flat\ndefault_particle_width 40\ndefault_particle_height 20\n"
                       "default_particle_depth 10\n" +
                       section("renderer " + GetParam())));
    // The system is made with a second scene manager, so clearing the scene in which it is shown
    // leaves the system itself alive.
    Ogre::SceneManager* home = engine.root().createSceneManager();
    system = manager().createParticleSystem("Visitor", "Test", home);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    system->start();
    step(0.01f, 2);
    add({0, 40, 0}, Colour::Red);
    EXPECT_EQ(render().areaOf(Colour::Red), around(0, 40, 40, 20));

    scene->clearScene();
    // The camera lost its node to clearScene as well and needs a new one to render from.
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 1000))->attachObject(camera);
    EXPECT_EQ(render().drawnCount(), 0);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    EXPECT_EQ(render().areaOf(Colour::Red), around(0, 40, 40, 20));
    engine.root().destroySceneManager(home);
}

TEST_P(SetRendererPictureTest, DrawsAnEmittedTechniqueAlsoAfterAMoveToAnotherNode)
{
    // The outer emitter sends out particles that are themselves the technique Child, whose own
    // emitter then works from their place. Nothing has a velocity, so all that is drawn covers the
    // same 20 by 20 around (30, 40).
    play(inSystem(R"(
        technique
        {
            emitter Point
            {
                emits technique_particle Child
                emission_rate 1
                force_emission true
                position 30 40 0
                velocity 0
            }
        }
        technique Child
        {
            material Flat
            default_particle_width 20
            default_particle_height 20
            emitter Point
            {
                emission_rate 100
                velocity 0
            }
            renderer )" +
                  GetParam() + "\n{\n}\n}"));
    step(0.05f, 4);
    EXPECT_EQ(render(0.05f).drawnArea(), around(30, 40, 20, 20));

    scene->destroySceneNode(node);
    EXPECT_EQ(render(0.05f).drawnCount(), 0);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    EXPECT_EQ(render(0.05f).drawnArea(), around(30, 40, 20, 20));
}

TEST_P(SetRendererPictureTest, ClampsColours)
{
    playRenderer(GetParam());
    // Red is cut from 1.01 to 1, while the negative green and the NaN in blue both become 0. The
    // limits apply to what is drawn; the particle keeps its 1.01.
    const VisualParticle& bright = add({0, 0, 0}, Colour(1.01f, -0.2f, std::numeric_limits<float>::quiet_NaN(), 3));
    EXPECT_THAT(render(0.01f).at(0, 0), Near(Colour::Red));
    if (auto* billboards = dynamic_cast<BillboardRenderer*>(technique()->getRenderer()))
    {
        billboards->setUseAccurateFacing(true);
        EXPECT_THAT(render(0.01f).at(0, 0), Near(Colour::Red));
    }
    EXPECT_EQ(bright.colour.r, 1.01f);
}

TEST_P(SetRendererPictureTest, SortingDrawsTheNearestLast)
{
    playRenderer(GetParam());
    // Without the depth check the picture shows whatever is drawn last: green by order of
    // creation, then red once sorting puts the particle at z 100, the nearer one, at the end.
    technique()->getMaterial()->setDepthCheckEnabled(false);
    add({0, 0, 100}, Colour::Red);
    add({0, 0, -100}, Colour::Green);
    EXPECT_THAT(render(0.01f).at(0, 0), Near(Colour::Green));
    technique()->getRenderer()->setSorted(true);
    EXPECT_THAT(render(0.01f).at(0, 0), Near(Colour::Red));
}

TEST_P(SetRendererPictureTest, DrawsTheLastOfMoreThanShortIndicesReach)
{
    // These quotas take the vertices past the 65,536 that 16-bit indices reach: 100,000 billboards
    // have 400,000, 5,000 boxes of 16 have 80,000, and 300 spheres of 289 have 86,700.
    const int quota = GetParam() == "Billboard" ? 100'000 : GetParam() == "Box" ? 5000 : 300;
    playRenderer(GetParam(), "", "visual_particle_quota " + std::to_string(quota));
    for (int i = 1; i < quota; ++i)
        add({-50, 0, 0}).setOwnDimensions(2, 2, 2);
    add({50, 0, 0}, Colour::Red);
    EXPECT_EQ(render(0.01f).areaOf(Colour::Red), around(50, 0, 40, 20));

    if (auto* billboards = dynamic_cast<BillboardRenderer*>(technique()->getRenderer()))
    {
        billboards->setUseAccurateFacing(true); // These go through OGRE's own injection.
        EXPECT_EQ(render(0.01f).areaOf(Colour::Red), around(50, 0, 40, 20));
    }
}

TEST_P(SetRendererPictureTest, RunawayParticlesLeaveTheOthersDrawn)
{
    playRenderer(GetParam(), "sorting true");
    // 3e38 is still a finite float, but its square is not, so a squared distance overflows.
    // Sorting is on because a NaN depth is neither less nor greater than another and could upset
    // the order.
    for (const float far : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f})
        add({far, 0, far}).direction = {far, 0, 0};
    add({10, 20, 0});
    step(0.01f);
    EXPECT_EQ(render(0.01f).drawnArea(), around(10, 20, 40, 20));
    if (auto* billboards = dynamic_cast<BillboardRenderer*>(technique()->getRenderer()))
    {
        billboards->setUseAccurateFacing(true);
        EXPECT_EQ(render(0.01f).drawnArea(), around(10, 20, 40, 20));
    }
}

TEST_F(BatchPictureTest, BillboardsShowTheirAtlasCell)
{
    makeQuarters();
    playRenderer("Billboard", "texture_coords_rows 2\n texture_coords_columns 2", "material Quarters");
    // Cells 0 to 4 stand at heights from -80 to 80, 40 apart. The atlas has no cell 4, and that
    // particle shows the last cell, so yellow runs from 30, the foot of cell 3, to 90, the top of
    // cell 4.
    for (int cell = 0; cell < 5; ++cell)
        add({0, 40.0f * float(cell) - 80, 0}).textureCoordinateIndex = std::uint16_t(cell);

    const Picture picture = render(0.01f);
    EXPECT_EQ(picture.areaOf(Colour::Red), (Area{-20, -90, 20, -70}));
    EXPECT_EQ(picture.areaOf(Colour::Green), (Area{-20, -50, 20, -30}));
    EXPECT_EQ(picture.areaOf(Colour::Blue), (Area{-20, -10, 20, 10}));
    EXPECT_EQ(picture.areaOf(YELLOW), (Area{-20, 30, 20, 90}));
}

TEST_F(BatchPictureTest, BillboardsTakeTheirOriginTypeAndRotation)
{
    makeQuarters();
    const float quarterTurn = Ogre::Math::HALF_PI;
    // The areas are those of the red upper left quarter of a 40 by 20 billboard. By default a turn
    // moves the picture within the quad, while the vertex type turns the quad itself, so red
    // becomes 10 wide and 20 high. A common direction of length 2 doubles the height; the
    // particle's own direction, of length 100, does not stretch it.
    const std::tuple<const char*, float, Area> whereRedIs[]{
        {"", 0, {-20, 0, 0, 10}},
        {"billboard_origin bottom_right", 0, {-40, 10, -20, 20}},
        {"", quarterTurn, {-20, -10, 0, 0}},
        {"billboard_rotation_type vertex", quarterTurn, {0, 0, 10, 20}},
        {"billboard_type oriented_common\n common_direction 0 -2 0", 0, {0, -20, 20, 0}},
        {"billboard_type oriented_self", 0, {0, 0, 10, 20}},
        {"billboard_type perpendicular_common\n common_up_vector -1 0 0", 0, {-10, -20, 0, 0}},
        {"billboard_type oriented_shape", 0, {}},
    };
    for (const auto& [lines, rotation, red] : whereRedIs)
    {
        playRenderer("Billboard", lines, "material Quarters");
        // Starts at -1 because the render moves it by 100 * 0.01 = 1, onto the origin.
        add({-1, 0, 0}).direction = {100, 0, 0};
        particle().zRotation = rotation;
        EXPECT_EQ(render(0.01f).areaOf(Colour::Red), red) << lines << ", turned by " << rotation;
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(BatchPictureTest, PointRenderingTakesItsSizeFromTheMaterialAndCanBeSwitchedWhileRunning)
{
    playRenderer("Billboard", "point_rendering true", "visual_particle_quota 70000");
    technique()->getMaterial()->setPointSize(6);
    for (int i = 1; i < 70'000; ++i)
        add({500, 0, 0});
    add({10, 20, 0}, Colour::Red);
    EXPECT_EQ(render(0.01f).areaOf(Colour::Red), (Area{7, 17, 13, 23}));

    static_cast<BillboardRenderer*>(technique()->getRenderer())->setPointRenderingEnabled(false);
    EXPECT_EQ(render(0.01f).areaOf(Colour::Red), (Area{-10, 10, 30, 30}));
}

TEST_F(BatchPictureTest, BoxesTurnWithTheirParticle)
{
    playRenderer("Box");
    add({0, 0, 0}).orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    EXPECT_EQ(render(0.01f).drawnArea(), (Area{-5, -10, 5, 10}));
}

TEST_F(BatchPictureTest, SpheresAreLitByALightThatReachesThemButNotTheirNode)
{
    playRenderer("Sphere", "", "material BaseWhite");
    add({100, 0, 0});
    Ogre::Light* light = scene->createLight();
    light->setAttenuation(80, 1, 0, 0);
    // The light is about 58 away from the sphere but 116 from the origin, with a range of 80. It
    // is found only if lights are looked up from where the particles are.
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(100, 50, 30))->attachObject(light);

    const Picture picture = render(0.01f);
    // At 15 above its centre the sphere of radius 20 faces the light almost squarely, with a
    // cosine of about 0.96. At 15 below it faces away and stays black.
    EXPECT_GT(picture.at(100, 15).r, 0.8f);
    EXPECT_EQ(picture.at(100, -15).r, 0);
}

} // namespace Sparkfield::Testing
