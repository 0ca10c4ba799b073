/*
 * Plays small scripted effects for a set number of frames and checks what a technique then holds,
 * and what it tells its renderer, observers and listeners. A typical test builds the script from
 * text helpers, steps time with update, changes something through the technique or the system, and
 * compares after a further frame. The expected numbers follow from the frame lengths, velocities
 * and scales in the script, so these have to be changed together. Components made with new are
 * handed to the technique, and a test deletes one only after taking it out again.
 */
#include "support/Fixture.h"
#include "support/MoveCounter.h"
#include "support/Probes.h"

#include "ParticleBehaviours/SparkfieldSlaveBehaviour.h"
#include "ParticleEmitters/SparkfieldPointEmitter.h"

#include <OgreMaterialManager.h>

#include <limits>

namespace Sparkfield::Testing
{
namespace
{

using testing::ElementsAre;
using Type = Particle::ParticleType;

/// Records what a technique tells its renderer.
struct RendererProbe : ParticleRenderer
{
    void _prepare(ParticleTechnique*) override { ++prepared; }
    // The comparison adds 0 or 1, so the count falls back only if the renderer still has its
    // technique when it is unprepared. Detaching first would leave it at 1.
    void _unprepare(ParticleTechnique*) override { prepared -= getParentTechnique() != nullptr; }
    void _notifyAttached(Ogre::Node*, bool) override {}
    void _setMaterialName(const Ogre::String&) override {}
    void _notifyParticleQuota(std::size_t newQuota) override { quota = newQuota; }
    void _notifyDefaultDimensions(float width, float height, float depth) override { size = {width, height, depth}; }
    void _notifyParticleResized() override {}
    Ogre::SortMode _getSortMode() const override { return sortMode; }

    int prepared = 0;
    std::size_t quota = 0;
    Ogre::Vector3 size{0, 0, 0};
    // Returned by _getSortMode, so a test can change the sort order between two calls of queue.
    Ogre::SortMode sortMode = Ogre::SM_DISTANCE;
};

/// Counts its preparations, and the times it was unprepared while it still belonged to the technique that asked.
template <class Component>
struct PreparationProbe : Component
{
    using Component::Component;
    void _prepare(ParticleTechnique*) override { ++prepared; }
    void _unprepare(ParticleTechnique* technique) override
    {
        // `this->` is needed because the base is a template parameter, whose members are not
        // looked up otherwise. The null check comes first, so that a null technique does not match
        // a component without a parent.
        unpreparedInPlace += technique && this->getParentTechnique() == technique;
    }

    int prepared = 0;
    int unpreparedInPlace = 0;
};

class TechniqueTest : public EffectTest
{
protected:
    // The x of each visual particle in the order in which particles() lists them. Expectations
    // therefore check the order as well as the positions, which the sorting test relies on.
    std::vector<float> xs()
    {
        std::vector<float> result;
        for (const VisualParticle* each : particles())
            result.push_back(each->position.x);
        return result;
    }

    RendererProbe& probeRenderer()
    {
        // The technique holds the probe from here on, so the returned reference is good until the
        // renderer is replaced, or removed and deleted.
        auto* renderer = new RendererProbe();
        technique()->setRenderer(renderer);
        return *renderer;
    }
};

TEST_F(TechniqueTest, SpreadsABurstOverItsFrameAndMovesItFromTheNext)
{
    // The scaled velocity is 8 * 2 = 16, which makes 4 units in a frame of 0.25. The burst asks
    // for four particles but the quota grants three; they still lie 4 / 4 = 1 apart, at 0, 1 and
    // 2. In the next frame each moves the full 4, to 4, 5 and 6.
    playTechnique("visual_particle_quota 3\n" + burst(4, "velocity 8"));
    system->setScaleVelocity(2);
    update(0.25f);
    EXPECT_THAT(xs(), ElementsAre(0, 1, 2));
    update(0.25f);
    EXPECT_THAT(xs(), ElementsAre(4, 5, 6));
}

TEST_F(TechniqueTest, ObserversSeeEachFlagForOneFrameAndTheExpiredParticleToo)
{
    playTechnique(burst(1, "time_to_live 1"));
    std::vector<std::tuple<unsigned, float, std::size_t>> seen;
    // Flags, age and count are copied while the observer runs, because the flags last for one
    // frame only and an expired particle is gone afterwards.
    technique()->addObserver(new ActionObserver(
        [&](Particle* each)
        { seen.emplace_back(each->getEventFlags(), each->timeFraction, system->getNumberOfEmittedParticles()); }));
    // The third frame ends the life of 1. The observer still gets the particle then, with its last
    // time fraction of 0.5 and not 1, while the count of emitted particles is already 0. The
    // fourth frame finds nothing to observe.
    update(0.5f, 4);
    EXPECT_THAT(seen, ElementsAre(std::tuple(Particle::Emitted, 0.0f, 1), std::tuple(0, 0.5f, 1),
                                  std::tuple(Particle::Expired, 0.5f, 0)));
}

TEST_F(TechniqueTest, AWalkByTheHostDoesNotDerailTheFrame)
{
    playTechnique(burst(3, "time_to_live 0.1") + burst(3));
    int observed = 0;
    technique()->addObserver(new ActionObserver(
        [&](Particle*)
        {
            ++observed;
            // The observer runs while the technique is still going through its pool. Starting
            // another walk here must neither skip nor repeat particles in the outer one, nor show
            // a null entry to the host.
            technique()->_getParticlePool()->getFirst();
            EXPECT_THAT(particles(), testing::Each(testing::NotNull()));
        }));
    update(0.5f);
    // One frame of 0.5 outlasts the 0.1 of the first three particles. The observer sees all six,
    // the expired ones included, and three are left.
    EXPECT_EQ(observed, 6);
    EXPECT_EQ(particles().size(), 3u);
}

TEST_F(TechniqueTest, ReplacingEachExpiredParticleWithAStillbornOneEnds)
{
    playTechnique("visual_particle_quota 5\n" + burst(1, "time_to_live 0"));
    int observed = 0;
    technique()->addObserver(new ActionObserver(
        [&](Particle* each)
        {
            ++observed;
            // Each call emits another particle that expires at once. If slots given up during the
            // walk could be filled again before it ends, every visit would cause the next one and
            // the frame would not finish.
            technique()->forceEmission(Type::Visual, 1);
            EXPECT_EQ(each->getEventFlags() & Particle::Expired, Particle::Expired)
                << "emitted again under its observers";
        }));
    update(0.1f);
    // Five slots are visited, and the first one twice: 2 + 4 = 6.
    EXPECT_EQ(observed, 6) << "the first slot twice, since it was released before the walk, and the others once";
}

TEST_F(TechniqueTest, RunsABehaviourThatAHostGaveToOneParticle)
{
    playTechnique(burst(4, "velocity 0"));
    update(0.1f);
    SlaveBehaviour pattern;
    pattern.setBehaviourType("Slave");
    // The pattern is a local without a factory, so its type name is set by hand; the lookup on the
    // next line finds the particle's behaviour by that name. The master is then set on what the
    // particle holds, not on the pattern.
    particle(2).copyBehaviours({&pattern});
    static_cast<SlaveBehaviour*>(particle(2).getBehaviour("Slave"))->masterParticle = &particle(0);
    particle(0).position.x = 7;
    update(0.1f);
    // With velocity 0 only the behaviour can move anything: particle 2 takes over the 7 of its
    // master, and its neighbours stay at 0.
    EXPECT_THAT(xs(), ElementsAre(7, 0, 7, 0));
}

TEST_F(TechniqueTest, CapsTheVelocityAndLeavesFrozenParticlesBe)
{
    playTechnique("max_velocity 10\n" + burst(3, "velocity 20"));
    // A frame of no length emits the three particles at 0, so that they can be changed before any
    // of them has moved.
    update(0);
    particle(1).setFreezed(true);
    particle(2).direction = Ogre::Vector3::ZERO;
    update(1);
    // Particle 0 is cut from 20 to 10 and moves for one second. Particle 2 has a direction of
    // length zero, which capping must leave at zero: scaling it by cap / length would divide by
    // zero.
    EXPECT_THAT(xs(), ElementsAre(10, 0, 0));

    // A cap below 0 is one of 0: nothing that moves turns round.
    technique()->setMaxVelocity(-1);
    EXPECT_EQ(technique()->getMaxVelocity(), 0);
    update(1);
    EXPECT_THAT(xs(), ElementsAre(10, 0, 0));
    EXPECT_THAT(particle(0).direction, Near(0, 0, 0));
    EXPECT_THAT(particle(2).direction, Near(0, 0, 0));

    technique()->setMaxVelocity(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(technique()->getMaxVelocity(), 0);
    technique()->setMaxVelocity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(technique()->isMaxVelocitySet());
    technique()->setMaxVelocity(0.5f);
    // The cap of 0 has wiped out the direction, so a new one is needed to show that the later cap
    // works: 20 is cut to 0.5, and 10 becomes 10.5.
    particle(0).direction = {20, 0, 0};
    update(1);
    EXPECT_THAT(xs(), ElementsAre(10.5f, 0, 0));
}

TEST_F(TechniqueTest, KeepLocalMovesParticlesAndOnlyTheSystemsTurnsThem)
{
    struct Case
    {
        std::string system, technique;
        Ogre::Vector3 expected;
    };
    // The node moves up by 7 and turns by 90 degrees about y, which takes (1, 0, 0) to (0, 0, -1).
    // Without keep_local the particle stays put, with the technique's it gains only the 7, and
    // with the system's it is turned too. The two intervals lie below and above the frame of 0.25,
    // so that a frame with several steps and a frame with none give the same place.
    for (const Case& each : {Case{"", "", {1, 0, 0}},
                             {"", "keep_local true", {1, 7, 0}},
                             {"keep_local true", "", {0, 7, -1}},
                             {"keep_local true\niteration_interval 0.1", "", {0, 7, -1}},
                             {"keep_local true\niteration_interval 0.4", "", {0, 7, -1}}})
    {
        play(inSystem(each.system + "\n" +
                      section("technique", each.technique + "\n" + burst(1, "velocity 0\nposition 1 0 0"))));
        // The particle has to exist before the node moves, as only a change of the node after
        // emission tells the cases apart.
        update(0.25f, 2);
        node->setPosition(0, 7, 0);
        node->yaw(Ogre::Degree(90));
        update(0.25f, 4);
        EXPECT_THAT(particle().position, Near(each.expected)) << each.system << each.technique;
    }
}

TEST_F(TechniqueTest, TheHashTableHoldsTheLastFrameAndNothingAfterAStop)
{
    playTechnique(burst(2, "velocity 0"));
    technique()->setSpatialHashingUsed(true);
    const auto neighbours = [this] { return technique()->getSpatialHashTable()->getCell({0, 0, 0}).size(); };
    update(0.1f, 3);
    EXPECT_EQ(neighbours(), 2u);

    technique()->setSpatialHashingInterval(0.25f);
    std::vector<std::size_t> found;
    for (int frame = 0; frame < 3; ++frame)
    {
        update(0.1f);
        found.push_back(neighbours());
    }
    // At 0.25 between fillings and 0.1 a frame, the first and third frames fill the table. The
    // second leaves it empty instead of offering neighbours from an older frame.
    EXPECT_THAT(found, ElementsAre(2, 0, 2));
    system->stop();
    EXPECT_EQ(neighbours(), 0u);
}

TEST_F(TechniqueTest, TheRendererHearsOfEveryChangeOfSizeAndQuota)
{
    playTechnique("");
    RendererProbe& renderer = probeRenderer();
    technique()->setWidthCameraDependency(100, false);
    technique()->setCameraSquareDistance(200);
    update(0, 2);
    // The square distance of 200 is twice the threshold of 100, so the width shrinks to 50 * 100 /
    // 200 = 25. Height and depth have no dependency and stay 50.
    EXPECT_THAT(renderer.size, Near(25, 50, 50));

    technique()->setCameraSquareDistance(50);
    technique()->setVisualParticleQuota(600);
    system->setScale({2, 3, 4});
    update(0);
    // At 50 the camera is within the threshold, so the width is full again and only the scale
    // counts: 50 * 2, 50 * 3 and 50 * 4. New sizes and quotas reach the renderer without preparing
    // it a second time.
    EXPECT_THAT(renderer.size, Near(100, 150, 200));
    EXPECT_EQ(renderer.quota, 600u);
    EXPECT_EQ(renderer.prepared, 1);

    technique()->removeRenderer(&renderer);
    EXPECT_EQ(renderer.prepared, 0) << "unprepared while it still had its technique";
    delete &renderer;
}

TEST_F(TechniqueTest, SortsBackToFront)
{
    playTechnique(burst(3, "velocity 0"));
    RendererProbe& renderer = probeRenderer();
    renderer.setSorted(true);
    update(0.1f);
    particle(0).position = {1, 0, 10};
    particle(1).position = {900, 0, 20};
    particle(2).position = {3, 0, -5};

    queue();
    // By distance, the particle at x 900 is the farthest and comes first. Along the view direction
    // only z decides, so the order is -5, 10, 20 and the same particle comes last. No update runs
    // between the two calls, so the sorting belongs to queueing.
    EXPECT_THAT(xs(), ElementsAre(900, 3, 1));
    renderer.sortMode = Ogre::SM_DIRECTION;
    queue();
    EXPECT_THAT(xs(), ElementsAre(3, 1, 900));
}

TEST_F(TechniqueTest, BoundsHoldScaledNegativeAndEmittedParticles)
{
    play(inSystem("scale 2 2 2\n" +
                  section("technique", burst(1, "velocity 0") +
                                           burst(1, "emits technique_particle t\nposition 100 0 0\nvelocity 0")) +
                  section("technique t", burst(1, "velocity 0\nall_particle_dimensions -5"))));
    update(0.1f, 3);
    // The system's scale of 2 turns the default size of 50 into 100, which reaches 50 to each
    // side. The emitted technique's particle sits at 100 * 2 = 200 and has a size of 5 * 2 = 10
    // once the sign is dropped, so the box ends at 205. Taking -5 as it stands would cut the box
    // short at 195.
    EXPECT_THAT(technique()->getWorldBoundingBox().getMinimum(), Near(-50, -50, -50));
    EXPECT_THAT(technique()->getWorldBoundingBox().getMaximum(), Near(205, 50, 50));
}

TEST_F(TechniqueTest, AnEmittedAffectorActsOnAllButItself)
{
    playTechnique(burst(1, "velocity 0") + burst(1, "emits affector_particle a\nvelocity 0") +
                  section("affector LinearForce a", "force_vector 0 10 0"));
    update(0.5f, 2);
    EXPECT_THAT(particle().direction, Near(0, 10, 0));
    EXPECT_THAT(technique()->_getParticlePool()->getFirst(Type::Affector)->direction, Near(0, 0, 0));
}

TEST_F(TechniqueTest, CopiesThatAreStillFreeFollowChangesOfTheSystem)
{
    play(inSystem(section("technique", gun("emits technique_particle t\nemission_rate 0") +
                                           gun("emits emitter_particle e\nemission_rate 0") + burst(1, "", "e")) +
                  section("technique t", "")));
    // Both guns have a rate of 0, so the pooled technique and emitter exist but are unused when
    // the system changes. Only forceEmission brings them out, and by then they must have the new
    // values; the width of 100 is the default of 50 times the new scale.
    update(0.1f);
    system->setScale({2, 2, 2});
    system->setScaleVelocity(3);
    system->setRenderQueueGroup(70);
    technique()->forceEmission(Type::Technique, 1);
    technique()->forceEmission(Type::Emitter, 1);
    update(0.1f);

    auto* emitted = static_cast<ParticleTechnique*>(technique()->_getParticlePool()->getFirst(Type::Technique));
    EXPECT_THAT(emitted->getParticleSystemScale(), Near(2, 2, 2));
    EXPECT_EQ(emitted->getParticleSystemScaleVelocity(), 3);
    EXPECT_EQ(emitted->getRenderer()->getRenderQueueGroup(), 70);
    EXPECT_EQ(particle().width, 100);
}

TEST_F(TechniqueTest, LeavesComponentsThatItDoesNotHoldAlone)
{
    play(inSystem(section("technique", gun("", "e")) + section("technique", "")));
    ParticleEmitter* emitter = technique(0)->getEmitter("e");
    // None of these calls may change anything: adding twice, adding null, adding what another
    // technique holds, and removing or destroying from a technique that is not the owner. Two
    // holders of one emitter would both delete it, and setting the renderer already in place must
    // not destroy it first.
    technique(0)->addEmitter(emitter);
    technique(0)->addEmitter(nullptr);
    technique(1)->addEmitter(emitter);
    technique(1)->removeEmitter(emitter);
    technique(1)->destroyEmitter(emitter);
    technique(1)->removeRenderer(technique(0)->getRenderer());
    technique(0)->setRenderer(technique(0)->getRenderer());
    system->addTechnique(technique(0));

    EXPECT_EQ(emitter->getParentTechnique(), technique(0));
    EXPECT_EQ(technique(0)->getNumEmitters(), 1u);
    EXPECT_EQ(technique(1)->getEmitter(0), nullptr);
    EXPECT_NE(technique(1)->getRenderer(), nullptr);
    EXPECT_EQ(system->getNumTechniques(), 2u);
}

TEST_F(TechniqueTest, CopyingOntoARunningTechniqueStartsItAfresh)
{
    ParticleTechnique* source = define(section("system Source", section("technique", burst(2))))->getTechnique(0);
    playTechnique(burst(5));
    update(0.1f);
    // Copying onto itself has to leave the technique alone. Clearing the target first would wipe
    // out the source as well.
    technique()->copyAttributesTo(technique());
    EXPECT_EQ(particles().size(), 5u);

    // The old five particles go and the copied burst of two starts, while the target stays in its
    // own system and does not take over the source's parent.
    source->copyAttributesTo(technique());
    update(0.1f);
    EXPECT_EQ(technique()->getParentSystem(), system);
    EXPECT_EQ(particles().size(), 2u);
}

TEST_F(TechniqueTest, CopyingOntoAComponentLeavesItWithItsOwner)
{
    playTechnique(gun("") + section("affector LinearForce") + section("behaviour Slave") + section("extern Gravity") +
                  section("observer OnExpire", section("handler DoFreeze")));
    ParticleTechnique* pattern = manager().getParticleSystemTemplate("Test")->getTechnique(0);
    ParticleObserver* observer = technique()->getObserver(0);

    pattern->getObserver(0)->getEventHandler(0)->copyAttributesTo(observer->getEventHandler(0));
    EXPECT_EQ(observer->getEventHandler(0)->getParentObserver(), observer);

    // A generic lambda keeps the static type of both pointers, so each call reaches the
    // copyAttributesTo of that type of component.
    const auto copyOnto = [this](auto* source, auto* target)
    {
        source->copyAttributesTo(target);
        EXPECT_EQ(target->getParentTechnique(), technique());
    };
    copyOnto(pattern->getEmitter(0), technique()->getEmitter(0));
    copyOnto(pattern->getAffector(0), technique()->getAffector(0));
    copyOnto(pattern->getObserver(0), observer);
    copyOnto(pattern->getExtern(0), technique()->getExtern(0));
    copyOnto(pattern->_getBehaviourTemplate(0), technique()->_getBehaviourTemplate(0));

    // The cast picks the overload that takes an index, as a plain 0 could also be a null pointer.
    // The call needs the emitter to belong to the technique still, since a technique does not
    // destroy what it does not hold.
    technique()->destroyEmitter(std::size_t(0));
    EXPECT_EQ(technique()->getNumEmitters(), 0u);
}

TEST_F(TechniqueTest, ParticlesDoNotRememberAnEmitterThatItDoesNotHold)
{
    playTechnique(burst(0));
    update(0.1f);
    ParticleEmitter* clone = manager().cloneEmitter(technique()->getEmitter(0));
    technique()->forceEmission(clone, 1);
    // The clone dies while the particle that it emitted lives on, so a remembered parentEmitter
    // would dangle. The technique's own burst is empty, which makes the forced particle the only
    // one.
    manager().destroyEmitter(clone);
    EXPECT_EQ(particle().parentEmitter, nullptr);
}

TEST_F(TechniqueTest, AStopInMidWalkTellsListenersOfEveryParticle)
{
    playTechnique(burst(2, "time_to_live 0") + burst(3));
    ParticleProbe probe(technique());
    technique()->addObserver(new ActionObserver(
        [&](Particle* each)
        {
            // The stop waits for the first living particle, when the two expired ones have already
            // been passed. The listener then walks the pool in the middle of the stop, and must
            // still hear of all 2 + 3 particles.
            if (each->hasEventFlags(Particle::Expired))
                return;
            probe.onExpired = [this](Particle*) { particles(); };
            system->stop();
        }));
    update(0.1f);
    EXPECT_EQ(probe.expired, 5);
}

TEST_F(TechniqueTest, AnEmitterInAnEmittedTechniqueReportsAStopTwice)
{
    play(inSystem(section("technique", burst(1, "emits technique_particle t")) + section("technique t", gun(""))));
    update(0.1f);
    EventProbe probe(system);
    technique()->_notifyStop();
    // The technique's own emitter reports once, and the one in the emitted technique twice. The
    // probe is created after the frame, so events from the start do not count.
    EXPECT_EQ(std::ranges::count(probe.events, EVENT_EMITTER_STOPPED), 1 + 2);
}

TEST_F(TechniqueTest, DrawsAlthoughItsResourceGroupHasGone)
{
    playTechnique("material Nowhere\n" + burst(1));
    system->setResourceGroupName("Gone");
    update(0.1f, 2);
    EXPECT_EQ(queue().size(), 1u);
}

TEST_F(TechniqueTest, NamingAMaterialDoesNotHideItsLaterDefinition)
{
    define(inTechnique("material Late"));
    // Reading the name must not create a material in its place, or that one would be found later
    // instead of the real definition in another group.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().getByName("Late"));

    Ogre::ResourceGroupManager::getSingleton().createResourceGroup("Elsewhere");
    const Ogre::MaterialPtr late = Ogre::MaterialManager::getSingleton().create("Late", "Elsewhere");
    create("Test");
    EXPECT_EQ(technique()->getMaterial(), late);

    technique()->setMaterialName("");
    // An empty name falls back to Ogre's BaseWhite, so the material is not null.
    EXPECT_EQ(technique()->getMaterial()->getName(), "BaseWhite");
}

TEST_F(TechniqueTest, LogsTheHighestCounts)
{
    playTechnique(burst(7, "time_to_live 0.15"));
    update(0.1f, 3);
    technique()->logDebug();
    // The particles have expired by the third frame, so the log has to give the highest count and
    // not the current one. A type that was not emitted gets no line.
    EXPECT_EQ(logged("Sparkfield - Maximum number of visual particles emitted: 7"), 1);
    EXPECT_EQ(logged("emitter particles emitted"), 0);
}

TEST_F(TechniqueTest, ASteadyFrameAllocatesNothing)
{
    playTechnique(gun("emission_rate 400\ntime_to_live 1") + section("affector LinearForce", "force_vector 0 1 0"));
    // The first 30 frames last 1.5, longer than the life of 1. From then on the 20 particles
    // emitted in a frame replace about as many that expire, and the pools and lists have reached
    // their size. The counter starts only after that.
    update(0.05f, 30);
    const AllocationCounter heap;
    update(0.05f, 30);
    EXPECT_EQ(heap.count(), 0u);
}

TEST_F(TechniqueTest, AComponentTakenOutIsUnpreparedWhileItStillBelongsAndTheOthersArePreparedAgain)
{
    playTechnique("");
    const auto nothing = [](Particle*) {};
    auto* emitter = new PreparationProbe<PointEmitter>();
    auto* affector = new PreparationProbe<ActionAffector>(nothing);
    auto* staying = new PreparationProbe<ActionAffector>(nothing);
    technique()->addEmitter(emitter);
    technique()->addAffector(affector);
    technique()->addAffector(staying);
    update(0.1f, 2);
    // Two frames prepare a component once. Taking others out makes the technique prepare the
    // remaining one again in the next frame.
    EXPECT_EQ(staying->prepared, 1);

    technique()->removeEmitter(emitter);
    technique()->removeAffector(affector);
    EXPECT_EQ(emitter->unpreparedInPlace, 1);
    EXPECT_EQ(affector->unpreparedInPlace, 1);
    update(0.1f);
    EXPECT_EQ(staying->prepared, 2) << "the one taken out may have switched off something that the others need";
    delete emitter;
    delete affector;
}

TEST_F(TechniqueTest, ABurstExpiringAtOnceCostsWorkInProportion)
{
    if (!MoveCounter::isCounting())
        GTEST_SKIP() << "memory moves are not counted in this build";

    // What the frame in which a burst dies moves in memory, per particle, for a burst of the given size ahead of as
    // many that live on. Closing the gaps at once moves each survivor once; closing them one by one moves the rest of
    // the list each time.
    const auto costOfDying = [this](std::size_t size)
    {
        playTechnique("visual_particle_quota " + std::to_string(2 * size) + "\n" +
                      burst(int(size), "time_to_live 0.5\nvelocity 0") + volley("survivors", 0));
        update(0.1f);
        // The survivors are emitted second, so they lie behind the burst in the list and have to
        // move up when it dies.
        technique()->forceEmission(technique()->getEmitter(1), unsigned(size));
        EXPECT_EQ(particles().size(), 2 * size);
        // Counting begins here, so that neither the emission nor the check above is part of the
        // cost.
        const MoveCounter moves;
        update(1);
        EXPECT_EQ(particles().size(), size);
        const double perParticle = double(moves.bytes()) / double(size);
        EXPECT_GE(perParticle, double(sizeof(VisualParticle*))) << "each survivor moves up the list";
        return perParticle;
    };
    const double small = costOfDying(5000);
    const double large = costOfDying(40000);
    // The measure is per particle, so linear work gives about the same figure for 5000 and 40000,
    // while quadratic work would make it eight times as large. The factor of 2 lies between the
    // two.
    EXPECT_LT(large, 2 * small) << "eight times the particles should cost eight times, not sixty-four times, as much";
}

} // namespace
} // namespace Sparkfield::Testing
