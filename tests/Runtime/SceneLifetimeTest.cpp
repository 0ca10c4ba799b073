/*
 * Ends scenes and destroys their objects while particle systems still depend on them, then checks
 * what is left. Most tests tell two scenes apart: the one a system belongs to, which owns it, and
 * the one whose node it hangs on, which it merely visits. A test hangs a system through the
 * fixture, plays frames with step, takes a scene, node or object away, and plays on. Event probes
 * act from inside the library's events and record their order, while a census of OGRE's objects
 * before and after shows whether what was lost came back. Many checks rest on the frame after a
 * loss, since events held back during OGRE's own work arrive there.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreEntity.h>
#include <OgreRoot.h>

#include <map>
#include <tuple>

namespace Sparkfield::Testing
{
namespace
{

// A host may destroy a scene manager whenever OGRE is neither drawing nor clearing it, from a listener too, and then
// go on using the systems that are left. These tests mostly speak through the sanitizers.

class SceneLifetimeTest : public EffectTest
{
protected:
    Ogre::SceneManager* newScene() { return engine.root().createSceneManager(); }

    /// A started system of that scene, on a node of another, which has not yet been updated.
    ParticleSystem* hang(const std::string& name, const std::string& templateName, Ogre::SceneManager* home,
                         Ogre::SceneManager* host)
    {
        // The system is owned by home, and only its node comes from host. Ending host therefore
        // takes the node away and leaves the system alive, while ending home destroys the system
        // itself. Passing the same scene twice gives an ordinary resident.
        ParticleSystem* hanging = manager().createParticleSystem(name, templateName, home);
        host->getRootSceneNode()->createChildSceneNode()->attachObject(hanging);
        hanging->start();
        return hanging;
    }

    /// Each effect that makes OGRE objects or nodes in the scene of its system's node, at most three of a kind.
    std::vector<std::pair<std::string, std::string>> makers()
    {
        // The mesh and the inner system have to be defined before any effect that names them is
        // played, so callers run this ahead of their own definitions.
        makeSquareMesh("Square.mesh", 10);
        define(section("system Inner", section("technique", "visual_particle_quota 3\n" + section("renderer Light") +
                                                                gun("emission_rate 10"))));
        // Each entry is a label and a script fragment that callers put inside a technique. The
        // label also steers a test below, which compares it with "emitted systems", so renaming
        // that entry would change which cases are skipped.
        return {
            {"Light", section("renderer Light")},
            {"Entity", section("renderer Entity", "mesh_name Square.mesh")},
            {"RibbonTrail", section("renderer RibbonTrail")},
            {"Beam", section("renderer Beam")},
            {"emitted systems", volley("", 2, "emits system_particle Inner")},
            {"a decoration", section("extern SceneDecorator", "mesh_name Square.mesh")},
        };
    }

    /// The objects of the types that the library makes, in the scenes, by type and by whether they are in the scene.
    static std::map<std::string, std::size_t> census(const std::vector<Ogre::SceneManager*>& scenes)
    {
        // A type without objects gets no key, so an empty map means that nothing at all is left,
        // the systems themselves included. Three lights on nodes and one on none give Light 3 and
        // "Light, out of the scene" 1. Counts are summed over the scenes, so an object that moves
        // from one scene to the other leaves the result unchanged.
        std::map<std::string, std::size_t> counts;
        for (Ogre::SceneManager* each : scenes)
            for (const char* type : {"BillboardChain", "Entity", "Light", "RibbonTrail", "SFParticleSystem"})
                for (const auto& [name, object] : each->getMovableObjects(type))
                    ++counts[type + std::string(object->isInScene() ? "" : ", out of the scene")];
        return counts;
    }
};

// The listener destroys the very scene that the caller handed to the manager, so once the listener
// returns, neither the manager nor the system may touch that scene again.
TEST_F(SceneLifetimeTest, ASystemWhoseSceneIsDestroyedByItsLastListenerForgetsIt)
{
    define(inTechnique(volley("", 5)));
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*, Ogre::SceneManager*)>>> ends{
        {"by the host",
         [](ParticleSystem* doomed, Ogre::SceneManager* home) { manager().destroyParticleSystem(doomed, home); }},
        {"by its own listener, at the end of the frame",
         [this](ParticleSystem* doomed, Ogre::SceneManager* home)
         {
             // The system is destroyed from inside one of its own events. The action has to be set
             // before pause, and the frame that follows delivers the event.
             EventProbe reaper(doomed);
             reaper.once(EVENT_PAUSED, [&] { manager().destroyParticleSystem(doomed, home); });
             doomed->pause();
             step(0.1f);
         }},
    };
    for (const auto& [how, destroy] : ends)
    {
        SCOPED_TRACE("destroyed " + how);
        Ogre::SceneManager* home = newScene();
        ParticleSystem* guest = hang("Guest", "Test", home, home);
        step(0.1f, 10);

        EventProbe probe(guest);
        // The expectations inside the listener would pass unnoticed if it never ran, so this flag
        // proves that it did.
        bool heard = false;
        probe.once(EVENT_DELETING,
                   [&]
                   {
                       engine.root().destroySceneManager(home);
                       // The camera is one of the fixture's scene and still exists. Set on a
                       // system whose scene is gone, it leaves only its name behind: both getters
                       // give null, and the name can still be read.
                       guest->setMainCamera(camera);
                       EXPECT_EQ(guest->getSceneManager(), nullptr);
                       EXPECT_EQ(guest->getMainCamera(), nullptr);
                       EXPECT_EQ(guest->getCurrentCamera(), nullptr);
                       EXPECT_EQ(guest->getMainCameraName(), camera->getName());
                       heard = true;
                   });
        destroy(guest, home);
        EXPECT_TRUE(heard);
    }
}

// The visitor belongs to the fixture's scene and must survive, while the other system belongs to
// the doomed scene and must end with it. The two probes start after the first frame, so the events
// of the initial attachment are not among those compared.
TEST_F(SceneLifetimeTest, ASystemOfAnotherSceneLeavesADestroyedScenesNodeAndPlaysOnElsewhere)
{
    define(inTechnique(gun("emission_rate 10")));
    Ogre::SceneManager* doomed = newScene();
    ParticleSystem* visitor = hang("Visitor", "Test", scene, doomed);
    ParticleSystem* own = hang("Own", "Test", doomed, doomed);
    step(0.1f);
    EventProbe visitorProbe(visitor);
    EventProbe ownProbe(own);
    // If the system were told during the destruction that it had left its node, this would put it
    // back on a node of the dying scene. The expected list holds the deletion alone, so no such
    // event comes first.
    ownProbe.once(EVENT_ATTACHED, [&] { doomed->getRootSceneNode()->attachObject(own); }); // Keeps it on a node.

    engine.root().destroySceneManager(doomed);
    EXPECT_THAT(ownProbe.take(), testing::ElementsAre(EVENT_DELETING));
    EXPECT_FALSE(visitor->isAttached());
    EXPECT_THAT(visitorProbe.take(), testing::IsEmpty()); // OGRE was in the middle of destroying the scene.
    step(0.1f);
    // Leaving a node is reported by the same pair of events as joining one. The pair was held back
    // while OGRE destroyed the scene and comes with the next frame.
    EXPECT_THAT(visitorProbe.take(), testing::ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED));

    scene->getRootSceneNode()->createChildSceneNode()->attachObject(visitor);
    step(0.1f, 2);
    // Four frames of 0.1 were played, but the one spent without a node adds no time: 0.1 before
    // the scene's end, nothing while detached, and 0.2 on the new node make 0.3.
    EXPECT_FLOAT_EQ(visitor->getTimeElapsedSinceStart(), 0.3f);
    engine.root().unloadPlugin(Engine::PLUGIN); // Which stops watching every scene that is left.
}

// The decoration's entity is made in the system's own scene, although it is shown on a node of the
// host's. It therefore outlives both ends and has to let go of everything that belonged to the
// host.
TEST_F(SceneLifetimeTest, ADecorationFollowsItsSystemOutOfADestroyedNodeOrScene)
{
    makeSquareMesh("Square.mesh", 10);
    define(section(
        "system Decorated",
        section("technique", gun("emission_rate 10") + section("extern SceneDecorator", "mesh_name Square.mesh"))));
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*, Ogre::SceneManager*)>>> ends{
        {"its node is destroyed", [](ParticleSystem* visitor, Ogre::SceneManager* host)
         { host->destroySceneNode(visitor->getParentSceneNode()); }},
        {"its node's scene is destroyed",
         [this](ParticleSystem*, Ogre::SceneManager* host) { engine.root().destroySceneManager(host); }},
    };
    for (const auto& [what, end] : ends)
    {
        SCOPED_TRACE(what);
        Ogre::SceneManager* home = newScene();
        Ogre::SceneManager* host = newScene();
        // The name is copied because the second way of ending destroys the host. After that the
        // pointer may not be used, and only the name can tell whether there is still a scene to
        // destroy.
        const Ogre::String hostName = host->getName();
        ParticleSystem* visitor = hang("Visitor", "Decorated", home, host);
        step(0.1f, 2);
        // Looks the entity up anew at each call, as the one found before the end need not be the
        // one found after it. The scene must hold an entity when this runs, which is why the count
        // is asserted before the later uses.
        const auto decoration = [&] { return home->getMovableObjects("Entity").begin()->second; };
        ASSERT_TRUE(decoration()->isAttached());
        // The light belongs to the host's scene and the entity to the home scene, so this entry
        // would outlast the light that it points to once the host is destroyed.
        decoration()->_getLightList()->push_back(host->createLight()); // As OGRE lists them while it draws.

        end(visitor, host);
        // The visitor lost its node in either case, so it needs a new one before its decoration
        // can be attached again.
        home->getRootSceneNode()->createChildSceneNode()->attachObject(visitor);
        step(0.1f, 2);
        ASSERT_EQ(home->getMovableObjects("Entity").size(), 1u);
        EXPECT_TRUE(decoration()->isAttached());
        EXPECT_TRUE(decoration()->_getLightList()->empty()) << "The old scene's lights may have gone with it.";
        engine.root().destroySceneManager(home);
        if (engine.root().hasSceneManager(hostName))
            engine.root().destroySceneManager(host);
    }
}

// A scene made after another was destroyed often has its address, without AddressSanitizer.
TEST_F(SceneLifetimeTest, SlotsFollowTheirSystemIntoTheNextScene)
{
    define(section("system Lit", section("technique", section("renderer Light") + gun("emission_rate 10"))));
    // The visitor's own scene stays alive throughout, so one and the same system is carried
    // through two further scenes a round, six in all.
    ParticleSystem* visitor = manager().createParticleSystem("Visitor", "Lit", newScene());
    for (int round = 0; round < 3; ++round)
    {
        Ogre::SceneManager* doomed = newScene();
        doomed->getRootSceneNode()->attachObject(visitor);
        // The visitor is started in each round after it has been put on a node of the new scene,
        // and the two frames that follow give its renderer time to make lights there.
        visitor->start();
        step(0.1f, 2);
        engine.root().destroySceneManager(doomed);

        Ogre::SceneManager* next = newScene();
        next->getRootSceneNode()->attachObject(visitor);
        step(0.1f, 2);
        // If a slot took the scene's address as proof that its light still exists, it would
        // mistake a new scene at the same address for the old one and make no light in it. The
        // message tells which of the two cases was met.
        EXPECT_GT(next->getMovableObjects("Light").size(), 0u)
            << (next == doomed ? "at the same address" : "elsewhere");
        engine.root().destroySceneManager(next);
    }
}

// The visitor gets its first update in the middle of the scene's destruction, when an object made
// for it would come too late for OGRE to destroy it. What happens to the visitor next then shows
// whether it holds on to anything from that scene.
TEST_F(SceneLifetimeTest, NothingIsMadeInASceneWhileItIsDestroyed)
{
    makeSquareMesh("Square.mesh", 10);
    define(inTechnique(""));
    // Taken before there is a visitor. Four renderers with four sequels make 16 rounds, and each
    // must come back to this number, or a controller has outlived its system.
    const std::size_t controllers = ControllerCensus::count();
    const std::vector<std::string> renderers{"Light", "Entity", "RibbonTrail", "Beam"};
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*, Ogre::SceneManager*)>>> afterwards{
        {"the visitor is destroyed",
         [](ParticleSystem* visitor, Ogre::SceneManager* home) { manager().destroyParticleSystem(visitor, home); }},
        {"the visitor moves to another scene's node",
         [this](ParticleSystem* visitor, Ogre::SceneManager*)
         {
             scene->getRootSceneNode()->createChildSceneNode()->attachObject(visitor);
             step(0.1f, 2);
             EXPECT_GT(visitor->getNumberOfEmittedParticles(), 0u);
         }},
        {"the visitor's scene is emptied",
         [](ParticleSystem*, Ogre::SceneManager* home) { manager().destroyAllParticleSystems(home); }},
        {"the visitor's scene is destroyed",
         [this](ParticleSystem*, Ogre::SceneManager* home) { engine.root().destroySceneManager(home); }},
    };

    for (const std::string& renderer : renderers)
        for (const auto& [what, after] : afterwards)
        {
            SCOPED_TRACE(renderer + ", then " + what);
            // Only the entity renderer needs a mesh. The renderer's name is part of the system's
            // name, so each round plays a template of its own.
            define(section("system Visitor" + renderer,
                           section("technique", section("renderer " + renderer,
                                                        renderer == "Entity" ? "mesh_name Square.mesh" : "") +
                                                    gun("emission_rate 10"))));
            Ogre::SceneManager* home = newScene();
            Ogre::SceneManager* doomed = newScene();
            ParticleSystem* visitor = hang("Visitor", "Visitor" + renderer, home, doomed);

            // Its end makes the visitor prepare its renderer, while the doomed scene destroys its objects. OGRE
            // walks them by type and then by name, so the renderer's types come first and all have gone by then.
            ParticleSystem* last = hang("Zz", "Test", doomed, doomed);
            EventProbe probe(last);
            // No frame has been played since the visitor was hung up, so this is its first update,
            // and the preparation of its renderer falls inside the destruction.
            probe.once(EVENT_DELETING, [&] { visitor->_update(0.1f); });
            engine.root().destroySceneManager(doomed);
            EXPECT_FALSE(visitor->isAttached());

            // Copied beforehand, because the last of the sequels destroys this scene, and its
            // pointer could not be asked for the name afterwards.
            const Ogre::String homeName = home->getName();
            after(visitor, home);
            if (engine.root().hasSceneManager(homeName))
                engine.root().destroySceneManager(home);
            EXPECT_EQ(ControllerCensus::count(), controllers);
        }
}

/// Acts on a scene while it tells its listeners of its end.
struct EndListener : Ogre::SceneManager::Listener
{
    explicit EndListener(std::function<void()> act) : action(std::move(act)) {}
    // OGRE calls this at the beginning of the scene's end, while nodes and entities still exist,
    // so the action may still attach things to them. The listener has to live until the scene is
    // destroyed.
    void sceneManagerDestroyed(Ogre::SceneManager*) override { action(); }

    std::function<void()> action;
};

// Each of the three late uses is tried on a scene that the library already watches and on one that
// it first meets during the end, which makes six rounds. The visitor belongs to the fixture's
// scene and is used again in all of them.
TEST_F(SceneLifetimeTest, ASystemAttachedToASceneThatIsTellingOfItsEndBehavesAsIfTheSceneWereGone)
{
    makeSkinnedMesh("Skeletal.mesh", 10, {"Root"});
    define(inTechnique(gun("emission_rate 10")));
    ParticleSystem* visitor = manager().createParticleSystem("Visitor", "Test", scene);
    // The actions below capture these two by reference, so they act on the scene and entity of the
    // current round. Both have to be set before that scene is destroyed.
    Ogre::SceneManager* doomed = nullptr;
    Ogre::Entity* entity = nullptr;
    const std::vector<std::pair<std::string, std::function<void()>>> lateUses{
        {"to one of its nodes", [&] { doomed->getRootSceneNode()->attachObject(visitor); }},
        {"to a bone of one of its entities", [&] { entity->attachObjectToBone("Root", visitor); }},
        {"by being made in it",
         [&] { EXPECT_EQ(manager().createParticleSystem("Late", "Test", doomed)->getSceneManager(), nullptr); }},
    };
    for (const auto& [how, use] : lateUses)
        for (const bool watchedBefore : {true, false})
        {
            SCOPED_TRACE(how + (watchedBefore ? ", once the scene is watched" : ", as the scene's first use"));
            doomed = newScene();
            entity = doomed->createEntity("Skeletal.mesh");
            // The resident system makes the library watch the scene before the late listener is
            // added. Without it, the late use itself is the library's first contact with the
            // scene.
            if (watchedBefore)
                hang("Own", "Test", doomed, doomed);
            EndListener late(use);
            doomed->addListener(&late);
            engine.root().destroySceneManager(doomed);
            EXPECT_FALSE(visitor->isAttached());

            // Without AddressSanitizer the next scene is often made at the same address, where it has to be watched.
            Ogre::SceneManager* next = newScene();
            ParticleSystem* resident = hang("Resident", "Test", next, next);
            EventProbe probe(resident);
            // A system that hears of its deletion with its scene already forgotten shows that the
            // library noticed the end of this scene too, and did not take it for the one before.
            probe.once(EVENT_DELETING, [&] { EXPECT_EQ(resident->getSceneManager(), nullptr); });
            engine.root().destroySceneManager(next);
            EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_DELETING));
        }
    engine.root().unloadPlugin(Engine::PLUGIN); // Which stops watching every scene that is left.
}

// clearScene tells no listener, and destroys every movable object and node of the scene, whoever made it.
TEST_F(SceneLifetimeTest, WhatAClearOfAVisitedSceneDestroysIsMadeAgainWhereTheSystemIsShownNext)
{
    // Each entry picks, from the home and the visited scene, the one in which the visitor is shown
    // after the clear.
    const std::vector<
        std::pair<std::string, std::function<Ogre::SceneManager*(Ogre::SceneManager*, Ogre::SceneManager*)>>>
        nextPlaces{
            {"the visited scene", [](Ogre::SceneManager*, Ogre::SceneManager* visited) { return visited; }},
            {"its own scene", [](Ogre::SceneManager* home, Ogre::SceneManager*) { return home; }},
        };
    for (const auto& [what, effect] : makers())
        for (const auto& [where, next] : nextPlaces)
        {
            SCOPED_TRACE(what + ", shown next in " + where);
            define(section("system Visitor",
                           section("technique", "visual_particle_quota 3\n" + effect + gun("emission_rate 10"))));
            Ogre::SceneManager* home = newScene();
            Ogre::SceneManager* visited = newScene();
            ParticleSystem* visitor = hang("Visitor", "Visitor", home, visited);
            step(0.1f, 3);
            // Both scenes are counted together because an effect's objects may lie in either: a
            // decoration's entity is made in the home scene, other objects in the visited one. It
            // also keeps the sum comparable when the visitor moves home.
            const std::map<std::string, std::size_t> shown = census({home, visited});

            // The visitor itself is an object of the home scene and survives this, but its node
            // does not, so it has to be attached to a new one before it can be shown again.
            visited->clearScene();
            next(home, visited)->getRootSceneNode()->createChildSceneNode()->attachObject(visitor);
            step(0.1f, 3);
            EXPECT_EQ(census({home, visited}), shown);
            EXPECT_GT(visitor->getNumberOfEmittedParticles(), 0u);
            engine.root().destroySceneManager(home);
            engine.root().destroySceneManager(visited);
        }
}

// OGRE's other ways of destroying objects tell only each object's listener, and leave the nodes alone.
TEST_F(SceneLifetimeTest, WhatOgreDestroysWithoutAClearIsMadeAgainAtTheNextUpdate)
{
    std::vector<std::pair<std::string, std::string>> effects;
    for (const auto& [what, effect] : makers())
        effects.emplace_back(what,
                             section("technique", "visual_particle_quota 3\n" + effect + gun("emission_rate 10")));
    // This effect needs a second technique beside the emitting one, so it is a whole system body.
    // The loop above wraps the other effects into a technique to give them the same form.
    effects.emplace_back("emitted techniques",
                         section("technique", volley("", 2, "emits technique_particle Inner")) +
                             section("technique Inner", "visual_particle_quota 3\n" + section("renderer Light") +
                                                            gun("emission_rate 10")));

    using Loss = std::function<void(Ogre::SceneManager*)>;
    // The type of the particle systems is left out, since destroying it in a system's own scene
    // would take the tested system away as well.
    const std::vector<std::string> types{"BillboardChain", "Entity", "Light", "RibbonTrail"};
    std::vector<std::pair<std::string, Loss>> losses{
        {"destroyAllLights", [](Ogre::SceneManager* each) { each->destroyAllLights(); }},
        {"destroyAllEntities", [](Ogre::SceneManager* each) { each->destroyAllEntities(); }},
        {"destroyMovableObject of the first one",
         [&](Ogre::SceneManager* each)
         {
             // Destroys a single object, the first one of the first type that has any, and then
             // leaves the function. The other objects stay, so the library has to cope with a
             // partial loss too.
             for (const std::string& type : types)
                 if (!each->getMovableObjects(type).empty())
                     return each->destroyMovableObject(each->getMovableObjects(type).begin()->second);
         }},
    };
    for (const std::string& type : types)
        losses.emplace_back("destroyAllMovableObjectsByType " + type,
                            [=](Ogre::SceneManager* each) { each->destroyAllMovableObjectsByType(type); });

    for (const auto& [what, body] : effects)
        for (const bool visiting : {false, true})
        {
            // A copy, so that the way added for visited scenes does not carry over to later
            // rounds. Seven effects with seven ways in their own scene and eight in a visited one
            // make 105 cases.
            std::vector<std::pair<std::string, Loss>> ways = losses;
            if (visiting) // Of its own scene it would destroy the system too.
                ways.emplace_back("destroyAllMovableObjects",
                                  [](Ogre::SceneManager* each) { each->destroyAllMovableObjects(); });
            for (const auto& [how, lose] : ways)
            {
                SCOPED_TRACE(what + (visiting ? " in a visited scene, " : " in its own scene, ") + how);
                define(section("system Effect", body));
                Ogre::SceneManager* home = newScene();
                // In its own scene, visited and home are the same pointer. The list of scenes
                // below then holds it once, as the census would otherwise count each object twice.
                Ogre::SceneManager* visited = visiting ? newScene() : home;
                ParticleSystem* effect = hang("Effect", "Effect", home, visited);
                step(0.1f, 3);
                const std::vector<Ogre::SceneManager*> scenes =
                    visiting ? std::vector{home, visited} : std::vector{home};
                const std::map<std::string, std::size_t> shown = census(scenes);
                const std::size_t particles = effect->getNumberOfEmittedParticles();

                lose(visited);
                // Destroying all movable objects of the home scene would destroy the effect too,
                // because it belongs there. The narrower ways spare it.
                if (visiting && how != "destroyAllMovableObjects")
                    lose(home); // Where a decoration's entity is made.
                // One frame has to be enough to make the objects again. The number of particles
                // must not change over it either, so the effect plays on and is not started
                // afresh.
                step(0.1f);
                EXPECT_EQ(census(scenes), shown);
                EXPECT_EQ(effect->getNumberOfEmittedParticles(), particles);
                engine.root().destroySceneManager(home);
                if (visiting)
                    engine.root().destroySceneManager(visited);
            }
        }
}

// A host may make objects under the names of the library's once they are gone, as a reload of a level may: the
// library's come back under other names, and the host's stay its own.
TEST_F(SceneLifetimeTest, AnObjectThatTheHostMakesUnderANameThatTheLibraryUsedStaysTheHosts)
{
    using Release = std::function<void(ParticleSystem*, Ogre::SceneManager*)>;
    // The test recognises the first entry by comparing labels with the front of this list, so the
    // release by OGRE has to stay first.
    const std::vector<std::pair<std::string, Release>> releases{
        {"OGRE has destroyed them",
         [](ParticleSystem*, Ogre::SceneManager* home)
         {
             for (const char* type : {"BillboardChain", "Entity", "Light", "RibbonTrail"})
                 home->destroyAllMovableObjectsByType(type);
         }},
        {"the library has given them up, to make them again",
         [](ParticleSystem* effect, Ogre::SceneManager*) { effect->getTechnique(0)->_unprepare(); }},
    };
    // Handed over for every type below, though only an entity needs it: OGRE cannot make one
    // without the name of its mesh.
    const Ogre::NameValuePairList mesh{{"mesh", "Square.mesh"}};
    for (const auto& [what, body] : makers())
        for (const auto& [when, release] : releases)
        {
            if (what == "emitted systems" && when != releases.front().first)
                continue; // Unprepared, they are gone, and their volley does not come again.
            SCOPED_TRACE(what + ", taken once " + when);
            define(section("system Effect",
                           section("technique", "visual_particle_quota 3\n" + body + gun("emission_rate 10"))));
            Ogre::SceneManager* home = newScene();
            ParticleSystem* effect = hang("Effect", "Effect", home, home);
            step(0.1f, 3);
            std::map<std::string, std::size_t> expected = census({home});
            // Types and names are noted before the release, while the library's objects still
            // exist. The last element is filled in once the host has made its own object under
            // that name.
            std::vector<std::tuple<std::string, std::string, Ogre::MovableObject*>> taken;
            for (const char* type : {"BillboardChain", "Entity", "Light", "RibbonTrail"})
                for (const auto& [name, object] : home->getMovableObjects(type))
                    taken.emplace_back(type, name, nullptr);
            // Without a name to take, the rest of the round would pass without testing anything.
            ASSERT_FALSE(taken.empty());
            std::vector<std::string> nodeNames;
            const std::function<void(const Ogre::Node&)> listNodes = [&](const Ogre::Node& node)
            {
                // The walk covers the whole tree below the root node and keeps only nodes with the
                // library's prefix, so those that the test made itself are left out.
                if (node.getName().starts_with("Sparkfield"))
                    nodeNames.push_back(node.getName());
                for (const Ogre::Node* child : node.getChildren())
                    listNodes(*child);
            };
            listNodes(*home->getRootSceneNode());

            release(effect, home);
            for (auto& [type, name, object] : taken)
            {
                object = home->createMovableObject(name, type, &mesh);
                // Attached to a node so that the census counts it under the bare type. If the
                // library had three lights, the host takes three names, and the expected number of
                // lights becomes six once the library has made its own again.
                home->getRootSceneNode()->createChildSceneNode()->attachObject(object);
                ++expected[type];
            }
            // The nodes too, where the library has let go of them.
            std::vector<std::pair<std::string, Ogre::SceneNode*>> nodesTaken;
            // OGRE refuses a second node of the same name, so a name is only taken where the
            // library has given its node up.
            for (const std::string& name : nodeNames)
                if (!home->hasSceneNode(name))
                    nodesTaken.emplace_back(name, home->getRootSceneNode()->createChildSceneNode(name));
            // When OGRE destroys the objects, the nodes may stay with the library and there may be
            // none to take. When the library itself gives everything up, at least one name must
            // have come free.
            if (when != releases.front().first)
            {
                ASSERT_FALSE(nodesTaken.empty());
            }
            // Here the library makes its objects again. If it asked for one of its earlier names,
            // OGRE would throw, because the host now holds them.
            EXPECT_NO_THROW(step(0.1f, 3));
            for (const auto& [name, hostNode] : nodesTaken)
                EXPECT_EQ(home->getSceneNode(name, false), hostNode) << name;
            EXPECT_EQ(census({home}), expected);
            for (const auto& [type, name, object] : taken)
            {
                ASSERT_TRUE(home->hasMovableObject(name, type)) << name;
                // Comparing addresses shows that this is still the host's own object, and not one
                // that replaced it under the same name.
                EXPECT_EQ(home->getMovableObject(name, type), object) << name;
            }
            EXPECT_GT(effect->getNumberOfEmittedParticles(), 0u);
            engine.root().destroySceneManager(home);
        }
}

// Clearing the home scene destroys the visitor, which belongs to it, but OGRE does not touch the
// visited scene. Whatever the effect made there has to be removed by the visitor's own end.
TEST_F(SceneLifetimeTest, AVisitorThatAClearOfItsOwnSceneDestroysTakesAllItMadeInTheSceneItVisits)
{
    for (const auto& [what, effect] : makers())
    {
        SCOPED_TRACE(what);
        define(section("system Visitor",
                       section("technique", "visual_particle_quota 3\n" + effect + gun("emission_rate 10"))));
        Ogre::SceneManager* home = newScene();
        Ogre::SceneManager* visited = newScene();
        // This node belongs to the visited scene and outlives the visitor, so it can still be
        // asked afterwards for child nodes or objects left on it.
        Ogre::SceneNode* host = hang("Visitor", "Visitor", home, visited)->getParentSceneNode();
        step(0.1f, 3);

        home->clearScene();
        EXPECT_THAT(census({home, visited}), testing::IsEmpty());
        EXPECT_EQ(host->numChildren(), 0u);
        EXPECT_EQ(host->numAttachedObjects(), 0u);
        // Plays on after the visitor is gone, so that anything still waiting for a frame on its
        // behalf would show.
        step(0.1f, 2);
        engine.root().destroySceneManager(home);
        engine.root().destroySceneManager(visited);
    }
}

// A system tells what it owes before it tells of its end, so a listener may clear the scene after the end has begun.
TEST_F(SceneLifetimeTest, ASystemWhoseEndHasBegunTellsOfItAfterAClearFromAnEventThatItOwed)
{
    define(inTechnique(gun("emission_rate 10")));
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*, Ogre::SceneManager*)>>> ends{
        {"by the manager",
         [](ParticleSystem* doomed, Ogre::SceneManager* home) { manager().destroyParticleSystem(doomed, home); }},
        {"with every system of its scene",
         [](ParticleSystem*, Ogre::SceneManager* home) { manager().destroyAllParticleSystems(home); }},
    };
    for (const auto& [how, end] : ends)
    {
        SCOPED_TRACE("destroyed " + how);
        Ogre::SceneManager* home = newScene();
        ParticleSystem* doomed = hang("Doomed", "Test", home, home);
        // A second system in the same scene, which the clear destroys while the manager may be in
        // the middle of ending every system there.
        hang("Other", "Test", home, home);
        step(0.1f, 2);
        EventProbe probe(doomed);
        home->destroySceneNode(doomed->getParentSceneNode()); // It owes the events of its detachment.
        // The clear comes from inside the system's end and reaches that same system through OGRE.
        // It must not be ended twice, so the list below holds exactly one deletion, after the two
        // events that were owed.
        probe.once(EVENT_ATTACHING, [&] { home->clearScene(); });

        end(doomed, home);
        EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED, EVENT_DELETING));
        EXPECT_THAT(census({home}), testing::IsEmpty());
        EXPECT_EQ(manager().getParticleSystem("Other"), nullptr);
        step(0.1f);
        engine.root().destroySceneManager(home);
    }
}

/// A listener's reply to the attachment of the first of two emitted systems, which the owner's return brings about.
using EmittedReply = std::function<void(ParticleSystem* owner, ParticleSystem* other, Ogre::SceneManager* visited)>;

// A clear of the visited scene destroys the emitted systems' nodes. When the owner comes back, it attaches them to new
// nodes from inside OGRE's attachment of the owner, and OGRE goes on with each new node after its system has heard of
// it.
TEST_F(SceneLifetimeTest, EmittedSystemsBroughtBackAfterAClearHearOfItOnceOgreIsDoneWithTheirNodes)
{
    makeSkinnedMesh("Skeletal.mesh", 10, {"Root"});
    define(section("system Inner", section("technique", gun("emission_rate 10"))));
    define(inTechnique("emitted_system_quota 2\n" + volley("", 2, "emits system_particle Inner")));
    // Each reply destroys something that the attachment in progress may still be using: the owner,
    // its technique, its pool, the sibling, the nodes, or all that the visited scene holds.
    const std::vector<std::pair<std::string, EmittedReply>> replies{
        {"destroys the owner", [this](ParticleSystem* owner, ParticleSystem*, Ogre::SceneManager*)
         { manager().destroyParticleSystem(owner, scene); }},
        {"destroys the owner's technique",
         [](ParticleSystem* owner, ParticleSystem*, Ogre::SceneManager*) { owner->destroyAllTechniques(); }},
        {"empties the owner's pool",
         [](ParticleSystem* owner, ParticleSystem*, Ogre::SceneManager*) { owner->getTechnique(0)->_unprepare(); }},
        {"destroys the other emitted system", [this](ParticleSystem*, ParticleSystem* other, Ogre::SceneManager*)
         { manager().destroyParticleSystem(other, scene); }},
        {"destroys the emitted systems' nodes", [](ParticleSystem* owner, ParticleSystem*, Ogre::SceneManager*)
         { owner->getParentSceneNode()->removeAndDestroyAllChildren(); }},
        {"clears the visited scene",
         [](ParticleSystem*, ParticleSystem*, Ogre::SceneManager* visited) { visited->clearScene(); }},
    };
    // On a bone, the owner is attached through the entity and not directly to a scene node, so
    // both routes are tried. The clear destroys the scene's entities, so one is made here for each
    // return.
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*, Ogre::SceneManager*)>>> returns{
        {"to a node", [](ParticleSystem* owner, Ogre::SceneManager* visited)
         { visited->getRootSceneNode()->createChildSceneNode()->attachObject(owner); }},
        {"to a bone of an entity on a node",
         [](ParticleSystem* owner, Ogre::SceneManager* visited)
         {
             Ogre::Entity* entity = visited->createEntity("Skeletal.mesh");
             visited->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
             entity->attachObjectToBone("Root", owner);
         }},
    };
    for (const auto& [where, comeBack] : returns)
        for (const auto& [what, answer] : replies)
        {
            SCOPED_TRACE("the owner comes back " + where + ", and the first emitted system's listener " + what);
            // Gives the lambda below an ordinary variable to capture, as some compilers do not
            // accept a structured binding there.
            const EmittedReply& reply = answer;
            Ogre::SceneManager* visited = newScene();
            const Link<ParticleSystem> owner = hang("Owner", "Test", scene, visited);
            step(0.1f, 2);
            std::vector<ParticleSystem*> emitted;
            owner->getTechnique(0)->_getParticlePool()->forEachActive<ParticleSystem>(
                Particle::ParticleType::System, [&](ParticleSystem& each) { emitted.push_back(&each); });
            // Both systems are needed: the first one's listener gives the reply, and the second is
            // the other system that a reply may destroy.
            ASSERT_EQ(emitted.size(), 2u);

            visited->clearScene();
            // Added after the clear, so that it listens to what the owner's return brings about.
            EventProbe probe(emitted[0]);
            bool heard = false;
            probe.once(EVENT_ATTACHED,
                       [&]
                       {
                           reply(owner.get(), emitted[1], visited);
                           // Set after the reply has returned, so a true value shows that the
                           // reply ran to its end and was not merely begun.
                           heard = true;
                       });
            comeBack(owner.get(), visited);
            EXPECT_FALSE(heard) << "OGRE was in the middle of attaching it.";
            step(0.1f, 2);
            EXPECT_TRUE(heard);

            // The owner belongs to the fixture's scene and would otherwise live on into the next
            // of the twelve rounds, which makes a system of the same name. It goes before the
            // scene that it visits.
            manager().destroyAllParticleSystems(scene);
            engine.root().destroySceneManager(visited);
        }
}

} // namespace
} // namespace Sparkfield::Testing
