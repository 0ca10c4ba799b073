// What the light, entity, ribbon-trail and beam renderers have in common: their objects hang in the scene graph.

#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RenderFixture.h"

#include <OgreEntity.h>
#include <OgreViewport.h>

#include <limits>

namespace Sparkfield::Testing
{
namespace
{

// One renderer under test. The name is that of the script, ogreType the one under which OGRE lists
// the objects that the renderer makes, and the two can differ: Beam makes BillboardChain objects.
// The settings go into the renderer's section.
struct SlotType
{
    std::string name;
    std::string ogreType;
    std::string settings;
};

// GoogleTest finds this function by the argument's type and builds the test names from it, so a
// name may hold letters, digits and underscores only.
void PrintTo(const SlotType& type, std::ostream* stream)
{
    *stream << type.name;
}

/// Particles leave the origin along +x at 100 units a second. A lit wall stands behind them, so that lights show too.
class SlotRendererTest : public RenderTest, public testing::WithParamInterface<SlotType>
{
protected:
    SlotRendererTest()
    {
        makeSquareMesh("Square", 10);
        makeSquareMesh("Wall", 256);
        buildWall();
    }

    // Also called after clearScene, which takes the wall's node and entity away. The mesh belongs
    // to OGRE's mesh manager and is still there then.
    void buildWall()
    {
        wall = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -200));
        wall->attachObject(scene->createEntity("Wall"));
    }

    // The extra lines come last, so that a setting among them replaces the one given here, as
    // "visual_particle_quota 200" does with the quota of 4.
    static std::string drawing(const std::string& lines = "", int count = 1)
    {
        return "material Flat\nvisual_particle_quota 4\ndefault_particle_width 10\ndefault_particle_height 10\n" +
               section("renderer " + GetParam().name, GetParam().settings) +
               burst(count, "velocity 100\ntime_to_live 100") + lines + "\n";
    }

    void playAndFly(const std::string& script)
    {
        play(script);
        step(0.1f, 4);
        ASSERT_TRUE(shows());
    }

    /// OGRE has chosen its lights before a level of detail is picked, hence two frames.
    bool shows()
    {
        step(0.01f);
        return render(0.01f).drawnCount() > 0;
    }

    /// Of the renderer: what is there besides the wall.
    std::size_t countObjects() const
    {
        // The wall is an entity itself, so one is taken off for that type: five entities count as
        // four. The wall has to exist then, since the count is unsigned and 0 - 1 would wrap
        // round.
        return objectsIn(scene, GetParam().ogreType).size() - (GetParam().ogreType == "Entity");
    }

    // Takes the name of a slot's node, read before the end, because a pointer to that node would
    // dangle by now. The frames that shows() runs come last and would reveal anything that is
    // built again.
    void expectNothingLeft(const std::string& nodeName)
    {
        EXPECT_EQ(countObjects(), 0u);
        EXPECT_EQ(node->numChildren(), 0);
        EXPECT_FALSE(scene->hasSceneNode(nodeName));
        EXPECT_FALSE(shows());
    }

    Ogre::SceneNode* wall = nullptr;
};

TEST_P(SlotRendererTest, ShowsLiveParticlesOnly)
{
    playAndFly(inTechnique(drawing()));
    const std::size_t objects = countObjects();

    system->stop();
    EXPECT_FALSE(shows());
    // OGRE passes this on to everything attached to the node and its children, including the slots
    // that the renderer keeps hidden. They must be hidden again before the picture.
    node->setVisible(true);
    EXPECT_FALSE(shows()) << "idle slots were brought out";

    const std::function<void()> endings[] = {[&] { particle().timeToLive = 0; },
                                             [&] { technique()->lockAllParticles(); }};
    for (const auto& end : endings)
    {
        system->start();
        step(0.1f, 4);
        EXPECT_TRUE(shows());
        end();
        EXPECT_FALSE(shows());
    }
    // Starting over twice has used the same objects again and added none.
    EXPECT_EQ(countObjects(), objects);
}

TEST_P(SlotRendererTest, HidesWhileTheHostHasSwitchedItOff)
{
    playAndFly(inTechnique(drawing()));
    // A paused system keeps its particles in place, so the number of pixels before and after a
    // switch can be compared exactly.
    system->pause();
    const int drawn = render().drawnCount();

    const std::function<void(bool)> switches[] = {[&](bool on) { technique()->setEnabled(on); },
                                                  [&](bool on) { system->setVisible(on); }};
    for (const auto& turn : switches)
    {
        turn(false);
        EXPECT_FALSE(shows());
        turn(true);
        // A frame in which no time passes lets the renderer bring its objects back without moving
        // anything.
        step(0);
        EXPECT_EQ(render().drawnCount(), drawn);
    }

    // The technique is still disabled when the smooth level of detail is set, and that call has to
    // leave it showing.
    technique()->setEnabled(false);
    system->setSmoothLod(true);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, OnlyLightsShowWhereOgrePassesOverTheSystem)
{
    playAndFly(inTechnique(drawing()));
    // With this mask, flags of 2 share no bit with the viewport (2 & 1 is 0) and OGRE skips the
    // system, while flags of 1 let it through. For the distance, 0 stands for no limit, and the
    // camera is further away than 100.
    viewport->setVisibilityMask(1);
    const std::function<void(bool)> switches[] = {[&](bool on) { system->setRenderingDistance(on ? 0 : 100); },
                                                  [&](bool on) { system->setVisibilityFlags(on ? 1 : 2); }};
    for (const auto& turn : switches)
    {
        turn(false);
        // The other renderers' objects vanish along with the system. Lights go on lighting the
        // wall.
        EXPECT_EQ(render(0.01f).drawnCount() > 0, GetParam().name == "Light");
        turn(true);
        EXPECT_GT(render(0.01f).drawnCount(), 0);
    }
}

TEST_P(SlotRendererTest, FollowsTheLevelOfDetail)
{
    playAndFly(inSystem("lod_distances 2000\n" + section("technique", drawing())));
    // Beyond the distance of 2000 the second level applies, for which this system has no
    // technique. At 1000 the first one is back.
    camera->getParentSceneNode()->setPosition(0, 0, 3000);
    EXPECT_FALSE(shows());
    camera->getParentSceneNode()->setPosition(0, 0, 1000);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, AHandlerThatDisablesATechniqueHidesThoseItEmitted)
{
    const std::string switchOff =
        section("observer OnTime", "on_time greater_than 1\nsince_start_system true\n" +
                                       section("handler DoEnableComponent", "enable_component technique_component "
                                                                            "Outer false"));
    const std::string emitInner = burst(2, "velocity 1\ntime_to_live 100\nemits technique_particle Inner");
    // The particles of Inner are emitted by Outer, so hiding Inner's objects has to follow from
    // disabling Outer, though nobody touches Inner itself.
    playAndFly(inSystem(section("technique Outer", emitInner + switchOff) + section("technique Inner", drawing())));

    // About 0.4 seconds have passed, and these 0.8 take the system over the 1 second at which the
    // observer switches Outer off.
    step(0.1f, 8);
    EXPECT_FALSE(shows());
    // The observer's condition still holds, so it has to go first, or the next update would
    // disable the technique again.
    technique()->destroyAllObservers();
    technique()->setEnabled(true);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, MovesToTheSystemsNewNode)
{
    playAndFly(inTechnique(drawing()));
    const std::size_t children = node->numChildren();

    system->detachFromParent();
    EXPECT_EQ(node->numChildren(), 0);
    EXPECT_FALSE(shows());

    // The second round starts from a node that was destroyed rather than left. OGRE detaches the
    // system then without destroying it, and its one particle must survive both moves.
    for (int move = 0; move < 2; ++move)
    {
        node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 20, 0));
        node->attachObject(system);
        EXPECT_TRUE(shows());
        EXPECT_EQ(node->numChildren(), children);
        EXPECT_EQ(particles().size(), 1u);

        scene->destroySceneNode(node);
        EXPECT_FALSE(shows());
    }
}

TEST_P(SlotRendererTest, IsBuiltOnceThereIsANode)
{
    // Without a parent there is no node to hang objects on, so preparing must make none. They
    // follow once the system is attached and started.
    create(define(inTechnique(drawing()))->getName())->detachFromParent();
    technique()->_prepare();
    EXPECT_EQ(countObjects(), 0u);

    node->attachObject(system);
    system->start();
    step(0.1f, 4);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, LeavesNothingBehindWhoeverEndsIt)
{
    std::unique_ptr<ParticleRenderer> removed;
    // The second ending takes the renderer out and keeps it alive in removed, so that its objects
    // must be gone although the renderer is not. The pointer is stored before the removal, after
    // which the technique no longer has it.
    const std::function<void()> endings[] = {
        [&] { technique()->setRenderer(""); },
        [&]
        {
            removed.reset(technique()->getRenderer());
            technique()->removeRenderer(removed.get());
        },
        [&] { system->destroyAllTechniques(); },
        [&] { manager().destroyParticleSystem(system, scene); },
    };

    define(inTechnique(drawing("", 3)));
    for (const auto& end : endings)
        for (const std::string caller : {"host", "affector", "expiry"})
        {
            SCOPED_TRACE(caller + " " + std::to_string(&end - endings));
            create("Test")->start();
            step(0.1f, 4);
            const std::string nodeName = node->getChild(0)->getName();
            // The tests below tell the renderer's nodes from the host's by this prefix.
            EXPECT_THAT(nodeName, testing::StartsWith("Sparkfield"));

            // There are three particles, and each of them may lead to a call in the same update.
            // The flag makes sure that the first ends the effect and the others do nothing, since
            // by then there may be no renderer or system to act on.
            const ParticleAction endOnce = [&, done = false](Particle*) mutable
            {
                if (!std::exchange(done, true))
                    end();
            };
            ParticleProbe probe(technique());
            if (caller == "host")
                end();
            else if (caller == "affector")
                technique()->addAffector(new ActionAffector(endOnce));
            else
            {
                probe.onExpired = endOnce;
                particle(1).timeToLive = 0;
            }
            step(0.1f);
            expectNothingLeft(nodeName);
        }
}

TEST_P(SlotRendererTest, SurvivesWhateverOgreDestroysFirst)
{
    const std::function<void()> destroyObjects = [&]
    {
        // Takes the objects on the renderer's own nodes and those on no node at all. The wall's
        // entity hangs on a node without the prefix and is spared, or the lights would have
        // nothing to shine on.
        for (Ogre::MovableObject* object : objectsIn(scene, GetParam().ogreType))
            if (object->getParentNode() == nullptr || object->getParentNode()->getName().starts_with("Sparkfield"))
                scene->destroyMovableObject(object);
    };
    const std::function<void()> destroyNodes = [&] { node->removeAndDestroyAllChildren(); };
    const std::function<void()> destroyDangling = [&] { manager().removeAndDestroyDanglingSceneNodes(node); };

    // Objects that OGRE destroys are made again at the next update, nodes only at the next preparation. The second
    // of each pair says whether the effect shows after that loss.
    using Loss = std::pair<std::function<void()>, bool>;
    playAndFly(inTechnique(drawing("", 3)));
    for (const auto& losses : std::vector<std::vector<Loss>>{{{destroyObjects, true}},
                                                             {{destroyNodes, false}},
                                                             {{destroyObjects, true}, {destroyDangling, false}},
                                                             {{destroyDangling, false}, {destroyObjects, true}}})
    {
        for (const auto& [lose, showsAfter] : losses)
        {
            lose();
            EXPECT_EQ(shows(), showsAfter);
        }
        // After a loss the setters must cope with missing objects and nodes. They must not bring
        // the effect back either, so the last expectation of the row still holds.
        particle().timeToLive = 0;
        technique()->setMaterialName("Flat");
        technique()->setRenderQueueGroup(60);
        technique()->setDefaultWidth(12);
        EXPECT_EQ(shows(), losses.back().second);

        // Takes back the preparation, so that the start below prepares anew and makes the nodes
        // that are missing.
        technique()->_unprepare();
        system->start();
        step(0.1f, 4);
        EXPECT_TRUE(shows());
    }

    // This destroys the system as well. The step after it checks that nothing still refers to the
    // lost objects.
    scene->clearScene();
    EXPECT_THAT(objectsIn(scene, GetParam().ogreType), testing::IsEmpty());
    step(0.1f);
}

TEST_P(SlotRendererTest, ShowsAgainOnItsNextNodeAfterTheHostDestroyedItsNodes)
{
    playAndFly(inTechnique(drawing()));
    node->removeAndDestroyAllChildren();
    EXPECT_FALSE(shows());

    // A new parent is enough to have the nodes made again; unlike above, the test does not
    // unprepare or restart anything.
    system->detachFromParent();
    node = scene->getRootSceneNode()->createChildSceneNode();
    node->attachObject(system);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, ShowsAgainAtItsNextUpdateWhenOgreDestroysItsObjects)
{
    const std::string& type = GetParam().ogreType;
    const std::vector<std::pair<std::string, std::function<void()>>> losses{
        {"all of its type", [&] { scene->destroyAllMovableObjectsByType(type); }},
        {"all lights", [&] { scene->destroyAllLights(); }},
        {"all entities", [&] { scene->destroyAllEntities(); }},
        {"one",
         [&]
         {
             // Returning after the first match leaves the loop before it can go on through a list
             // that holds a destroyed object.
             for (Ogre::MovableObject* object : objectsIn(scene, type))
                 if (object->getParentNode() && object->getParentNode()->getName().starts_with("Sparkfield"))
                     return scene->destroyMovableObject(object);
         }},
        {"all of the scene that it visits", [&] { scene->destroyAllMovableObjects(); }},
    };
    Ogre::SceneManager* home = engine.root().createSceneManager();
    define(inTechnique(drawing("", 3)));
    for (const auto& [what, lose] : losses)
    {
        SCOPED_TRACE(what);
        // This system belongs to the other scene and merely hangs on a node of this one.
        // Destroying all objects here therefore takes its slots and not the system itself.
        if (what.ends_with("visits"))
        {
            system = manager().createParticleSystem("Visitor", "Test", home);
            node = scene->getRootSceneNode()->createChildSceneNode();
            node->attachObject(system);
        }
        else
            create("Test");
        system->start();
        step(0.1f, 4);
        ASSERT_TRUE(shows());
        const std::size_t objects = countObjects();
        const std::vector<VisualParticle*> flying = particles();

        lose();
        // Some of the losses include the wall's entity, which OGRE detaches as it destroys it.
        // Without the wall no light would show.
        if (wall->numAttachedObjects() == 0)
            wall->attachObject(scene->createEntity("Wall"));
        EXPECT_TRUE(shows());
        EXPECT_EQ(countObjects(), objects);
        // The same particles as before, by address: the effect went on and was not started afresh.
        EXPECT_EQ(particles(), flying);
        manager().destroyParticleSystem(system, system->getSceneManager());
    }
    engine.root().destroySceneManager(home);
}

TEST_P(SlotRendererTest, ShowsAgainWhenItComesBackToTheSceneThatWasClearedUnderIt)
{
    // clearScene destroys every object and node of this scene, and tells nobody. A system of another scene survives.
    define(inTechnique(drawing()));
    Ogre::SceneManager* home = engine.root().createSceneManager();
    system = manager().createParticleSystem("Visitor", "Test", home);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    system->start();
    step(0.1f, 4);
    ASSERT_TRUE(shows());

    scene->clearScene();
    buildWall();
    // The camera outlives clearScene, but its node does not, and the view needs it back at its
    // distance.
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 1000))->attachObject(camera);
    EXPECT_FALSE(shows());

    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    step(0.1f, 2);
    // On the particle's way from the new node, which a beam follows one element short, and drifting.
    const Area drawn = render(0.01f).drawnArea();
    const float x = particle().position.x;
    // At x = 60, for example, the effect must begin at or left of 60 and reach at least 30, and it
    // must touch the line y = 0. That holds for a light's wide glow as well as for a short beam.
    EXPECT_LE(drawn.left, x);
    EXPECT_GE(drawn.right, x / 2);
    EXPECT_LE(drawn.bottom, 0);
    EXPECT_GE(drawn.top, 0);
    engine.root().destroySceneManager(home);
}

TEST_P(SlotRendererTest, CanBeReplacedWhenTheLevelChanges)
{
    playAndFly(
        inSystem("lod_distances 2000\n" + section("technique", drawing()) + section("technique", "lod_index 1")));
    EventProbe probe(system);
    // The renderer is replaced from within the event, while the system is busy changing its level.
    // The technique belongs to the level that is being left, so its new billboards must not show
    // either.
    probe.once(EVENT_LOD_CHANGED, [&] { technique()->setRenderer("Billboard"); });
    camera->getParentSceneNode()->setPosition(0, 0, 3000);
    const std::string nodeName = node->getChild(0)->getName();
    step(0.1f);
    expectNothingLeft(nodeName);
}

TEST_P(SlotRendererTest, EndsWithWhateverEmittedIt)
{
    define(section("system Inner", section("technique", drawing())));
    define(inSystem(section("technique", volley("", 2, "emits system_particle Inner") +
                                             volley("", 2, "emits technique_particle Inner")) +
                    section("technique Inner", drawing())));
    // The order matters: clearScene takes the wall with it, and shows() needs the wall for lights
    // in the round before.
    const std::function<void()> endings[] = {[&] { manager().destroyParticleSystem(system, scene); },
                                             [&] { scene->clearScene(); }};
    for (const auto& end : endings)
    {
        create("Test")->start();
        step(0.1f, 4);
        EXPECT_TRUE(shows());
        system->stop();
        EXPECT_FALSE(shows());

        system->start();
        step(0.1f, 4);
        end();
        EXPECT_FALSE(shows());
        // The wall's entity is the one object that may remain, and after clearScene even that is
        // gone.
        EXPECT_LE(objectsIn(scene, GetParam().ogreType).size(), GetParam().ogreType == "Entity" ? 1u : 0u);
    }
}

TEST_P(SlotRendererTest, GrowsWithTheQuotaAndTakesAnyQueueGroup)
{
    play(inTechnique(drawing("visual_particle_quota 0")));
    // The queue group is set while there is no object to pass it to. The renderer has to remember
    // it for the objects that it makes when the quota grows.
    technique()->setRenderQueueGroup(200);
    step(0.1f, 4);
    EXPECT_EQ(countObjects(), 0u);

    technique()->setVisualParticleQuota(3);
    system->start();
    step(0.1f, 4);
    EXPECT_TRUE(shows());
    EXPECT_EQ(technique()->getRenderer()->getRenderQueueGroup(), 200);
}

TEST_P(SlotRendererTest, ComesBackAfterBeingHiddenForOnePass)
{
    playAndFly(inTechnique(drawing()));
    const int drawn = render().drawnCount();
    technique()->getRenderer()->setVisible(false);
    // Lights do not follow the renderer's own visibility, so the wall stays as bright as before.
    EXPECT_EQ(render().drawnCount(), GetParam().name == "Light" ? drawn : 0);
    technique()->getRenderer()->setVisible(true);
    EXPECT_EQ(render().drawnCount(), drawn);
}

TEST_P(SlotRendererTest, KeepsRunawayValuesFromOgre)
{
    playAndFly(inTechnique(drawing("", 2)));
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // Besides NaN, infinity and zero, the list holds values that are finite themselves and fail
    // when squared: 1e20 gives 1e40, more than a float can hold, and 1e-30 gives 0.
    for (const float value : {std::nanf(""), INFINITE, -3e38f, 1e20f, 9e14f, 1e9f, 1e7f, 1e-30f, 0.0f})
    {
        SCOPED_TRACE(value);
        VisualParticle& runaway = particle();
        // Keeps the mad direction from spoiling the position as well, which gets its turn further
        // down.
        runaway.setFreezed(true);
        runaway.direction = Ogre::Vector3(value);
        runaway.orientation = Ogre::Quaternion(value, value, 0, 0);
        runaway.colour = Ogre::ColourValue(value, value, value);
        step(0.01f);
        runaway.setOwnDimensions(value, value, value);
        step(0.01f);
        // Sane dimensions again before the position goes wrong, so that each value is tried on its
        // own. The second particle stays normal throughout and has to show beside the runaway.
        runaway.setOwnDimensions(1, 1, 1);
        runaway.position = Ogre::Vector3(value);
        runaway.colour = Ogre::ColourValue::White;
        step(0.06f, 2);
        EXPECT_TRUE(shows());
        runaway.position = Ogre::Vector3::ZERO;

        system->setScale(Ogre::Vector3(value));
        step(0.01f, 2);
        system->setScale(Ogre::Vector3::UNIT_SCALE);
        // At 100 units a second a round of some 0.18 seconds moves this particle by 18 units, and
        // nine rounds would carry it out of the view, which ends at 128.
        particle(1).position.x = 20;
    }

    // A scale of zero has no inverse, so nothing that was divided by it may remain once the scale
    // is 1 again.
    node->setScale(0, 0, 0);
    step(0.01f, 2);
    node->setScale(1, 1, 1);
    step(0.1f, 2);
    EXPECT_TRUE(shows());
}

TEST_P(SlotRendererTest, AllocatesNothingForEachParticle)
{
    play(inTechnique(drawing("visual_particle_quota 200", 200)));
    // Buffers may grow in these frames. The count starts after them and covers a frame in steady
    // flight.
    step(0.1f, 4);

    const AllocationCounter heap;
    update(0.1f);
    // Called directly, so that what OGRE allocates while it draws is not counted. With 200
    // particles, one allocation for each would go far beyond the limit of 10.
    technique()->_updateRenderQueue(scene->getRenderQueue(), camera, camera);
    EXPECT_LT(heap.count(), 10u);
}

// Deviation and random colours are switched off so that the pictures can be repeated. The entity's
// mesh is the one made in the fixture's constructor.
INSTANTIATE_TEST_SUITE_P(
    Types, SlotRendererTest,
    testing::Values(SlotType{"Light", "Light", ""}, SlotType{"Entity", "Entity", "mesh_name Square"},
                    SlotType{"RibbonTrail", "RibbonTrail", "random_initial_colour false\ncolour_change 0.1 0 0 0"},
                    SlotType{"Beam", "BillboardChain", "beam_deviation 0"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace Sparkfield::Testing
