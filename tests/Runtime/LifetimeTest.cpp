/*
 * Destroys, replaces or moves systems and their parts while they run, both between frames and from
 * inside observers and listeners. destroyEverythingFrom crosses a list of destructions with a
 * place to trigger them: it starts a busy effect, lets the test arm the trigger, and runs on for
 * some frames so that a stale pointer would be touched. The later tests look at single cases,
 * mainly at what happens at once and what is put off until the next step. Anything needed after a
 * destruction, such as a name, is copied beforehand.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreRoot.h>

namespace Sparkfield::Testing
{
namespace
{

// These tests mostly speak through the sanitizers.

using Action = std::function<void()>;

class LifetimeTest : public EffectTest
{
protected:
    /// An effect with all five types of particle, being born and dying in every frame.
    void playBusyEffect()
    {
        // Twenty particles a second make two in a frame of 0.1, and a life of 0.25 ends in the
        // third frame after birth. Within the five frames of `run`, births and deaths thus come to
        // share frames.
        const std::string brief = "emission_rate 20\ntime_to_live 0.25\nkeep_local true\n";
        define(section("system Spark", section("technique", gun(brief))));
        // The first emitter makes visual particles, and the others emit an emitter, an affector, a
        // technique and a system. What they emit is named here: the emitter "e", the affector "a",
        // the second technique "t" and the template "Spark" from above.
        play(inSystem("lod_distances 5000\n" +
                      section("technique", gun(brief) + gun(brief + "emits emitter_particle e") + gun(brief, "e") +
                                               gun(brief + "emits affector_particle a") +
                                               section("affector LinearForce a", "") +
                                               gun(brief + "emits technique_particle t") +
                                               gun(brief + "emits system_particle Spark")) +
                      section("technique t", gun(brief))));
        technique()->setSpatialHashingUsed(true);
        run();
    }

    void run()
    {
        for (int frame = 0; frame < 5; ++frame)
        {
            step(0.1f);
            // Clearing the scene can leave the root without nodes and the camera without a parent.
            // Such a frame is stepped but not queued.
            if (scene->getRootSceneNode()->numChildren() > 0 && camera->isAttached())
                queue();
        }
    }

    std::vector<std::pair<std::string, Action>> destructions()
    {
        // The lambdas capture only `this`, and look up the system, node and technique when they
        // are called. One list therefore serves every round, although each round plays a new
        // effect. An entry is good for one call, since afterwards the members it reads may dangle.
        return {
            {"the system", [this] { manager().destroyParticleSystem(system, scene); }},
            {"the system, by its scene manager", [this] { scene->destroyMovableObject(system); }},
            {"all systems", [this] { manager().destroyAllParticleSystems(scene); }},
            {"the node", [this] { scene->destroySceneNode(node); }},
            {"the nodes of emitted systems", [this] { node->removeAndDestroyAllChildren(); }},
            {"the scene's content", [this] { scene->clearScene(); }},
            {"the technique", [this] { system->destroyTechnique(technique()); }},
            {"the technique, by the manager", [this] { manager().destroyTechnique(technique()); }},
            {"all techniques", [this] { system->destroyAllTechniques(); }},
            {"an emitter", [this] { manager().destroyEmitter(technique()->getEmitter(0)); }},
            {"all emitters", [this] { technique()->destroyAllEmitters(); }},
            {"all observers", [this] { technique()->destroyAllObservers(); }},
            {"the renderer", [this] { technique()->setRenderer("Billboard"); }},
            {"the pool", [this] { technique()->_unprepare(); }},
            {"the emitted emitters", [this] { technique()->_getParticlePool()->destroyAllEmitterParticles(); }},
            {"the run", [this] { system->stop(); }},
        };
    }

    /// Tries every destruction from where `arm` puts it.
    void destroyEverythingFrom(const std::function<void(const Action&)>& arm)
    {
        for (const auto& [what, destroy] : destructions())
        {
            SCOPED_TRACE("destroying " + what);
            playBusyEffect();
            bool done = false;
            // Observers and listeners may fire for many particles, but the destruction must happen
            // once. `std::exchange` returns the old value: false on the first call, which runs the
            // action, and true from then on, which does nothing.
            arm([&done, action = destroy] { std::exchange(done, true) ? void() : action(); });
            run();
            // Without this check, a trigger that never fires would let the round pass without
            // having destroyed anything.
            EXPECT_TRUE(done);

            manager().destroyAllParticleSystems(scene);
            // Emitted systems are listed in the scene as well, so zero here means that they went
            // along with their owner.
            EXPECT_EQ(scene->getMovableObjects("SFParticleSystem").size(), 0u);
            // Clearing the scene takes the camera off its node. It gets a new one here, as `run`
            // would otherwise queue nothing in the rounds that follow.
            if (!camera->isAttached())
                scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 1000))->attachObject(camera);
        }
    }
};

TEST_F(LifetimeTest, AnythingMayBeDestroyedBetweenFrames)
{
    destroyEverythingFrom([](const Action& destroy) { destroy(); });
}

TEST_F(LifetimeTest, AnythingMayBeDestroyedByAnObserver)
{
    for (const auto type :
         {Particle::ParticleType::Visual, Particle::ParticleType::Emitter, Particle::ParticleType::System})
        destroyEverythingFrom(
            [&](const Action& destroy)
            {
                // The technique takes the observer over, so nothing is deleted here. One of the
                // destructions is "all observers", which asks for the end of the observer whose
                // action is running at that moment.
                auto* observer = new ActionObserver([destroy](Particle*) { destroy(); });
                observer->setParticleTypeToObserve(type);
                technique()->addObserver(observer);
            });
}

TEST_F(LifetimeTest, AnythingMayBeDestroyedByATechniqueListener)
{
    // Lives outside the loop because `arm` returns before the effect runs on. `emplace` ends the
    // probe of the round before, at a time when the technique it was made for has already been
    // destroyed.
    std::optional<ParticleProbe> probe;
    // Pointers to the two callback members let one lambda arm either of them: the birth of a
    // particle in the first pass, its expiry in the second.
    for (const auto reaction : {&ParticleProbe::onEmitted, &ParticleProbe::onExpired})
        destroyEverythingFrom([&](const Action& destroy)
                              { probe.emplace(technique()).*reaction = [destroy](Particle*) { destroy(); }; });
}

TEST_F(LifetimeTest, AnythingMayBeDestroyedByASystemListener)
{
    std::optional<EventProbe> probe;
    for (const EventType event : {EVENT_EMITTER_STARTED, EVENT_EMITTER_STOPPED, EVENT_STOPPING, EVENT_STOPPED})
        destroyEverythingFrom(
            [&](const Action& destroy)
            {
                probe.emplace(system).once(event, destroy);
                // A stop time 0.25 ahead is reached in the third of the five frames that `run`
                // steps through, so the events of stopping come while the effect is in full swing.
                system->stop(system->getTimeElapsedSinceStart() + 0.25f);
            });
}

TEST_F(LifetimeTest, ASystemDestroyedByItsOwnListenerGoesAtTheEndOfTheFrame)
{
    playBusyEffect();
    const Ogre::String name = system->getName();
    EventProbe probe(system);
    // `pause` raises this event before it returns, so the system is destroyed from within one of
    // its own methods.
    probe.once(EVENT_PAUSED, [this] { manager().destroyParticleSystem(system, scene); });
    system->pause();

    // The name is free at once, but the object itself is only hidden and stays valid until the
    // next step. That is why `system` may still be read on the next line, and must not be after
    // the step.
    EXPECT_EQ(manager().getParticleSystem(name), nullptr);
    EXPECT_FALSE(system->isVisible());
    EXPECT_EQ(probe.events.back(), EVENT_PAUSED);
    step(0.1f);
    EXPECT_EQ(probe.events.back(), EVENT_DELETING);
    EXPECT_EQ(scene->getMovableObjects("SFParticleSystem").size(), 0u);
}

TEST_F(LifetimeTest, AListenerMayReplaceItsSystemUnderTheSameName)
{
    // The only particle lives for 0.15 and so expires in the second step, which leaves the third
    // for the replacement.
    playTechnique(burst(1, "time_to_live 0.15"));
    const Ogre::String name = system->getName();
    EventProbe probe(system);
    probe.once(EVENT_NO_PARTICLES_LEFT,
               [&]
               {
                   // The new system can take the name although the old one is still in the middle
                   // of telling its listener, because destroying it frees the name immediately.
                   manager().destroyParticleSystem(name, scene);
                   node->attachObject(manager().createParticleSystem(name, "Test", scene));
               });
    step(0.1f, 3);
    ASSERT_NE(manager().getParticleSystem(name), nullptr);
    // The old system was playing and the new one has not been started, so the state tells which of
    // the two is found under the name.
    EXPECT_EQ(manager().getParticleSystem(name)->getState(), ParticleSystem::STATE_STOPPED);
}

TEST_F(LifetimeTest, ASystemMovedByItsOwnListenerIsUpdatedOnceAFrame)
{
    playTechnique(gun("emission_rate 10"));
    ParticleProbe probe(technique());
    // Detaching and attaching again in the middle of an update could enter the system a second
    // time among those that the frame has yet to update.
    probe.onEmitted = [this](Particle*)
    {
        system->detachFromParent();
        node->attachObject(system);
    };
    step(0.25f, 4);
    // Four steps of 0.25 add up to exactly 1, without rounding, as 0.25 is a power of two. A
    // second update in any frame would give more.
    EXPECT_EQ(system->getTimeElapsedSinceStart(), 1);
}

TEST_F(LifetimeTest, ListenersHearOfADestroyedNodeOnlyOnceOgreIsDoneWithIt)
{
    playTechnique(section("renderer Light") + gun(""));
    step(0.1f);
    EventProbe probe(system);
    probe.once(EVENT_ATTACHED, [this] { system->destroyAllTechniques(); }); // This destroys the nodes of the lights.
    scene->destroySceneNode(node);
    // The listener has not run yet. Had it destroyed the nodes of the lights inside
    // `destroySceneNode`, OGRE would have been left working on nodes that are gone.
    EXPECT_THAT(probe.take(), testing::IsEmpty());
    step(0.1f);
    EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED));

    // The order of events is kept.
    scene->getRootSceneNode()->attachObject(system);
    // Drops the events of being attached to the root node, so that the last check sees only what
    // follows.
    probe.take();
    scene->getRootSceneNode()->detachAllObjects();
    // The detachment is still waiting to be told when this is called. The events of pausing must
    // queue up behind it and not overtake it.
    system->pause();
    step(0.1f);
    EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED, EVENT_PAUSING, EVENT_PAUSED));
}

TEST_F(LifetimeTest, ListenersHearOfANewLevelOnlyOnceWhatWasQueuedHasBeenDrawn)
{
    ParticleSystem* other = playTechnique(volley("", 1));
    // One distance makes two levels, 0 and 1. The only technique belongs to level 1 and emits
    // nothing, so this system adds nothing to the queue.
    play(inSystem("lod_distances 10\n" + section("technique", "lod_index 1")));
    EventProbe probe(system);
    probe.once(EVENT_LOD_CHANGED, [&] { other->destroyAllTechniques(); });
    step(0.1f);

    const std::vector<Ogre::Renderable*> queued = queue();
    ASSERT_EQ(queued.size(), 1u);
    // Reads from the renderable of `other`, which would dangle if the listener had already
    // destroyed the techniques. It does so only in the step below.
    EXPECT_TRUE(queued[0]->getMaterial());
    step(0.1f);
    EXPECT_EQ(other->getNumTechniques(), 0u);
}

TEST_F(LifetimeTest, ASystemMovedToAnotherSceneBringsNoNodeOrLightOfTheOldOne)
{
    makeSquareMesh("Square.mesh", 10);
    define(section("system Spark"));
    // The effect brings two nodes of its own under `node`: one for the emitted system and one for
    // the decorating entity. Both have to follow the system into the other scene.
    playTechnique("emitted_system_quota 1\n" + volley("", 1, "emits system_particle Spark") +
                  section("extern SceneDecorator", "mesh_name Square.mesh"));
    step(0.1f);

    // Looked up anew on every call, since the move may replace the entity. It is the only one in
    // `scene`, so the first entry is the right one.
    const auto decoration = [this] { return scene->getMovableObjects("Entity").begin()->second; };
    // Plants lights of the old scene in both light lists. If they survived the move, the lists
    // would point at lights whose scene may be destroyed first.
    system->_getLightList()->push_back(scene->createLight());
    decoration()->_getLightList()->push_back(scene->createLight());

    Ogre::SceneNode* elsewhere = engine.root().createSceneManager()->getRootSceneNode();
    system->detachFromParent();
    EXPECT_EQ(node->numChildren(), 0u);
    elsewhere->attachObject(system);
    step(0.1f);

    EXPECT_TRUE(system->_getLightList()->empty());
    EXPECT_TRUE(decoration()->_getLightList()->empty());
    ASSERT_EQ(elsewhere->numChildren(), 2u);
    // A scene node belongs to the scene manager that created it, so moving the old nodes across is
    // not enough: they must have been made by the new scene.
    for (Ogre::Node* child : elsewhere->getChildren())
        EXPECT_EQ(static_cast<Ogre::SceneNode*>(child)->getCreator(), elsewhere->getCreator());
}

/// The systems that a technique has emitted and that are still in play.
std::vector<ParticleSystem*> emittedSystems(ParticleTechnique* technique)
{
    // These are plain pointers into the pool, good only until the next step or destruction. The
    // tests therefore ask again instead of keeping the list.
    std::vector<ParticleSystem*> emitted;
    technique->_getParticlePool()->forEachActive<ParticleSystem>(
        Particle::ParticleType::System, [&](ParticleSystem& each) { emitted.push_back(&each); });
    return emitted;
}

TEST_F(LifetimeTest, AnEmittedSystemThatHasToldOfItsEndIsNoLongerFoundAmongItsOwnersParticles)
{
    define(section("system Leaf", section("technique", gun("emission_rate 10"))));
    // Makes a chain of three: the outer system emits one "Inner", and that emits one "Leaf". The
    // outer one is played anew in each round.
    define(section("system Inner",
                   section("technique", "emitted_system_quota 1\n" + volley("", 1, "emits system_particle Leaf"))));
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*)>>> ends{
        {"by the manager", [this](ParticleSystem* inner) { manager().destroyParticleSystem(inner, scene); }},
        {"by its scene manager", [this](ParticleSystem* inner) { scene->destroyMovableObject(inner); }},
    };
    for (const auto& [how, end] : ends)
    {
        SCOPED_TRACE("destroyed " + how);
        playTechnique("emitted_system_quota 1\n" + volley("", 1, "emits system_particle Inner"));
        step(0.1f, 3);
        ASSERT_EQ(emittedSystems(technique()).size(), 1u);
        ParticleSystem* inner = emittedSystems(technique())[0];
        ASSERT_EQ(emittedSystems(inner->getTechnique(0)).size(), 1u);

        // The inner system's end destroys the leaf, whose listener hears of it after the inner one has told of its own:
        // a host that took the inner one up then would keep it after it is gone.
        EventProbe leaf(emittedSystems(inner->getTechnique(0))[0]);
        // Starts out holding the inner system, so that the check for emptiness also fails if the
        // listener doesn't run.
        std::vector<ParticleSystem*> found{inner};
        leaf.once(EVENT_DELETING, [&] { found = emittedSystems(technique()); });
        end(inner);
        EXPECT_THAT(leaf.events, testing::Contains(EVENT_DELETING));
        EXPECT_THAT(found, testing::IsEmpty());
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(LifetimeTest, TheSceneManagerThePluginAndTheRootMayGoWhileSystemsRun)
{
    playBusyEffect();
    const Ogre::String name = system->getName();
    Ogre::SceneManager* doomed = engine.root().createSceneManager();
    ParticleSystem* guest = manager().createParticleSystem("guest", "Test", doomed);
    doomed->getRootSceneNode()->attachObject(guest);
    guest->start();
    run();
    // The clone belongs to the test and outlives the guest it was copied from. It must not name
    // the guest's technique as its parent, as that pointer would dangle once the scene is
    // destroyed.
    const std::unique_ptr<ParticleEmitter> clone(manager().cloneEmitter(guest->getTechnique(0)->getEmitter(0)));
    engine.root().destroySceneManager(doomed);
    EXPECT_EQ(manager().getParticleSystem("guest"), nullptr);
    EXPECT_EQ(clone->getParentTechnique(), nullptr);

    // Made through the scene manager and not through `manager()`. Unloading the plugin has to find
    // and destroy it all the same, as its code goes with the plugin's factory.
    scene->createMovableObject("unlisted", "SFParticleSystem");
    engine.root().unloadPlugin(Engine::PLUGIN);
    EXPECT_EQ(ParticleSystemManager::getSingletonPtr(), nullptr);
    EXPECT_FALSE(engine.root().hasMovableObjectFactory("SFParticleSystem"));
    EXPECT_EQ(scene->getMovableObjects("SFParticleSystem").size(), 0u);
    // Frames must also pass without the manager. `system` dangles here, but `run` only uses the
    // scene and the camera.
    run();

    engine.root().loadPlugin(Engine::PLUGIN);
    // Defines the same templates again, which works because the new manager starts without those
    // of the old one.
    playBusyEffect();
    EXPECT_GT(system->getNumberOfEmittedParticles(), 0u);
}

} // namespace
} // namespace Sparkfield::Testing
