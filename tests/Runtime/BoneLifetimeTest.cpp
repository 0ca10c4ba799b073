/*
 * Hangs particle systems on the bones of a skinned entity, then takes away the entity, its bones
 * or its scene. A listener on one system answers EVENT_ATTACHED, which tells of detachments too,
 * by changing the very things that OGRE may still be walking over. The event is therefore expected
 * in a later step and not inside the host's call. Systems that may be gone by the time of a check
 * are held in a Link, which tests false once its system has been destroyed.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreEntity.h>
#include <OgreRoot.h>

namespace Sparkfield::Testing
{
namespace
{

// OGRE detaches what is on an entity's bones from inside its walk of that list, which a listener that changes the list
// then would spoil. These tests mostly speak through the sanitizers, and through OGRE's asserts.

using HostCall = std::function<void(Ogre::Entity*, ParticleSystem* first)>;

class BoneLifetimeTest : public EffectTest
{
protected:
    BoneLifetimeTest()
    {
        // "Left" and "Right" let two systems hang on one entity at once, so that a listener on the
        // first can disturb the second.
        makeSkinnedMesh("Skeletal.mesh", 10, {"Root", "Left", "Right"});
        // onBone makes its systems from this effect. At ten particles a second, a step of 0.1
        // emits about one.
        define(inTechnique(gun("emission_rate 10\ntime_to_live 0.5")));
    }

    Ogre::SceneManager* newScene() { return engine.root().createSceneManager(); }

    /// An entity of the scene, on a node there unless told otherwise.
    static Ogre::Entity* makeEntity(Ogre::SceneManager* home, bool onNode = true)
    {
        Ogre::Entity* entity = home->createEntity("Skeletal.mesh");
        if (onNode)
            home->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
        return entity;
    }

    /// A started system of that scene on the entity's bone.
    static ParticleSystem* onBone(const std::string& name, Ogre::SceneManager* home, Ogre::Entity* entity,
                                  const std::string& bone)
    {
        ParticleSystem* hanging = manager().createParticleSystem(name, "Test", home);
        entity->attachObjectToBone(bone, hanging);
        hanging->start();
        return hanging;
    }

    /// Each way in which the host takes the systems off an entity of that scene.
    std::vector<std::pair<std::string, HostCall>> hostCalls(Ogre::SceneManager*& home)
    {
        // The lambdas hold a reference to the caller's pointer and not its value, because the list
        // is built while that pointer is still null. Whoever calls this must keep the variable
        // alive as long as the list, and set it before running an entry.
        return {
            {"detachObjectFromBone",
             [](Ogre::Entity* entity, ParticleSystem* first) { entity->detachObjectFromBone(first); }},
            {"detachAllObjectsFromBone",
             [](Ogre::Entity* entity, ParticleSystem*) { entity->detachAllObjectsFromBone(); }},
            {"destroyEntity", [&home](Ogre::Entity* entity, ParticleSystem*) { home->destroyEntity(entity); }},
            {"the entity's destructor, from destroyAllEntities",
             [&home](Ogre::Entity*, ParticleSystem*) { home->destroyAllEntities(); }},
            {"clearScene", [&home](Ogre::Entity*, ParticleSystem*) { home->clearScene(); }},
            {"destroySceneManager",
             [this, &home](Ogre::Entity*, ParticleSystem*) { engine.root().destroySceneManager(home); }},
        };
    }
};

/// A listener's reply to the first system's detachment, and what must hold a frame later.
struct Reply
{
    std::string what;
    // Runs inside the listener. Both systems come as links, because a reply may destroy either of
    // them before `check` looks at them.
    std::function<void(const Link<ParticleSystem>& first, const Link<ParticleSystem>& other)> act;
    std::function<void(const Link<ParticleSystem>& first, const Link<ParticleSystem>& other)> check;
};

TEST_F(BoneLifetimeTest, ASystemOnABoneHearsOfItsDetachmentOnceOgreIsDoneWithTheEntity)
{
    Ogre::Entity* elsewhere = makeEntity(scene);
    const std::vector<Reply> replies{
        {"destroys the other bone's system",
         [this](const Link<ParticleSystem>&, const Link<ParticleSystem>& other)
         { manager().destroyParticleSystem(other.get(), scene); },
         [](const Link<ParticleSystem>&, const Link<ParticleSystem>& other) { EXPECT_FALSE(other); }},
        {"detaches the other bone's system",
         [](const Link<ParticleSystem>&, const Link<ParticleSystem>& other) { other->detachFromParent(); },
         [](const Link<ParticleSystem>&, const Link<ParticleSystem>& other) { EXPECT_FALSE(other->isAttached()); }},
        {"attaches itself to a bone of another entity",
         [elsewhere](const Link<ParticleSystem>& first, const Link<ParticleSystem>&)
         { elsewhere->attachObjectToBone("Left", first.get()); },
         [](const Link<ParticleSystem>& first, const Link<ParticleSystem>&)
         { EXPECT_TRUE(first->isParentTagPoint()); }},
        {"attaches itself to a node of another scene",
         [this](const Link<ParticleSystem>& first, const Link<ParticleSystem>&)
         { scene->getRootSceneNode()->createChildSceneNode()->attachObject(first.get()); },
         [](const Link<ParticleSystem>& first, const Link<ParticleSystem>&)
         { EXPECT_FALSE(first->isParentTagPoint()); }},
        {"destroys itself",
         [this](const Link<ParticleSystem>& first, const Link<ParticleSystem>&)
         { manager().destroyParticleSystem(first.get(), scene); },
         [](const Link<ParticleSystem>& first, const Link<ParticleSystem>&) { EXPECT_FALSE(first); }},
    };

    // Null while hostCalls builds its list, and set anew in every round below. The entries read it
    // only when they are run.
    Ogre::SceneManager* home = nullptr;
    for (const auto& [call, takeOff] : hostCalls(home))
        for (const Reply& reply : replies)
        {
            SCOPED_TRACE(call + ", and its listener " + reply.what);
            home = newScene();
            // A copy, since `takeOff` may destroy the scene manager. After that `home` dangles,
            // and only the name can still be used to ask whether the scene exists.
            const Ogre::String homeName = home->getName();
            Ogre::Entity* entity = makeEntity(home);
            // The entity lives in `home` but both systems belong to `scene`. Destroying the entity
            // or its whole scene thus only detaches them, and they are still there to hear of it.
            const Link<ParticleSystem> first = onBone("First", scene, entity, "Left");
            const Link<ParticleSystem> other = onBone("Other", scene, entity, "Right");
            step(0.1f);

            EventProbe probe(first.get());
            bool heard = false;
            // The listener waits for the event that reports the detachment, which is why the
            // system is already expected to be off its bone when the reply runs.
            probe.once(EVENT_ATTACHED,
                       [&]
                       {
                           EXPECT_FALSE(first->isAttached());
                           reply.act(first, other);
                           heard = true;
                       });
            takeOff(entity, first.get());
            EXPECT_FALSE(heard) << "OGRE was in the middle of its walk.";
            // This step delivers the event that was held back during `takeOff`. The next one shows
            // that a frame passes unharmed after the reply, and lets a system that destroyed
            // itself be gone before the check.
            step(0.1f);
            EXPECT_TRUE(heard);
            step(0.1f);
            reply.check(first, other);
            // Only the two replies that attach the system again get here. The link is tested first
            // because another reply has destroyed the system.
            if (first && first->isAttached())
            {
                const float time = first->getTimeElapsedSinceStart();
                step(0.1f);
                EXPECT_GT(first->getTimeElapsedSinceStart(), time) << "It plays on.";
            }

            // Every round uses the names "First" and "Other" again, and creating a system under a
            // taken name raises, so both have to go first.
            manager().destroyAllParticleSystems(scene);
            // Only "destroySceneManager" has removed the scene by now. After the other calls it is
            // still there and is destroyed here.
            if (engine.root().hasSceneManager(homeName))
                engine.root().destroySceneManager(home);
        }
}

/// Sees whether a system is still attached when its scene begins to tell of its end.
struct EndWitness : Ogre::SceneManager::Listener
{
    // The witness doesn't take itself off the scene manager's list, so it must outlive that scene
    // manager. The system must also still exist when the scene tells of its end, as it is read
    // through a plain pointer.
    EndWitness(Ogre::SceneManager* scene, ParticleSystem* system) : watched(system) { scene->addListener(this); }
    void sceneManagerDestroyed(Ogre::SceneManager*) override { attachedAtEnd = watched->isAttached(); }

    ParticleSystem* watched;
    // Starts as true, so that a notification that fails to come counts as a failure too.
    bool attachedAtEnd = true;
};

TEST_F(BoneLifetimeTest, ABoneIsWatchedThroughItsEntitysSceneWhetherOrNotTheEntityHasANode)
{
    for (const bool nodeLater : {false, true})
        for (const bool ownScene : {false, true})
        {
            SCOPED_TRACE(std::string(nodeLater ? "the entity joins a node later" : "the entity has no node") + ", " +
                         (ownScene ? "systems of the entity's scene" : "systems of another scene"));
            Ogre::SceneManager* home = newScene();
            Ogre::SceneManager* systems = ownScene ? home : scene;
            // The entity stays without a node, so the systems get onto its bones before it has any
            // place in the scene graph. With `nodeLater` it joins one only afterwards.
            Ogre::Entity* entity = makeEntity(home, false);
            ParticleSystem* first = onBone("First", systems, entity, "Left");
            const Link<ParticleSystem> other = onBone("Other", systems, entity, "Right");
            if (nodeLater)
                home->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
            step(0.1f, 5);

            EndWitness witness(home, first);
            EventProbe probe(first);
            // Runs only for systems of the other scene. Those of the entity's own scene are
            // destroyed together with it, and tell of nothing but their deletion.
            probe.once(EVENT_ATTACHED, [&] { manager().destroyParticleSystem(other.get(), systems); });
            engine.root().destroySceneManager(home);
            EXPECT_FALSE(witness.attachedAtEnd) << "It leaves before anything in the scene is destroyed.";
            step(0.1f);
            if (ownScene)
            {
                EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_DELETING)) << "It went with its scene.";
                // Nothing is left to clean up: `first` and `other` went with `home`, and `first`
                // now dangles.
                continue;
            }

            EXPECT_THAT(probe.take(), testing::ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED));
            EXPECT_FALSE(other);
            // The survivor is hung on an ordinary node and stepped, to show that it is still
            // usable after losing its entity, its bone and the scene they were in.
            scene->getRootSceneNode()->createChildSceneNode()->attachObject(first);
            step(0.1f, 2);
            EXPECT_GT(first->getNumberOfEmittedParticles(), 0u);
            manager().destroyAllParticleSystems(scene);
        }
    engine.root().unloadPlugin(Engine::PLUGIN); // Which stops watching every scene that is left.
}

TEST_F(BoneLifetimeTest, AnEntityWithASkeletonIsQueuedWithWhatIsOnItsBones)
{
    ParticleSystem* hanging = onBone("Hanging", scene, makeEntity(scene), "Left");
    step(0.1f, 3);
    // Three steps of 0.1 at ten particles a second give about three particles. They are queued as
    // one renderable, which makes two with that of the mesh.
    const std::vector<Ogre::Renderable*> queued = queue();
    EXPECT_EQ(queued.size(), 2u) << "The square and the particles.";
    EXPECT_GT(hanging->getNumberOfEmittedParticles(), 0u);
}

} // namespace
} // namespace Sparkfield::Testing
