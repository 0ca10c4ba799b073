/*
 * Plays a slave emitter, which answers a particle of its master technique with one of its own, and
 * the Slave behaviour, which keeps that particle on its master. Most tests put the slave in
 * technique 0 and the master in technique 1, play whole seconds and count particles. The slave
 * works as a listener on the master technique, so many cases take one side away, prepare it again
 * or let an emission set off further emissions. The rest check places, speeds and heap use.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

#include "ParticleEmitters/SparkfieldSlaveEmitter.h"
#include "SparkfieldMath.h"

#include <functional>
#include <stdexcept>

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{"emitter Slave",
                         {
                             {"master_technique_name Master\n master_emitter_name \"Left hand\""},
                             {"master_emitter_name \"\""},
                             {"master_technique_name \"\"", ""},
                         }};

// Builds scripts with a slave and a master technique. The order matters to the tests: particles()
// and technique() without an index mean the slave's side, and the index 1 means the master's.
class SlaveEmitterTest : public EmitterFixture
{
protected:
    static std::string named(const std::string& name, const std::string& body)
    {
        return "technique " + name + " {\n" + body + "\n}\n";
    }

    static std::string slaveOf(const std::string& master, const std::string& settings = "")
    {
        // The rate of 50 is a decoy. A slave that emitted by itself would add 50 particles a
        // second, far from the counts the tests expect of one that answers its master.
        return section("Slave", "emission_rate 50\n master_technique_name " + master + "\n" + settings);
    }

    /// The slave's technique is the first, and the master's the second.
    void playPair(const std::string& slaves, const std::string& masters = section("Point", "emission_rate 1"))
    {
        play(inSystem(named("Slaves", slaves) + named("Master", masters)));
    }

    /// One master that lives for 2.5 seconds and flies along x, and a slave that would rest by itself.
    void playFollower(const std::string& moreEmitters = "")
    {
        // The quota of 1 on both sides makes the next master reuse the particle of the one that
        // expired, which is the case the behaviour has to tell apart.
        playPair("visual_particle_quota 1\n behaviour Slave {\n}\n" + slaveOf("Master") + moreEmitters,
                 "visual_particle_quota 1\n" +
                     section("Point", "emission_rate 1\n time_to_live 2.5\n velocity 10\n direction 1 0 0"));
    }
};

TEST_F(SlaveEmitterTest, EmitsOneParticleWhereEachMasterStartsWithItsVelocityTurnedOnceMore)
{
    playPair(slaveOf("Master", "velocity 3\n position 9 9 9\n angle 40"),
             section("Box", "emission_rate 10\n velocity 2\n direction 1 0 0"));
    node->setPosition(100, 200, 300);
    node->roll(Ogre::Degree(90));
    system->setScale({2, 3, 4});
    update(1);

    ASSERT_EQ(particles().size(), 10u);
    for (std::size_t index = 0; index < 10; ++index)
    {
        EXPECT_THAT(particle(index).position, Near(particles(1)[index]->originalPosition));
        EXPECT_THAT(particle(index).latestPosition, Near(particle(index).position));
        // The master's velocity (2, 0, 0) becomes (0, 2, 0) by the roll. The slave turns it again
        // to (-2, 0, 0) and multiplies it by its own velocity of 3. Its position, its angle and
        // the node's scale leave no trace in the result.
        EXPECT_THAT(particle(index).direction, Near(-6, 0, 0));
        // The length kept here is the master's speed of 2, without the slave's factor of 3.
        EXPECT_NEAR(particle(index).originalDirectionLength, 2, 1e-4f);
    }
}

TEST_F(SlaveEmitterTest, HoldsTheMastersPlaceWithinTheWorldsLimit)
{
    // A master that the host has placed further out than any emitter does.
    playPair(slaveOf("Master", "emission_rate 0"));
    update(1);
    const std::size_t before = particles().size();
    VisualParticle master;
    master.position = {3e15f, -3e38f, 5};
    // Calling the listener method directly stands in for an emission, so the master can have a
    // place that no emitter gave it. The x and y beyond the limit are cut to it with their signs
    // kept, and z passes unchanged.
    static_cast<SlaveEmitter*>(technique()->getEmitter(0))->particleEmitted(technique(1), &master);

    ASSERT_EQ(particles().size(), before + 1);
    const Ogre::Vector3 held(WORLD_LIMIT, -WORLD_LIMIT, 5);
    const auto isHeld = [&](const VisualParticle* each)
    { return each->position == held && each->originalPosition == held && each->latestPosition == held; };
    EXPECT_THAT(particles(), testing::Contains(testing::Truly(isHeld)));
}

TEST_F(SlaveEmitterTest, FollowsOnlyWhatItsNamesSelect)
{
    // The rates 1, 2 and 4 give a different sum for each selection, so the count tells which
    // emitters were followed: 7 is all three of them, and 2 is B alone.
    const std::string masters = section("Point A", "emission_rate 1") + section("Point B", "emission_rate 2") +
                                section("Point", "emission_rate 4");
    const std::pair<std::string, std::size_t> cases[] = {
        {slaveOf("Master"), 7},
        {slaveOf("Master", "master_emitter_name B"), 2},
        {slaveOf("Master", "master_emitter_name \"\""), 4},
        {slaveOf("Master", "master_emitter_name C"), 0},
        {slaveOf("Nobody"), 0},
        {slaveOf("\"\""), 0},
    };
    for (const auto& [slave, count] : cases)
    {
        playPair(slave, masters);
        update(1);
        EXPECT_EQ(particles().size(), count) << slave;
    }
}

TEST_F(SlaveEmitterTest, ListensOnceAndOnlyWhileBothSidesAreThere)
{
    const auto slave = [this] { return static_cast<SlaveEmitter*>(technique()->getEmitter(0)); };
    // Adding an emitter makes the technique prepare again. This one has no points and adds nothing
    // to the counts below.
    const auto prepareAgain = [this] { technique()->createEmitter("Position"); };
    const struct
    {
        const char* what;
        std::function<void()> change;
        // The first second gives one slave particle in each case. A slave that still listens makes
        // it 2 after the change, one registered twice would make it 3, and one that let go leaves
        // it at 1.
        std::size_t slavesAfterwards;
    } cases[] = {
        {"prepared again", prepareAgain, 2},
        {"unprepared", [&] { slave()->_unprepare(technique()); }, 1},
        {"destroyed", [&] { technique()->destroyEmitter(slave()); }, 1},
        {"another master", [&] { slave()->setMasterTechniqueName("Nobody"), prepareAgain(); }, 1},
        {"master destroyed", [&] { system->destroyTechnique(1); }, 1},
    };
    for (const auto& each : cases)
    {
        playPair(slaveOf("Master"));
        update(1);
        each.change();
        update(1);
        EXPECT_EQ(particles().size(), each.slavesAfterwards) << each.what;
    }

    playPair(slaveOf("Master"));
    update(1);
    ParticleTechnique* slaves = technique();
    // Removing the technique hands it to the caller, who has to destroy it below. The master moves
    // up to index 0, so the last check counts the master's three particles.
    system->removeTechnique(slaves);
    update(1);
    EXPECT_THAT(particles(slaves), testing::IsEmpty());
    manager().destroyTechnique(slaves);
    update(1);
    EXPECT_EQ(particles().size(), 3u);
}

TEST_F(SlaveEmitterTest, AnEmittedOneReactsOnlyWhileItLives)
{
    const std::string birth = "emission_rate 2\n force_emission true\n time_to_live 2.5\n";
    const std::string emitted = section("Point", birth + "emits emitter_particle Child") +
                                section("Slave Child", "master_technique_name Master");
    playPair(emitted);
    update(1, 6);
    // Both emitted slaves live through frames 1 and 2 and expire in the third, since 2.5 seconds
    // do not cover three frames. Two slaves times two masters make 4; slaves that went on
    // listening for six frames would make 12.
    EXPECT_EQ(particles().size(), 2 * 2u);

    playPair(emitted);
    update(1);
    // Locking frees the emitted slaves without an expiry, so they have to stop listening on this
    // way as well.
    technique()->lockAllParticles();
    update(1);
    EXPECT_THAT(particles(), testing::IsEmpty());
}

TEST_F(SlaveEmitterTest, OneInAnEmittedTechniqueReactsOnlyWhileThatLives)
{
    define(inSystem(
        named("Parent",
              section("Point",
                      "emission_rate 1\n force_emission true\n time_to_live 2.5\n emits technique_particle Child")) +
        named("Master", section("Point", "emission_rate 1")) + named("Child", slaveOf("Master"))));
    create("Test")->prepare();
    update(0);
    system->start();
    update(1, 2);
    // The emitted technique lives in the pool of its parent and has no index in the system, so it
    // is fetched from there.
    auto* child = static_cast<ParticleTechnique*>(technique()->_getParticlePool()->getFirst());
    EXPECT_EQ(particles(child).size(), 2u);

    update(1, 3);
    EXPECT_THAT(particles(child), testing::IsEmpty());
    // Index 2 is the Child declared in the system itself, which has to stay empty while the
    // emitted one reacts.
    EXPECT_THAT(particles(2), testing::IsEmpty());

    system->start();
    update(1);
    child = static_cast<ParticleTechnique*>(technique()->_getParticlePool()->getFirst());
    technique()->lockAllParticles();
    update(1);
    EXPECT_THAT(particles(child), testing::IsEmpty()) << "freed without expiring";
}

TEST_F(SlaveEmitterTest, DoesNotFeedOnItsOwnParticles)
{
    const std::string source = section("Point", "emission_rate 1");
    // The slave follows its own technique here. The point's particle brings one slave particle,
    // and that one must not bring another.
    playPair(source + slaveOf("Slaves"), "");
    update(1);
    EXPECT_EQ(particles().size(), 2u);

    // The two techniques follow each other. The point's particle makes technique 1 emit one, which
    // makes the slave in technique 0 emit one. The circle ends there because the slave in
    // technique 1 is still busy with its own emission, hence 2 and 1.
    playPair(source + slaveOf("Master"), slaveOf("Slaves"));
    update(1);
    EXPECT_EQ(particles(0).size(), 2u);
    EXPECT_EQ(particles(1).size(), 1u);
}

TEST_F(SlaveEmitterTest, AnExceptionFromAListenerDoesNotLeaveItEmittingAtItsOwnRate)
{
    struct Thrower : TechniqueListener
    {
        void particleEmitted(ParticleTechnique*, Particle*) override { throw std::runtime_error("host"); }
        void particleExpired(ParticleTechnique*, Particle*) override {}
    } thrower;
    playPair(slaveOf("Master"));
    technique()->addTechniqueListener(&thrower);
    // The exception leaves the slave in the middle of its answer, while it is switched on. Unless
    // it is switched off on the way out, the next second adds 50 particles at its own rate where
    // one is expected.
    EXPECT_THROW(update(1), std::runtime_error);

    technique()->removeTechniqueListener(&thrower);
    const std::size_t before = particles().size();
    update(1);
    EXPECT_EQ(particles().size(), before + 1);
}

TEST_F(SlaveEmitterTest, AChainOfSlavesEndsLongBeforeTheStackDoes)
{
    std::string chain = named("T0", section("Point", "emission_rate 1\n velocity 100"));
    // Each link emits from within the emission of the link before, so the calls nest as deep as
    // the chain is long. The answer stops after 100 links, which leaves T101 empty. Speeds need a
    // bound too: unchecked, link 19 would reach 100 to the power of 20, or 1e40, beyond the range
    // of a float.
    for (int link = 1; link <= 101; ++link)
        chain += named("T" + std::to_string(link), slaveOf("T" + std::to_string(link - 1), "velocity 100"));
    play(inSystem(chain));
    update(1, 2);
    EXPECT_EQ(particles(100).size(), 2u);
    EXPECT_EQ(particles(101).size(), 0u);
    // Each link multiplies the speed by the velocity of 100 once more.
    for (int link = 0; link <= 100; ++link)
        EXPECT_THAT(particles(link), testing::Each(testing::Truly([](const VisualParticle* each)
                                                                  { return isPlaceable(each->direction); })))
            << "link " << link;
}

TEST_F(SlaveEmitterTest, OneThatEmitsAtItsOwnRateAndFollowsItsOwnParticlesKeepsThemFinite)
{
    // Each of its own particles is a master of the next, whose speed is that one's times the velocity.
    play(inTechnique(section("Point", "emission_rate 1\n velocity 100") + slaveOf("\"\"", "velocity 100")));
    technique()->setName("Both");
    // The slave can name its own technique as master once that has a name, so both are set after
    // playing.
    static_cast<SlaveEmitter*>(technique()->getEmitter(1))->setMasterTechniqueName("Both");
    update(0.1f);
    for (int frame = 0; frame < 30; ++frame)
    {
        // As a handler that enables components would, since each master's particle leaves it off again.
        technique()->getEmitter(1)->setEnabled(true);
        update(0.1f);
    }
    // At a rate of 50, thirty frames of 0.1 seconds bring about 150 particles of its own. A count
    // over 100 proves that the slave really emitted by itself, as the point adds only about one a
    // second.
    ASSERT_GT(particles().size(), 100u);
    EXPECT_THAT(particles(),
                testing::Each(testing::Truly([](const VisualParticle* each)
                                             { return isPlaceable(each->direction) && isFinite(each->position); })));
}

TEST_F(SlaveEmitterTest, EmitsWithoutAllocating)
{
    playPair("behaviour Slave {\n}\n" + slaveOf("Master"), section("Point", "emission_rate 100"));
    update(1);

    // The counter starts after a first second of play, so what is set up on first use does not
    // count.
    const AllocationCounter heap;
    update(1, 2);
    EXPECT_EQ(heap.count(), 0u);
    EXPECT_EQ(particles().size(), 300u);
}

using SlaveBehaviourTest = SlaveEmitterTest;

TEST_F(SlaveBehaviourTest, FollowsTheMasterAndNotTheNextParticleInItsPlace)
{
    playFollower();
    update(1, 3);
    EXPECT_THAT(particles(1).size(), 0u) << "the master expired at x = 10";
    // The slave last took its place from the master at x = 10 and then moved 10 further by its own
    // velocity.
    EXPECT_THAT(particle().position, Near(20, 0, 0));

    update(1, 2);
    EXPECT_EQ(particles(1).size(), 1u);
    // A new master has started in the reused particle by now. Following it would pull the slave
    // back towards x = 0, whereas two free seconds at 10 units each take it from 20 to 40.
    EXPECT_THAT(particle().position, Near(40, 0, 0));
    EXPECT_THAT(particle().direction, Near(10, 0, 0));
}

TEST_F(SlaveBehaviourTest, GoesOnByItselfWhenTheMasterIsTakenAway)
{
    const std::function<void()> removals[] = {
        [this] { technique(1)->lockAllParticles(); },
        [this] { technique(1)->_unprepare(); },
        [this] { system->destroyTechnique(1); },
    };
    for (const auto& remove : removals)
    {
        playFollower();
        update(1, 2);
        remove();
        update(1, 2);
        // Two seconds at 10 units each without the master end at 20, however the master went. The
        // behaviour must not touch the master's particle after any of these removals.
        EXPECT_THAT(particle().position, Near(20, 0, 0));
    }
}

TEST_F(SlaveBehaviourTest, AParticleThatAnotherEmitterReusesHasNoMaster)
{
    playFollower(section("Point", "position 0 7 0"));
    update(1);
    technique()->lockAllParticles();
    // The quota leaves this technique a single visual particle, which the Point emitter has to
    // take. A master remembered from an earlier use would pull it from y = 7 onto the x axis.
    technique()->forceEmission(technique()->getEmitter(1), 1);
    update(0.1f, 2);
    EXPECT_THAT(positions(), AreNear({{0, 7, 0}}));
}

TEST_F(SlaveBehaviourTest, HasNoProperties)
{
    EXPECT_THAT(compile(inTechnique("behaviour Slave {\n radius 1\n}")),
                testing::ElementsAre(ScriptError{Ogre::ScriptCompiler::CE_UNEXPECTEDTOKEN, 2,
                                                 "SF Compiler: token \"radius\" is not recognized"}));
}

} // namespace

} // namespace Sparkfield::Testing
