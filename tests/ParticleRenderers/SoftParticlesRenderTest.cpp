/*
 * Plays soft particles in front of a slanted blue wall and measures how far they fade where it
 * comes close behind them. The gap is read from a depth texture that is drawn in a pass of its own
 * before the picture, and the technique's material gives way to one with the prefix NewSoft_. By
 * default the opacity is ((gap - 1) / 50) to the power of 0.8, held between 0 and 1, and most
 * expectations are worked out from that. The later tests take away renderers, cameras, scenes,
 * textures or the plugin, and check that the pass ends or is made again.
 */
#include "support/Files.h"
#include "support/Probes.h"
#include "support/RenderFixture.h"

#include "SparkfieldRenderer.h"

#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace Sparkfield::Testing
{

namespace
{

using Colour = Ogre::ColourValue;

/// One particle that stays where it is.
std::string still(const std::string& more = "")
{
    // The extra lines come last, so that a setting among them replaces one given here: "velocity
    // 100" sets a particle flying after all.
    return "emitter Point\n {\n emission_rate 1\n force_emission true\n velocity 0\n time_to_live 100\n" + more +
           "\n }\n";
}

std::string softRenderer(const std::string& more = "", const std::string& type = "Billboard")
{
    return "renderer " + type + "\n {\n use_soft_particles true\n" + more + "\n }\n";
}

/// A white sprite over x and y from -100 to 100, at z = 0.
std::string sprite(const std::string& material = "Flat")
{
    return "material " + material + "\n default_particle_width 200\n default_particle_height 200\n" + still();
}

// Null if OGRE has no material of that name, which some tests ask for.
Ogre::MaterialPtr material(const std::string& name)
{
    return Ogre::MaterialManager::getSingleton().getByName(name);
}

Ogre::HighLevelGpuProgramPtr makeFragmentProgram(const std::string& name)
{
    auto program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(name, Ogre::RGN_DEFAULT, "glsl",
                                                                                  Ogre::GPT_FRAGMENT_PROGRAM);
    program->setSource("#version 120\nuniform float scale;\nvoid main() { gl_FragColor = vec4(scale); }\n");
    return program;
}

/// A blue wall cuts the plane z = 0 at y = 0 and lies y behind it further up. It ends at x = 50.
class SoftPictureTest : public RenderTest
{
protected:
    SoftPictureTest()
    {
        makeSolidMaterial("Blue", Colour::Blue);
        // At each corner z is -y, so a pixel's row gives its gap. Row 24 has its centre at y =
        // 24.5, where the wall is at z = -24.5, that far behind a sprite at z = 0.
        const Ogre::Vector3 a(-200, -200, 200), b(50, -200, 200), c(50, 200, -200), d(-200, 200, -200);
        wall = place(makeMesh("Wall", {a, b, c, a, c, d}, "Blue"), 0);
    }

    Ogre::Entity* place(const Ogre::MeshPtr& mesh, float z)
    {
        Ogre::Entity* entity = scene->createEntity(mesh);
        // A node of its own for each entity, so that the wall can be moved alone.
        scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, z))->attachObject(entity);
        return entity;
    }

    void playSoft(const std::string& body = sprite() + softRenderer())
    {
        playTechnique(body);
        // It takes a few frames until the renderer has its depth map and the technique its soft
        // material.
        step(0.01f, 3);
    }

    ParticleRenderer* renderer() const { return technique()->getRenderer(); }

    /// How much of a white sprite shows where the wall is 24.5 behind it.
    float alpha() { return render(0.01f).at(0, 24).r; }
    // A gap of 24.5 less 1 is 23.5, and (23.5 / 50) to the power of 0.8 is about 0.55.
    static auto Faded() { return testing::FloatNear(std::pow(23.5f / 50, 0.8f), 0.01f); }

    // Up the middle of the picture: in row -10 the wall is in front, in row 0 the gap of 0.5 is
    // less than 1 and nothing shows yet, in row 10 the opacity is about 0.27, and in row 60 the
    // gap is over 51 and the sprite is solid.
    static void expectFade(const Picture& picture)
    {
        EXPECT_THAT(picture.at(0, -10), Near(Colour::Blue));
        EXPECT_THAT(picture.at(0, 0), Near(Colour::Blue));
        EXPECT_NEAR(picture.at(0, 10).r, std::pow(9.5f / 50, 0.8f), 0.01f);
        EXPECT_THAT(picture.at(0, 24).r, Faded());
        EXPECT_THAT(picture.at(0, 60), Near(Colour::White));
        EXPECT_THAT(picture.at(70, 0), Near(Colour::White)) << "Nothing is behind it here.";
    }

    // Looked up by name each time, since both the texture and its name can change during a test.
    // Null if there is none.
    static Ogre::TexturePtr depthTexture()
    {
        return Ogre::TextureManager::getSingleton().getByName(manager().getDepthTextureName());
    }

    // The texture may outlive the pass and be used again later, so its existence proves nothing.
    // The pass is on while the texture's render target updates itself and has its one viewport.
    static bool depthIsDrawn()
    {
        const Ogre::TexturePtr texture = depthTexture();
        const Ogre::RenderTarget* depth = texture ? texture->getBuffer()->getRenderTarget() : nullptr;
        return depth && depth->isAutoUpdated() && depth->getNumViewports() == 1;
    }

    /// Moves the wall back and forth by 10, so that a stale depth map shows.
    void moveWall()
    {
        back = 10 - back;
        wall->getParentSceneNode()->setPosition(0, 0, -back);
    }
    // With the wall moved back the gap is 34.5 and the opacity about 0.73 instead of 0.55, so an
    // old depth map cannot pass for a new one.
    auto fadedOverWall() const { return testing::FloatNear(std::pow((23.5f + back) / 50, 0.8f), 0.01f); }

    // The tests count this message in the log to see that a loss is noticed, and noticed once.
    static constexpr const char* LOST = "Sparkfield: The host has destroyed part of the depth map, which is made again";

    /// A new camera like the fixture's takes over the viewport.
    void useNewCamera(float z)
    {
        camera = scene->createCamera("Next");
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        camera->setOrthoWindow(SIZE, SIZE);
        scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, z))->attachObject(camera);
        // The old viewport has the z-order that addViewport uses by default, and OGRE does not
        // take a second one there.
        target->removeAllViewports();
        viewport = target->addViewport(camera);
    }

    Ogre::Entity* wall;
    float back = 0;
};

} // namespace

TEST_F(SoftPictureTest, FadesTowardsAWallInATextureAndInAWindow)
{
    Ogre::RenderWindow* window = engine.root().createRenderWindow("Soft", SIZE, SIZE, false);
    window->addViewport(camera);
    playSoft();
    expectFade(render());
    // Without swapping the buffers, so that the picture is read from the frame just drawn.
    window->update(false);
    expectFade(Picture(*window));
}

TEST_F(SoftPictureTest, FadesTheSameInPerspective)
{
    camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    // The camera is 1000 units away, and 1000 * 0.128 is 128, half the picture's height. So in the
    // plane z = 0 a unit still covers one pixel.
    camera->setFOVy(2 * Ogre::Math::ATan(0.128f));
    playSoft();
    const Picture picture = render();
    EXPECT_THAT(picture.at(0, 0), Near(Colour::Blue));
    // The line of sight climbs on its way behind the sprite and meets the wall a little higher.
    // There y = 24.5 * (1 + y / 1000), so the gap is 24.5 / (1 - 0.0245), about 25.1.
    EXPECT_NEAR(picture.at(0, 24).r, std::pow((24.5f / (1 - 0.0245f) - 1) / 50, 0.8f), 0.01f);
}

TEST_F(SoftPictureTest, EachSettingChangesTheFade)
{
    playSoft(sprite() + softRenderer("soft_particles_contrast_power 1\n soft_particles_scale 0.5\n"
                                     "soft_particles_delta 0"));
    // The opacity is (gap * scale + delta) / 50, raised to the contrast power. Here that is 24.5 *
    // 0.5 / 50 = 0.245, then 0.49 with a scale of 1, (24.5 + 15.5) / 50 = 0.8 with the new delta,
    // and 0.8 squared is 0.64.
    EXPECT_NEAR(alpha(), 0.245f, 0.01f);
    renderer()->setSoftParticlesScale(1);
    EXPECT_NEAR(alpha(), 0.49f, 0.01f);
    renderer()->setSoftParticlesDelta(15.5f);
    EXPECT_NEAR(alpha(), 0.8f, 0.01f);
    renderer()->setSoftParticlesContrastPower(2);
    EXPECT_NEAR(alpha(), 0.64f, 0.01f);
    renderer()->setSoftParticlesScale(0);
    // With a scale of 0 the formula alone would give (15.5 / 50) squared, about 0.1. Where nothing
    // lies behind, the sprite has to stay solid all the same.
    EXPECT_THAT(render().at(70, 0), Near(Colour::White));
}

TEST_F(SoftPictureTest, TheDepthScaleMultipliesTheGap)
{
    manager().setDepthScale(2);
    playSoft();
    // The gap counts double and the 1 that is taken off does not: 2 * 24.5 - 1 = 48.
    EXPECT_NEAR(alpha(), std::pow(48.0f / 50, 0.8f), 0.01f);
}

TEST_F(SoftPictureTest, ShowsFromItsFirstFrameAndFollowsTheSceneAtOnce)
{
    playTechnique(sprite() + softRenderer());
    // Stops at the very frame in which the soft material appears, so that the picture in the
    // target is the first one drawn with it.
    for (int frame = 0; frame < 3 && technique()->getMaterialName() == "Flat"; ++frame)
        step(0.01f);
    ASSERT_EQ(technique()->getMaterialName(), "NewSoft_Flat");
    // The depth map holds nothing yet in this frame, and the sprite shows unfaded instead of not
    // at all. The next frame fades it.
    EXPECT_THAT(Picture(*target).at(0, 24), Near(Colour::White));
    EXPECT_THAT(alpha(), Faded());
    wall->setVisible(false);
    // One frame after the wall is hidden it must be gone from the depth map as well, or the sprite
    // would fade towards nothing.
    EXPECT_EQ(alpha(), 1);
}

TEST_F(SoftPictureTest, ShowsColourTimesTheFirstTextureAndAlwaysBlends)
{
    makeTexture("Stripes", 1, {Colour::White, Colour::White, Colour::Green, Colour::Green});
    makeMaterial("Added", "Stripes")->setSceneBlending(Ogre::SBT_ADD);
    playSoft("material Added\n default_particle_width 200\n default_particle_height 200\n" + still("colour 1 1 0 1") +
             softRenderer());
    // The upper half of the texture is white and gives the particle's yellow, the lower half is
    // green. Had the additive blending of the host's material been kept, yellow over the blue wall
    // would have come out white.
    const Picture picture = render();
    EXPECT_THAT(picture.at(0, 60), Near(Colour(1, 1, 0)));
    EXPECT_THAT(picture.at(70, -50), Near(Colour::Green));
    EXPECT_FALSE(material("NewSoft_Added")->getTechnique(0)->getPass(0)->getLightingEnabled());
}

TEST_F(SoftPictureTest, FindsItsTexturesFromAnotherResourceGroup)
{
    makeTexture("Yellow", 1, {Colour(1, 1, 0)});
    makeMaterial("Painted", "Yellow");
    TemporaryFolder folder;
    folder.write("smoke.sf", inTechnique(sprite("Painted") + softRenderer()));
    engine.addFolder(folder.path(), "Effects");
    create("Test")->start();
    step(0.01f, 3);

    EXPECT_EQ(technique()->getMaterial()->getGroup(), "Effects");
    EXPECT_THAT(alpha(), Faded());
    EXPECT_THAT(render().at(0, 60), Near(Colour(1, 1, 0)));

    // A system may outlive its group.
    technique()->setMaterialName("Flat");
    renderer()->setUseSoftParticles(false);
    // The soft material made for this system was in the group that goes here. Switching soft
    // particles on again has to find another place for the new one.
    Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("Effects");
    renderer()->setUseSoftParticles(true);
    step(0.01f, 2);
    EXPECT_THAT(alpha(), Faded());
}

TEST_F(SoftPictureTest, SpheresTrailsAndBeamsFadeToo)
{
    // The sphere's front lies at z = 0 over the point that is looked at; the other two run along y, up through it.
    const std::string size = "material Flat\n default_particle_width 100\n";
    const std::string flying = still("position 0 -50 0\n velocity 100\n angle 0");
    for (const std::string& body :
         {size + still("position 0 24.5 -50") + softRenderer("", "Sphere"),
          size + flying + softRenderer("random_initial_colour false\n colour_change 0 0 0 0", "RibbonTrail"),
          size + flying + softRenderer("number_of_segments 0", "Beam")})
    {
        SCOPED_TRACE(body);
        playSoft(body);
        // At 100 units a second these 1.5 seconds take the flying particle from y = -50 to about
        // 100, well past row 24, where the fade is read.
        step(0.1f, 15);
        EXPECT_THAT(alpha(), Faded());
        EXPECT_THAT(render().at(0, -10), Near(Colour::Blue));
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(SoftPictureTest, FadesTowardsTheSolidParticlesOfOtherEffectsInTheFrameTheyMove)
{
    wall->setVisible(false);
    makeSquareMesh("Card", 1);
    playSoft();
    for (const std::string solid : {"Billboard\n {", "Box\n {", "Entity\n {\n mesh_name Card"})
    {
        // The soft sprite from above goes on playing. What is played here is a second system, and
        // the one destroyed at the end of the round.
        SCOPED_TRACE(solid);
        playTechnique(sprite("Blue") + "default_particle_depth 0.01\n renderer " + solid + "\n }");
        step(0.01f, 3);
        // As far behind the sprite as the wall is in row 24, so the same fade is due. It is read
        // in the very next picture, where a depth map drawn before the particles are updated would
        // still have the old place.
        particle().position.z = -24.5f;
        EXPECT_THAT(alpha(), Faded());
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(SoftPictureTest, BoxesAndMeshesFadeToo)
{
    makeSquareMesh("Card", 1); // It has no vertex colours.
    for (const std::string& flatShape : {softRenderer("", "Box"), softRenderer("mesh_name Card", "Entity")})
    {
        SCOPED_TRACE(flatShape);
        // So thin a box has its front within 0.005 of z = 0, and the values for a flat sprite hold
        // for it too.
        playSoft(sprite() + "default_particle_depth 0.01\n" + flatShape);
        expectFade(render());
        system->stop();
        EXPECT_THAT(render().at(0, 60), Near(Colour::Blue));
    }
}

TEST_F(SoftPictureTest, ASpinningShapeLeavesTheDepthMapOfItsSoftMaterialStill)
{
    const std::size_t controllers = ControllerCensus::count();
    // The rotator turns the textures of the technique's material, and the soft one has the depth
    // map among them. If that turned as well, the gap would be read at the wrong pixel and the
    // fade would not fit.
    playSoft(sprite() + "default_particle_depth 0.01\n" + section("affector TextureRotator") + softRenderer("", "Box"));
    expectFade(render());
    manager().destroyParticleSystem(system, scene);
    render();
    // The soft material stays with OGRE, and would keep the depth map's spin. A picture's spin stays, by design.
    EXPECT_EQ(ControllerCensus::count(), controllers);
}

TEST_F(SoftPictureTest, TrailsBeamsAndLightsShowAfterThePassUnlessStopped)
{
    for (const std::string type : {"RibbonTrail", "Beam", "Light"})
    {
        SCOPED_TRACE(type);
        // Starts at x = 90 and flies to the right, away from the wall, which ends at 50. Nothing
        // is behind it there, so trail and beam show in full white.
        playSoft("material Flat\n" + still("position 90 0 0\n velocity 100\n angle 0") +
                 softRenderer(type == "RibbonTrail" ? "random_initial_colour false" : "", type));
        step(0.1f, 5);
        EXPECT_EQ(technique()->getMaterialName(), "NewSoft_Flat");
        // The pass must leave a renderer as visible as it found it: shown while the system plays,
        // and still hidden once it has stopped. A light is visible too, though it draws no pixels
        // itself.
        EXPECT_TRUE(renderer()->isVisible());
        EXPECT_EQ(render().countOf(Colour::White) > 0, type != "Light");
        system->stop();
        EXPECT_EQ(render().countOf(Colour::White), 0);
        EXPECT_FALSE(renderer()->isVisible());
    }
}

TEST_F(SoftPictureTest, OnlyTheNearestSolidSurfaceCounts)
{
    // The wall is drawn before the surface behind it, so a depth map that kept the last value
    // instead of the nearest would lose the wall.
    wall->setRenderQueueGroup(10);
    place(makeSquareMesh("Far", 400, "Blue"), -500)->setRenderQueueGroup(20);
    // Blended, and therefore not solid. It leaves the picture unchanged, but it hangs in front of
    // everything, and in the depth map it would hide all that lies behind.
    makeMaterial("Glass")->setSceneBlending(Ogre::SBF_ZERO, Ogre::SBF_ONE);
    place(makeSquareMesh("Pane", 400, "Glass"), 300);
    playSoft();
    expectFade(render());
}

TEST_F(SoftPictureTest, ThePassLeavesTheHostsSettingsAsTheyWere)
{
    struct Listener final : Ogre::RenderQueue::RenderableListener
    {
        bool renderableQueued(Ogre::Renderable*, Ogre::uint8, Ogre::ushort, Ogre::Technique**,
                              Ogre::RenderQueue*) override
        {
            return true;
        }
    } listener;
    // The pass needs a listener of its own on this queue and has to put the host's back
    // afterwards.
    scene->getRenderQueue()->setRenderableListener(&listener);
    playSoft();

    // A solid material is used as given, and its sprite still stays out of the depth map.
    technique()->setMaterialName("Blue");
    EXPECT_THAT(render().at(70, 0), Near(Colour::Blue));
    Ogre::Image depth;
    depthTexture()->convertToImage(depth);
    // The value 1 stands for nothing there. The sprite covers this pixel in the picture, so it
    // would show here if it had been drawn into the map.
    EXPECT_EQ(depth.getColourAt(128 + 70, 128, 0).r, 1);
    // Image rows count from the top, so row 127 - 24 = 103 has its centre at y = 24.5. The camera
    // is 1000 units from the sprite and the wall 24.5 further, which makes 1024.5.
    EXPECT_NEAR(depth.getColourAt(128, 127 - 24, 0).r * ParticleSystemManager::WHITE_DEPTH, 1024.5f, 0.1f);

    renderer()->setVisible(false);
    EXPECT_THAT(render().at(70, 0), Near(Colour::Black));
    system->stop();
    system->start();
    system->setFixedTimeout(0.05f); // It stops in a controller, which runs inside the depth pass.
    step(0.1f, 3);
    EXPECT_FALSE(renderer()->isVisible());

    // With the host's target switched off, the depth pass is the last to use the camera. OGRE
    // notes the latest viewport in the camera, so the pass has to hand the host's back.
    target->setAutoUpdated(false);
    step(0.01f);
    EXPECT_EQ(camera->getViewport(), viewport);
    EXPECT_EQ(scene->getRenderQueue()->getRenderableListener(), &listener);
    // The listener is a local object, and the queue would keep a pointer to it beyond this test.
    scene->getRenderQueue()->setRenderableListener(nullptr);
}

TEST_F(SoftPictureTest, SettersLeaveTheHostsShaderAlone)
{
    makeFragmentProgram("Own");
    Ogre::Pass* pass = makeMaterial("Shaded")->getTechnique(0)->getPass(0);
    pass->setFragmentProgram("Own");
    pass->getFragmentProgramParameters()->setNamedConstant("scale", 7.0f);
    playTechnique(sprite("Shaded") + softRenderer());
    // The first round calls the setters before any frame has run, the second after the technique
    // had frames in which to become soft. In neither may they write to the host's program, whose
    // parameter is called scale as well.
    for (const bool active : {false, true})
    {
        technique()->setMaterialName("Shaded");
        renderer()->setSoftParticlesScale(2);
        renderer()->setSoftParticlesDelta(2);
        EXPECT_EQ(*pass->getFragmentProgramParameters()->getFloatPointer(0), 7) << active;
        step(0.01f, 3);
    }

    // A material set by hand is kept as it is. Switching soft particles off and on asks for a soft
    // one again.
    EXPECT_EQ(technique()->getMaterialName(), "Shaded");
    renderer()->setUseSoftParticles(false);
    renderer()->setUseSoftParticles(true);
    step(0.01f);
    EXPECT_EQ(technique()->getMaterialName(), "NewSoft_Shaded");
}

TEST_F(SoftPictureTest, EveryWayOutRestoresTheMaterialAndEndsThePass)
{
    const std::vector<std::function<void()>> ways{
        [&] { renderer()->setUseSoftParticles(false); },
        [&] { technique()->setRenderer("Billboard"); },
        [&] { technique()->destroyRenderer(); },
        [&]
        {
            // The pass has to end with the removal already, not just when the renderer is
            // destroyed. Once removed, the renderer is the caller's to hand back.
            ParticleRenderer* removed = renderer();
            technique()->removeRenderer(removed);
            EXPECT_FALSE(depthIsDrawn());
            manager().destroyRenderer(removed);
        },
    };
    for (const auto& leave : ways)
    {
        playSoft();
        EXPECT_THAT(alpha(), Faded());
        leave();
        EXPECT_EQ(technique()->getMaterialName(), "Flat");
        EXPECT_FALSE(depthIsDrawn());
        // If a renderer is left, the sprite is solid again, which gives 1. Without one the bare
        // wall shows, and its red is 0.
        EXPECT_EQ(alpha(), renderer() ? 1 : 0);
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(SoftPictureTest, WorksWhenMaterialsAreNotLoadedAutomatically)
{
    manager().setAutoLoadMaterials(false);
    playSoft();
    EXPECT_THAT(alpha(), Faded());
    renderer()->setUseSoftParticles(false);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(SoftPictureTest, ACloneOfALiveTechniqueAsksForItself)
{
    // The script already names a soft material. The prefix must be taken off and not put on twice,
    // as the last check makes sure.
    playSoft(sprite("NewSoft_Flat") + softRenderer());
    ParticleSystem* source = system;
    ParticleTechnique* clone = manager().cloneTechnique(technique());
    EXPECT_EQ(clone->getMaterialName(), "Flat");
    create()->addTechnique(clone);
    system->start();
    step(0.01f, 3);
    // The pass also serves the clone, so it must go on when the technique that first asked for it
    // is destroyed.
    manager().destroyParticleSystem(source, scene);

    EXPECT_TRUE(depthIsDrawn());
    EXPECT_THAT(alpha(), Faded());
    EXPECT_EQ(clone->getMaterialName(), "NewSoft_Flat");
    EXPECT_FALSE(material("NewSoft_NewSoft_Flat"));
}

TEST_F(SoftPictureTest, EmittedTechniquesComeAndGo)
{
    play(inSystem("technique\n {\n emitted_technique_quota 20\n emitter Point\n {\n emits technique_particle puff\n"
                  "emission_rate 50\n time_to_live 0.2\n velocity 0\n }\n }\n technique puff\n {\n" +
                  sprite() + softRenderer() + "}"));
    // Fifty a second that live 0.2 seconds make about ten techniques at a time, within the quota
    // of 20. The 0.8 seconds cover about four generations, so renderers register and leave all the
    // while.
    step(0.02f, 40);
    const Picture picture = render(0.02f);
    EXPECT_THAT(picture.at(0, 0), Near(Colour::Blue));
    EXPECT_THAT(picture.at(70, 0), Near(Colour::White));
    manager().destroyParticleSystem(system, scene);
    EXPECT_FALSE(depthIsDrawn());
}

TEST_F(SoftPictureTest, TheLastRendererMayLeaveDuringThePass)
{
    playSoft();
    struct Leaver final : Ogre::Camera::Listener
    {
        // OGRE calls this whenever the camera starts to render, which includes the depth pass. It
        // therefore destroys the renderer for which the pass is being drawn, and in later calls
        // finds none.
        void cameraPreRenderScene(Ogre::Camera*) override { technique->destroyRenderer(); }
        ParticleTechnique* technique = nullptr;
    } leaver;
    leaver.technique = technique();
    camera->addListener(&leaver);
    EXPECT_THAT(render().at(0, 60), Near(Colour::Blue));
    camera->removeListener(&leaver);
    EXPECT_FALSE(depthIsDrawn());
    EXPECT_EQ(scene->getRenderQueue()->getRenderableListener(), nullptr);
}

TEST_F(SoftPictureTest, AFailedMaterialLeavesNothingBehind)
{
    // Takes the name that the library wants for its own fragment program, so that the soft
    // material cannot be made.
    const auto impostor = makeFragmentProgram("Sparkfield_SoftFP");
    playTechnique(sprite() + softRenderer());
    // Updates without drawing, so that the exception comes out of the call below and not out of a
    // frame.
    update(0.01f, 3);
    EXPECT_THROW(system->_updateRenderQueue(scene->getRenderQueue(), camera, camera), Ogre::Exception);
    EXPECT_FALSE(material("NewSoft_Flat"));
    EXPECT_EQ(technique()->getMaterialName(), "Flat");
    // A hidden system is not asked to queue itself, so this frame runs without a new attempt.
    node->setVisible(false);
    step(0.01f);
    EXPECT_FALSE(depthIsDrawn());

    // With the name free again the next attempt must succeed, which shows that the failed one left
    // nothing in its way.
    Ogre::HighLevelGpuProgramManager::getSingleton().remove(impostor);
    node->setVisible(true);
    step(0.01f, 2);
    EXPECT_THAT(alpha(), Faded());
}

TEST_F(SoftPictureTest, AMainCameraNeedsAViewport)
{
    Ogre::Camera* main = scene->createCamera("Main");
    EXPECT_FALSE(manager().notifyDepthMapNeeded(main, scene));
    EXPECT_FALSE(manager().notifyDepthMapNeeded(nullptr, scene));
    EXPECT_FALSE(manager().notifyDepthMapNeeded(camera, nullptr));
    // This camera has had a viewport and lost it, which must count as having none.
    target->addViewport(main, 1);
    target->removeViewport(1);

    playTechnique(sprite() + softRenderer());
    system->setMainCamera(main);
    step(0.01f, 3);
    // Without a depth map the sprite stays plain rather than vanishing, and the technique goes on
    // asking until its main camera has a viewport.
    EXPECT_EQ(technique()->getMaterialName(), "Flat");
    EXPECT_EQ(manager().getDepthTextureName(), "");
    system->setMainCamera(camera);
    step(0.01f);
    EXPECT_THAT(alpha(), Faded());
}

TEST_F(SoftPictureTest, ARendererRegisteredTwiceLeavesTwice)
{
    playSoft();
    // The renderer has registered itself already, so this is the second time. One call to leave
    // must not end the pass, the second one must.
    manager().registerSoftParticlesRenderer(renderer());
    manager().unregisterSoftParticlesRenderer(renderer());
    EXPECT_THAT(alpha(), Faded());
    manager().unregisterSoftParticlesRenderer(renderer());
    EXPECT_FALSE(depthIsDrawn());

    // The host may also have the depth map drawn without any soft renderer. It then lasts until
    // the host destroys it.
    manager().createDepthMap(camera, scene);
    step(0.01f);
    EXPECT_TRUE(depthIsDrawn());
    manager().destroyDepthMap();
    EXPECT_FALSE(depthIsDrawn());
}

TEST_F(SoftPictureTest, GoesOnWithAnotherCameraOrScene)
{
    playSoft();
    scene->destroyCamera(camera);
    // The pass ends as soon as its camera is gone and not at the next frame, in which it would be
    // rendered through a destroyed camera.
    EXPECT_FALSE(depthIsDrawn());
    useNewCamera(700);
    step(0.01f);
    expectFade(render());

    // The wall and the system go with the scene. That is why a plain square takes the wall's place
    // below, 24.5 behind the sprite, and the effect is played anew.
    engine.root().destroySceneManager(scene);
    EXPECT_FALSE(depthIsDrawn());
    scene = engine.root().createSceneManager();
    useNewCamera(400);
    place(makeSquareMesh("Back", 400, "Blue"), -24.5f);
    playSoft();
    EXPECT_THAT(alpha(), Faded());
}

TEST_F(SoftPictureTest, IsMadeAgainWhenTheHostDestroysPartOfIt)
{
    const auto depthTarget = [] { return depthTexture()->getBuffer()->getRenderTarget(); };
    Ogre::RenderSystem& renderSystem = *engine.root().getRenderSystem();
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"texture removed", [] { Ogre::TextureManager::getSingleton().remove(depthTexture()); }},
        {"texture unloaded", [] { depthTexture()->unload(); }},
        {"render target destroyed", [&] { renderSystem.destroyRenderTarget(depthTarget()->getName()); }},
        {"viewport removed", [&] { depthTarget()->removeAllViewports(); }},
    };

    playSoft();
    for (const auto& [what, destroy] : ways)
    {
        SCOPED_TRACE(what);
        const int losses = logged(LOST);
        destroy();
        // Without this an untouched old map would give the same picture as a new one.
        moveWall();
        step(0.01f, 2);
        ASSERT_TRUE(depthIsDrawn());
        EXPECT_THAT(alpha(), fadedOverWall());
        // Exactly one message for a loss, however many frames it takes to make the map again.
        EXPECT_EQ(logged(LOST), losses + 1);
    }

    // The render target may also go while no renderer is soft.
    renderer()->setUseSoftParticles(false);
    step(0.01f);
    renderSystem.destroyRenderTarget(depthTarget()->getName());
    renderer()->setUseSoftParticles(true);
    moveWall();
    step(0.01f, 2);
    EXPECT_THAT(alpha(), fadedOverWall());
    // Once for the third way in the list and once for the loss just now. The other ways leave the
    // render target to the texture, or take both away.
    EXPECT_EQ(logged("Sparkfield: The host has destroyed the render target of the depth texture, which is made anew"),
              2);
}

TEST_F(SoftPictureTest, LeavesATextureOfTheHostUnderItsNameAloneAndMakesItsOwnUnderANewOne)
{
    auto& textures = Ogre::TextureManager::getSingleton();
    using Make = std::function<Ogre::TexturePtr(const std::string&)>;
    const auto manual = [&](Ogre::uint size, Ogre::PixelFormat format, int usage) -> Make
    {
        return [=, &textures](const std::string& name)
        { return textures.createManual(name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, size, size, 0, format, usage); };
    };
    // The image reads these values in place, so they have to live as long as the function below
    // may be called.
    float texels[] = {0.5f, 1};
    const Make loaded = [&](const std::string& name)
    {
        Ogre::Image image;
        image.loadDynamicImage(reinterpret_cast<Ogre::uchar*>(texels), 1, 2, 1, Ogre::PF_FLOAT32_R);
        return textures.loadImage(name, Ogre::RGN_DEFAULT, image, Ogre::TEX_TYPE_2D, 0);
    };
    const Make declared = [&](const std::string& name) { return textures.create(name, Ogre::RGN_DEFAULT); };

    // Each kind is put under the name of the depth texture after that was removed. The last two
    // come while no renderer is soft, when the library has no pass running that could notice the
    // loss.
    const struct
    {
        const char* what;
        Make make;
        bool whileSoft;
    } kinds[] = {
        {"an ordinary texture", manual(SIZE, Ogre::PF_FLOAT32_R, Ogre::TU_DEFAULT), true},
        {"a render target of another size", manual(16, Ogre::PF_FLOAT32_R, Ogre::TU_RENDERTARGET), true},
        {"a render target of another format", manual(SIZE, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET), true},
        {"a render target like the depth map's", manual(SIZE, Ogre::PF_FLOAT32_R, Ogre::TU_RENDERTARGET), true},
        {"a texture loaded from an image", loaded, true},
        {"a texture declared and not loaded", declared, true},
        {"an ordinary texture while nothing is soft", manual(SIZE, Ogre::PF_BYTE_RGBA, Ogre::TU_DEFAULT), false},
        {"a render target while nothing is soft", manual(SIZE, Ogre::PF_FLOAT32_R, Ogre::TU_RENDERTARGET), false},
    };
    // What must be the same afterwards, including whether the texture is loaded: one that is
    // merely declared must not be loaded by a lookup.
    const auto stateOf = [](const Ogre::Texture& texture)
    {
        return std::tuple(texture.getWidth(), texture.getHeight(), texture.getFormat(), texture.getUsage(),
                          texture.isLoaded());
    };

    playSoft();
    std::vector<Ogre::TexturePtr> hosts;
    for (const auto& [what, make, whileSoft] : kinds)
    {
        SCOPED_TRACE(what);
        const int losses = logged(LOST);
        const std::string name = manager().getDepthTextureName();
        if (!whileSoft)
        {
            renderer()->setUseSoftParticles(false);
            step(0.01f);
        }
        // The library's own texture has to go first, since OGRE allows a name only once.
        textures.remove(depthTexture());
        // The list keeps the host's textures alive, so the names taken pile up and the library has
        // to find a new one in each round.
        const Ogre::TexturePtr host = hosts.emplace_back(make(name));
        const auto state = stateOf(*host);
        renderer()->setUseSoftParticles(true);
        moveWall();
        step(0.01f, 2);

        EXPECT_EQ(textures.getByName(name), host);
        EXPECT_EQ(stateOf(*host), state);
        // A render target could be mistaken for the library's own. It must get no viewport and go
        // on updating itself as the host has set it.
        if (host->getUsage() & Ogre::TU_RENDERTARGET)
        {
            const Ogre::RenderTarget* hostTarget = host->getBuffer()->getRenderTarget();
            EXPECT_EQ(hostTarget->getNumViewports(), 0);
            EXPECT_TRUE(hostTarget->isAutoUpdated());
        }

        ASSERT_NE(manager().getDepthTextureName(), name);
        ASSERT_TRUE(depthIsDrawn());
        // The soft material was made for the old name. Its texture unit has to follow to the new
        // one, in name and in the texture it really holds, or it would read the host's texture as
        // depth.
        const Ogre::TextureUnitState* unit = material(technique()->getMaterialName())
                                                 ->getTechnique(0)
                                                 ->getPass(0)
                                                 ->getTextureUnitState(ParticleSystemManager::SF_DEPTH_MAP_COMP_NAME);
        EXPECT_EQ(unit->getTextureName(), manager().getDepthTextureName());
        EXPECT_EQ(unit->_getTexturePtr(), depthTexture());
        EXPECT_THAT(alpha(), fadedOverWall());
        // With soft particles switched off there was no pass to lose, so nothing is logged.
        EXPECT_EQ(logged(LOST), losses + (whileSoft ? 1 : 0));
    }

    // Loaded again, the library passes over the host's textures to find its own.
    const Ogre::TexturePtr own = depthTexture();
    // The reloaded library remembers nothing of the names given before. It has to tell its own
    // texture from the eight of the host by what OGRE still holds.
    engine.root().unloadPlugin(Engine::PLUGIN);
    engine.root().loadPlugin(Engine::PLUGIN);
    playSoft();
    EXPECT_EQ(depthTexture(), own);
    EXPECT_THAT(alpha(), fadedOverWall());
    for (const Ogre::TexturePtr& host : hosts)
        EXPECT_EQ(textures.getByName(host->getName()), host);
}

TEST_F(SoftPictureTest, ReadsTheHostsTextureUntilItIsReset)
{
    // A surface 11 behind the sprite in the upper half, and none in the lower.
    float texels[] = {1011 / ParticleSystemManager::WHITE_DEPTH, 1};
    Ogre::Image image;
    image.loadDynamicImage(reinterpret_cast<Ogre::uchar*>(texels), 1, 2, 1, Ogre::PF_FLOAT32_R);
    Ogre::TextureManager::getSingleton().loadImage("Host", Ogre::RGN_DEFAULT, image, Ogre::TEX_TYPE_2D, 0);

    manager().setExternDepthTextureName("Host");
    playSoft();
    // The camera is 1000 units from the sprite, so the 1011 in the texture is a gap of 11, and (11
    // - 1) / 50 is 0.2. In the lower half the value 1 leaves the sprite solid, although the wall
    // is really in front of it there.
    EXPECT_NEAR(alpha(), std::pow(0.2f, 0.8f), 0.01f);
    EXPECT_THAT(render().at(70, -10), Near(Colour::White));
    EXPECT_EQ(manager().getDepthTextureName(), "Host");
    // With the host's texture in use no depth pass is needed, so not even its programs are made.
    EXPECT_FALSE(Ogre::HighLevelGpuProgramManager::getSingleton().getByName("Sparkfield_DepthMapVP"));

    manager().resetExternDepthTextureName();
    step(0.01f);
    expectFade(render());

    // A renderer that goes while the host's texture is set must not be remembered.
    const Ogre::TexturePtr own = depthTexture();
    manager().setExternDepthTextureName("Host");
    manager().destroyParticleSystem(system, scene);
    manager().resetExternDepthTextureName();
    EXPECT_FALSE(depthIsDrawn());
    playSoft();
    expectFade(render());
    // The library's own texture is taken up again after the detour, not replaced by another.
    EXPECT_EQ(depthTexture(), own);
}

TEST_F(SoftPictureTest, SurvivesReloadingThePlugin)
{
    playSoft();
    const Ogre::TexturePtr texture = depthTexture();
    engine.root().unloadPlugin(Engine::PLUGIN);
    // The texture stays with OGRE when the plugin goes. Its viewport must not, since OGRE would go
    // on rendering the pass with nobody left to look after it.
    EXPECT_EQ(texture->getBuffer()->getRenderTarget()->getNumViewports(), 0);
    EXPECT_THAT(render().at(0, 60), Near(Colour::Blue));

    engine.root().loadPlugin(Engine::PLUGIN);
    playSoft();
    expectFade(render());
    // The library loaded again takes up the texture it left behind instead of making a second one.
    EXPECT_EQ(depthTexture(), texture);
}

} // namespace Sparkfield::Testing
