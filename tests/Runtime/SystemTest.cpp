/*
 * Drives a particle system through whole effects built from short scripts and checks what can be
 * seen from outside: state, elapsed time, events, log lines, and counts of particles, techniques
 * and scene objects. A test typically composes a script, creates and starts a system, advances it
 * by frames of exact length, and then reads the results. Shared helpers reach the copies of
 * systems that the first technique emits, and a counting affector shows how many steps really ran.
 * Counters, probes and log totals are read just before the action under test, so a check sees what
 * that action added. Many expected values follow from the frame length, the step length and two
 * limits on steps, one for a fast-forward and one for an update.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <cmath>
#include <limits>

namespace Sparkfield::Testing
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using Type = Particle::ParticleType;

class SystemTest : public EffectTest
{
protected:
    // The settings come before the technique section, on lines of their own, so they apply to the
    // system and the body to its single technique. Either string may be empty.
    void playWith(const std::string& settings, const std::string& techniqueBody)
    {
        play(inSystem(settings + "\n" + section("technique", techniqueBody)));
    }

    // The cast holds because the pool is asked for particles of the system type alone.
    ParticleSystem* emittedSystem()
    {
        return static_cast<ParticleSystem*>(technique()->_getParticlePool()->getFirst(Type::System));
    }

    // Asks the scene, not the pools, so idle copies waiting in a pool count as well as the playing
    // ones and the effect itself.
    std::size_t numberOfSystems() { return scene->getMovableObjects("SFParticleSystem").size(); }

    /// How long each copy of a system that the first technique emits has played since its start.
    std::vector<float> copiesElapsed()
    {
        std::vector<float> times;
        // The cast is unchecked, so this is for techniques whose active particles are all systems;
        // a visual particle among them would be read as the wrong type.
        technique()->_getParticlePool()->forEachActive(
            [&](Particle& copy) { times.push_back(static_cast<ParticleSystem&>(copy).getTimeElapsedSinceStart()); });
        return times;
    }
};

TEST_F(SystemTest, OneBuiltInCodeIsDrivenThroughEveryStateByTheFrameLoop)
{
    system = manager().createParticleSystem("byHand", scene);
    system->createTechnique()->createEmitter("Point");
    EventProbe probe(system);
    // The system is in no scene yet and has not started, so pausing, resuming and stopping it must
    // raise no events.
    system->pause();
    system->resume();
    system->stop();
    EXPECT_THAT(probe.take(), ElementsAre());

    scene->getRootSceneNode()->attachObject(system);
    system->prepare();
    step(0.1f);
    EXPECT_THAT(probe.take(), ElementsAre(EVENT_ATTACHING, EVENT_ATTACHED, EVENT_PREPARING, EVENT_PREPARED));

    system->start();
    system->setEnabled(true);
    step(0.5f);
    // The pause of 0.7 s outlasts the first frame of 0.5 s and runs out within the second, at 1.0
    // s, so the resume events come without a call to resume.
    system->pause(0.7f);
    step(0.5f, 2);
    EXPECT_EQ(particles().size(), 5u);
    EXPECT_THAT(probe.take(), ElementsAre(EVENT_STARTING, EVENT_EMITTER_STARTED, EVENT_STARTED, EVENT_PAUSING,
                                          EVENT_PAUSED, EVENT_RESUMING, EVENT_RESUMED));

    // A fading stop waits for the particles to die, so the event for no particles left must come
    // before the stopping events. The eight frames give it 4 s for that.
    system->stopFade();
    step(0.5f, 8);
    manager().destroyParticleSystem(system, scene);
    EXPECT_THAT(probe.take(), ElementsAre(EVENT_NO_PARTICLES_LEFT, EVENT_STOPPING, EVENT_EMITTER_STOPPED, EVENT_STOPPED,
                                          EVENT_DELETING));
}

TEST_F(SystemTest, OneBuiltInCodeMarksWhatItEmitsOnlyOnceTheHostAsks)
{
    system = manager().createParticleSystem("byHand", scene);
    ParticleEmitter* emitter = system->createTechnique()->createEmitter("Point");
    ParticleTechnique* target = system->createTechnique();
    target->setName("t");
    emitter->setEmitsType(Type::Technique);
    emitter->setEmitsName("t");
    // Creating and destroying a spare technique changes the system without touching the emitter or
    // its target. It serves here as the occasion on which the marks could be renewed; the first
    // time, nothing is marked.
    system->destroyTechnique(system->createTechnique());
    EXPECT_FALSE(target->_isMarkedForEmission());

    // The same create and destroy is repeated after the suppression is lifted, so the switch is
    // the one difference that can explain the mark.
    system->suppressNotifyEmissionChange(false);
    system->destroyTechnique(system->createTechnique());
    EXPECT_TRUE(target->_isMarkedForEmission());
}

TEST_F(SystemTest, AFixedTimeoutCountsScaledTimeFromEachStart)
{
    playWith("scale_time 0.5\nfixed_timeout 1", "");
    // At half speed a frame of 0.5 s counts 0.25 s: three frames give 0.75, short of the timeout
    // of 1, and the fourth reaches it. The second run would stop too early if time from the first
    // were carried over.
    for (int run = 0; run < 2; ++run)
    {
        system->start();
        step(0.5f, 3);
        EXPECT_EQ(system->getState(), ParticleSystem::STATE_STARTED);
        step(0.5f);
        EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
    }
}

TEST_F(SystemTest, APauseEndedEarlyDoesNotShortenTheNext)
{
    playTechnique("");
    system->pause(1);
    step(0.75f);
    system->resume();
    // No length is given here, yet the pause still ends by itself, after the 1 s set before. Had
    // the 0.75 s already spent been kept, the first frame would bring it to 1.25 and end the
    // pause. At exactly 1 s it still holds; the extra 0.1 s ends it.
    system->pause();
    step(0.5f, 2);
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_PAUSED);
    step(0.1f);
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STARTED);
}

TEST_F(SystemTest, AFadeWaitsThroughFramesWithoutAStep)
{
    playWith("iteration_interval 0.25", gun("emission_rate 4\ntime_to_live 1\nrepeat_delay 0.1"));
    system->startAndStopFade(0.5f);
    // The probe is made after the start, so the starting events do not reach it and the list must
    // be empty until the fade ends.
    EventProbe probe(system);
    // With steps of 0.25 s, every second frame of 0.125 s runs a step. The ninth frame ends at
    // 1.125 s without one, and must neither end the fade nor lose the particle. The tenth reaches
    // 1.25 s, and its step lets the effect stop.
    step(0.125f, 9);
    EXPECT_THAT(probe.take(), ElementsAre());
    EXPECT_EQ(particles().size(), 1u);
    step(0.125f);
    EXPECT_THAT(probe.take(), Contains(EVENT_STOPPED));
}

TEST_F(SystemTest, AFadeEndsAlthoughADisabledTechniqueHoldsParticles)
{
    playTechnique(burst(1));
    step(0.1f);
    // A disabled technique is not updated, so its particle does not age or die. A fade that waited
    // for that particle would not end.
    technique()->setEnabled(false);
    system->stopFade();
    step(0.1f);
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
}

TEST_F(SystemTest, AFadeBeforeTheFirstStartDisablesNothingForGood)
{
    define(inTechnique(burst(1)));
    // If the fade left the emitter switched off, the start after it would emit nothing and the
    // count would be 0 instead of 1.
    create("Test")->stopFade();
    system->start();
    step(0.1f);
    EXPECT_EQ(particles().size(), 1u);
}

TEST_F(SystemTest, FastForwardRunsWholeStepsAtEveryStartAndAlwaysEnds)
{
    playTechnique("");
    // The time is rounded up to whole steps: 2 / 0.75 needs 3 steps, which play 2.25 s, while 2 /
    // 0.5 is exactly 4. An interval of zero or less runs none. Elapsed time begins again at each
    // start, so the rounds do not add up.
    for (const auto& [interval, expected] : {std::pair{0.75f, 2.25f}, {0.5f, 2.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}})
    {
        system->setFastForward(2, interval);
        system->start();
        EXPECT_EQ(system->getTimeElapsedSinceStart(), expected);
    }
    // There is no check after this: the frame passes by returning, although 1 s holds about 1e20
    // steps of this length.
    system->setIterationInterval(1e-20f);
    step(1);
}

/// Counts the updates of its technique.
struct UpdateCounter : ParticleAffector
{
    // Counts here and not in _affect, which takes a single particle: this way a technique without
    // particles is counted too, once for an update.
    void _preProcessParticles(ParticleTechnique*, float) override
    {
        // The count rises before the test, so the callback runs within the first update. A test
        // that sets the count back to 0 would make it run again.
        if (++updates == 1 && onFirst)
            onFirst();
    }
    void _affect(ParticleTechnique*, Particle*, float) override {}

    int updates = 0;
    std::function<void()> onFirst;
};

TEST_F(SystemTest, EveryStartFastForwardsWithinTheBoundOfSteps)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const int most = ParticleSystem::MAX_FAST_FORWARD_STEPS;
    struct Case
    {
        std::string line;
        /// Set from code after the script, unless NaN.
        std::pair<float, float> timeAndInterval;
        // Expected for a single start. The counter is cleared before each of the two starts.
        int updates;
        // Whether setting the values from code logs a line: so it does when the time is cut to the
        // bound or cannot be played, but not for a time of 0.
        bool held;
    };
    // The bound is 100000 steps. 1000 / 0.01 and 12500 / 0.125 meet it exactly and run in full.
    // 99999.5 / 1 rounds up to it. 100010 / 1 goes past it: from a script it is refused and runs
    // none, from code it is cut to the bound and logged.
    const Case cases[] = {
        {"fast_forward 1 0.1", {nan, nan}, 10, false},
        {"fast_forward inf 0.1", {nan, nan}, 0, false}, // The script is refused.
        {"fast_forward 1e39 0.1", {nan, nan}, 0, false},
        {"fast_forward 1 1e-45", {nan, nan}, 0, false},
        // Exactly the bound as written, although the floats of the time and the step are a little apart.
        {"fast_forward 1000 0.01", {nan, nan}, most, false},
        {"fast_forward 1 1e-5", {nan, nan}, most, false},
        {"fast_forward 100010 1", {nan, nan}, 0, false},
        // Rounded up to a whole step, and no further.
        {"fast_forward 5 0.1", {nan, nan}, 50, false},
        {"fast_forward 99999.5 1", {nan, nan}, most, false},
        {"", {100010, 1}, most, true},
        {"", {inf, 0.125f}, most, true},
        {"", {3e38f, 0.125f}, most, true},
        {"", {12500, 0.125f}, most, false},
        {"", {1, 1e-45f}, most, true},
        {"", {inf, 1e-45f}, most, true},
        {"", {1, 0}, 0, true},
        {"", {1, -0.1f}, 0, true},
        {"", {-1, 0.1f}, 0, true},
        {"", {nan, 0.1f}, 0, true},
        {"", {1, nan}, 0, true},
        {"", {1, inf}, 0, true},
        {"", {0, 0.1f}, 0, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.line + " " + std::to_string(each.timeAndInterval.first) + " " +
                     std::to_string(each.timeAndInterval.second));
        compile(inSystem(each.line + "\n" + section("technique")));
        create("Test");
        auto* counter = new UpdateCounter;
        technique()->addAffector(counter);
        const auto [time, interval] = each.timeAndInterval;
        // Counted before the values are set and compared after both starts, so a cut fast-forward
        // must log once when set and not again as it runs.
        const int logLines = logged("Sparkfield: The fast-forward of system");
        // Skips the call only when both values are NaN. Cases with a single NaN must still reach
        // setFastForward, as they test how it treats one.
        if (!std::isnan(time) || !std::isnan(interval))
            system->setFastForward(time, interval);

        // The second start restarts a running system, which must fast-forward just as far as the
        // first.
        for (int start = 0; start < 2; ++start)
        {
            counter->updates = 0;
            system->start();
            EXPECT_EQ(counter->updates, each.updates);
        }
        EXPECT_EQ(logged("Sparkfield: The fast-forward of system"), logLines + int(each.held));
    }
}

TEST_F(SystemTest, AStartTakesOneBoundOfStepsForEverySystemUpdatedInsideIt)
{
    const int most = ParticleSystem::MAX_FAST_FORWARD_STEPS;
    const int mostInUpdate = ParticleSystem::MAX_UPDATE_STEPS;
    struct Case
    {
        std::string settings;
        /// By a listener, at the first step of the first: it has the same settings.
        bool startsSecondSystem;
        // Summed over both systems, since they draw on the same bound.
        int steps;
        int endsLogged;
    };
    // 12500 / 0.125 uses up the bound of 100000 alone. A second system started inside it adds
    // nothing to the sum, and both are cut short, hence two lines. An iteration interval of 0.0625
    // makes two updates of each step, 200000 in all, so half are cut. In the last case 8 steps
    // would want 125000 updates each, but the limit for one update applies first, and 8 times that
    // stays below the bound.
    const Case cases[] = {
        {"fast_forward 12500 0.125", false, most, 0},
        {"fast_forward 12500 0.125", true, most, 2},
        {"fast_forward 12500 0.125\niteration_interval 0.0625", false, most, 1},
        {"fast_forward 1 0.125\niteration_interval 1e-6", false, 8 * mostInUpdate, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.settings + (each.startsSecondSystem ? ", with a second system" : ""));
        define(inSystem(each.settings + "\n" + section("technique")));
        ParticleSystem* second = create("Test");
        auto* secondCounter = new UpdateCounter;
        second->getTechnique(0)->addAffector(secondCounter);
        // Created after the second system, because technique() refers to the system created last
        // and the first counter must go here.
        ParticleSystem* first = create("Test");
        auto* counter = new UpdateCounter;
        technique()->addAffector(counter);
        if (each.startsSecondSystem)
            counter->onFirst = [second] { second->start(); };
        // Taken after both systems are made and before the start, so only lines from the start are
        // compared.
        const int endLines = logged("Sparkfield: The fast-forward of system");

        first->start();
        EXPECT_EQ(counter->updates + secondCounter->updates, each.steps);
        EXPECT_EQ(logged("Sparkfield: The fast-forward of system"), endLines + each.endsLogged);
    }
}

TEST_F(SystemTest, ACopyThatStartsInsideAFastForwardRunsNoneOfItsOwn)
{
    // Copies of the effect die inside its fast-forward, and so make room for further copies.
    for (const auto& [fastForward, steps] : {std::pair{2.0f, 32}, {4.0f, 64}})
    {
        SCOPED_TRACE(fastForward);
        const std::string emitter = gun("emission_rate 10\ntime_to_live 2\nemits system_particle Test");
        // The effect emits copies of itself, so each copy carries the same fast-forward. The
        // effect's own steps are 2 / 0.0625 = 32 and 4 / 0.0625 = 64.
        define(inSystem("fast_forward " + std::to_string(fastForward) + " 0.0625\n" + section("technique", emitter)));
        create("Test");
        auto* counter = new UpdateCounter;
        technique()->addAffector(counter);

        system->start();
        EXPECT_EQ(counter->updates, steps);
        EXPECT_THAT(copiesElapsed(), testing::Each(0));
        // Needed beside the check above, which an empty list would also pass.
        EXPECT_FALSE(copiesElapsed().empty());

        // A copy that starts in play fast-forwards as it does anywhere else.
        step(0.5f, 2);
        EXPECT_THAT(copiesElapsed(), Contains(testing::Ge(fastForward)));
    }
}

TEST_F(SystemTest, TheCopiesThatStartInOneFrameFastForwardFromOneBoundOfSteps)
{
    const int most = ParticleSystem::MAX_FAST_FORWARD_STEPS;
    struct Case
    {
        /// Of each copy, in steps of 1/16 s.
        int fastForwardSteps;
        int owners;
        /// How many copies run their whole fast-forward, and how many only a part of it.
        int whole;
        int cut;
    };
    // Copies draw on 100000 steps in turn. At 50000 each, two run whole. At 40000 each, two take
    // 80000 and the third is cut to the 20000 left. With two owners the two whole copies are the
    // total for both, not for each.
    const Case cases[] = {
        {most, 1, 1, 0},
        {most / 2, 1, 2, 0},
        {most * 2 / 5, 1, 2, 1},
        // OGRE's updates of one frame are one call.
        {most / 2, 2, 2, 0},
    };
    for (const Case& each : cases)
    {
        // A sixteenth is exact in binary, so time and step divide to the intended whole number:
        // 100000 steps are 6250 s, 40000 are 2500 s.
        const float time = float(each.fastForwardSteps) / 16;
        SCOPED_TRACE(std::to_string(each.fastForwardSteps) + " steps, owners: " + std::to_string(each.owners));
        compile(section("system Copy", "fast_forward " + std::to_string(time) + " 0.0625\n" + section("technique")));
        // At 1000 a second, the frame of 0.5 s asks for far more than 4 copies, so every owner
        // fills its quota.
        define(inSystem(
            section("technique", "emitted_system_quota 4\n" + gun("emission_rate 1000\nemits system_particle Copy"))));
        std::vector<ParticleSystem*> owners;
        for (int owner = 0; owner < each.owners; ++owner)
            owners.push_back(create("Test"));
        const int notRun = logged("' is not run, as the");
        const int ended = logged("' ends after");

        for (ParticleSystem* owner : owners)
            owner->start();
        step(0.5f);
        int whole = 0;
        int cut = 0;
        for (ParticleSystem* owner : owners)
            owner->getTechnique(0)->_getParticlePool()->forEachActive(
                [&](Particle& particle)
                {
                    const float elapsed = static_cast<ParticleSystem&>(particle).getTimeElapsedSinceStart();
                    whole += elapsed >= time;
                    // More than 1 s tells a copy that was cut short from one that ran no
                    // fast-forward and has played at most the frame of 0.5 s.
                    cut += elapsed > 1 && elapsed < time;
                });
        EXPECT_EQ(whole, each.whole);
        EXPECT_EQ(cut, each.cut);
        EXPECT_EQ(logged("' ends after"), ended + each.cut);
        // Each owner has 4 copies, and those neither whole nor cut must be logged as not run: 3,
        // 2, 1 and 6 in the four cases.
        EXPECT_EQ(logged("' is not run, as the"), notRun + 4 * each.owners - each.whole - each.cut);

        // The next frame has a bound of its own.
        for (ParticleSystem* owner : owners)
            owner->getTechnique(0)->_getParticlePool()->forEachActive([](Particle& particle)
                                                                      { particle.timeToLive = 0; });
        // A time to live of 0 lets the old copies die and frees their places in the quota, so that
        // new ones start. If the steps of the first frame still counted as used, none of these
        // would run whole.
        step(0.5f, 2);
        whole = 0;
        for (ParticleSystem* owner : owners)
            owner->getTechnique(0)->_getParticlePool()->forEachActive(
                [&](Particle& particle)
                { whole += static_cast<ParticleSystem&>(particle).getTimeElapsedSinceStart() >= time; });
        EXPECT_EQ(whole, each.whole);
        // Owners left alive would go on updating in the frames of the next case and upset its
        // counts.
        for (ParticleSystem* owner : owners)
            manager().destroyParticleSystem(owner, scene);
    }
}

TEST_F(SystemTest, ARestartFastForwardsTheEffectAndTheCopiesThatLiveOnStartAfresh)
{
    define(inSystem(
        "fast_forward 1 0.0625\n" +
        section("technique", "emitted_system_quota 3\n" + burst(3, "time_to_live 100\nemits system_particle Test"))));
    create("Test");
    system->start();
    step(0.5f, 2);
    ASSERT_THAT(copiesElapsed(), ElementsAre(testing::Gt(0), testing::Gt(0), testing::Gt(0)));

    // The effect runs 1 / 0.0625 = 16 steps, to 1 s. Its three copies restart inside that, so they
    // begin again at 0 and do not add a fast-forward of their own.
    system->start();
    EXPECT_FLOAT_EQ(system->getTimeElapsedSinceStart(), 1);
    EXPECT_THAT(copiesElapsed(), ElementsAre(0, 0, 0));

    // Where the effect runs none, the copies run their own.
    step(0.5f);
    // Changes the effect alone. The copies keep the fast-forward of 1 s from the script and now
    // run it.
    system->setFastForward(0, 0);
    system->start();
    EXPECT_THAT(copiesElapsed(), ElementsAre(1, 1, 1));
}

TEST_F(SystemTest, ATechniqueEmittedInsideAFastForwardTakesFromItsBoundOfSteps)
{
    // Each step of the first technique updates a growing number of copies of the second, each of which emits more.
    define(inSystem("fast_forward 1000 0.01\n" +
                    section("technique", gun("emission_rate 100\ntime_to_live 0.2\nemits technique_particle T1")) +
                    section("technique T1", gun("emission_rate 1000\ntime_to_live 0.2\nemits technique_particle T1"))));
    create("Test");
    auto* counter = new UpdateCounter;
    technique()->addAffector(counter);
    const int ended = logged("' ends after");

    system->start();
    EXPECT_GT(counter->updates, 0);
    // Alone, the first technique would get all 1000 / 0.01 = 100000 steps. Updates of emitted
    // copies are paid from the same bound, which leaves it less than a tenth.
    EXPECT_LT(counter->updates, ParticleSystem::MAX_FAST_FORWARD_STEPS / 10);
    EXPECT_EQ(logged("' ends after"), ended + 1);
}

TEST_F(SystemTest, AnUpdateRunsTheBoundOfStepsForEveryFrameLengthAndInterval)
{
    const int most = ParticleSystem::MAX_UPDATE_STEPS;
    for (const float interval : {1e-8f, 1e-6f, 1e-5f, 1e-3f, 0.1f, 1.0f})
        for (const float frame : {1e-6f, 1e-3f, 1.0f / 60, 1.0f, 100.0f, 300.0f, 1000.0f})
        {
            SCOPED_TRACE(testing::Message() << "interval " << interval << ", frame " << frame);
            system = nullptr;
            create();
            ParticleTechnique* technique = system->createTechnique();
            auto* counter = new UpdateCounter;
            technique->addAffector(counter);
            system->setIterationInterval(interval);
            system->start();
            const int logLines = logged("Sparkfield: An update of system");

            // Updates the system directly rather than through the frame loop, so the time given is
            // exactly the time under test.
            update(frame);
            // Whole steps only, as many as are due up to the bound.
            const double due = std::floor(double(frame) / double(interval));
            // The bound is applied before the conversion: 1000 s in steps of 1e-8 s is about 1e11,
            // too large for an int.
            EXPECT_EQ(counter->updates, int(std::min(due, double(most))));
            EXPECT_EQ(logged("Sparkfield: An update of system"), logLines + int(due > most));
            manager().destroyParticleSystem(system, scene);
        }

    // A negative time runs none and stays due; NaN runs none and is forgotten.
    create();
    auto* counter = new UpdateCounter;
    system->createTechnique()->addAffector(counter);
    system->setIterationInterval(0.1f);
    system->start();
    std::vector<int> steps;
    // The debt of 0.1 s leaves 0.15 of the next 0.25, enough for one step. Had the NaN been added
    // to the time due, it would have stayed NaN and the last frame would run none instead of two.
    for (const float frame : {-0.1f, 0.25f, std::numeric_limits<float>::quiet_NaN(), 0.25f})
    {
        counter->updates = 0;
        update(frame);
        steps.push_back(counter->updates);
    }
    EXPECT_THAT(steps, ElementsAre(0, 1, 0, 2));
}

TEST_F(SystemTest, ACopyPlaysFromTheFrameAfterItsEmissionWhereverOgreListsItsController)
{
    compile(section("system Copy", section("technique")));
    // A burst of eight needs a quota of eight. With several copies, some updated in the emission
    // frame and some not would show as unequal times.
    playWith("", "emitted_system_quota 8\n" + burst(8, "emits system_particle Copy"));

    step(0.25f);
    // The size is checked too, because a statement about each element also holds for an empty
    // list.
    EXPECT_THAT(copiesElapsed(), testing::AllOf(testing::SizeIs(8), testing::Each(0)));
    step(0.25f);
    EXPECT_THAT(copiesElapsed(), testing::Each(0.25f));
}

TEST_F(SystemTest, AnUpdateTakesTheBoundOfStepsAtMostAndDropsTheWholeStepsPastIt)
{
    const int most = ParticleSystem::MAX_UPDATE_STEPS;
    struct Case
    {
        std::string settings;
        std::vector<float> frames;
        std::vector<int> steps;
        int logLines;
    };
    // Every case has at least the bound of 1000 steps due in its first frame. 0.9765625 /
    // 0.0009765625 is exactly 1000, so nothing is dropped or logged. 1000.125 / 0.25 is 4000.5:
    // 1000 run, 3000 are dropped, and the 0.125 s left over makes a whole step with the next
    // 0.125. Where frame after frame is too long, one line is logged, not one for each.
    const Case cases[] = {
        {"iteration_interval 1.2e-7", {1, 1, 1}, {most, most, most}, 1},
        {"iteration_interval 0.016\nscale_time 1e7", {0.016f, 0.016f, 0.016f}, {most, most, most}, 1},
        {"iteration_interval 4294967296\nscale_time 1e300", {0.016f, 0.016f, 0.016f}, {most, most, most}, 1},
        {"iteration_interval 0.0009765625", {0.9765625f, 0}, {most, 0}, 0},
        // The part of a step that is left stays due.
        {"iteration_interval 0.25", {1000.125f, 0.125f}, {most, 1}, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.settings);
        play(inSystem(each.settings + "\n" + section("technique", gun(""))));
        auto* counter = new UpdateCounter;
        technique()->addAffector(counter);
        const int logLines = logged("Sparkfield: An update of system");

        std::vector<int> steps;
        for (const float frame : each.frames)
        {
            counter->updates = 0;
            step(frame);
            steps.push_back(counter->updates);
        }
        EXPECT_EQ(steps, each.steps);
        EXPECT_EQ(logged("Sparkfield: An update of system"), logLines + each.logLines);
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(SystemTest, AFastForwardPastTheBoundIsCutToItAndAnUnplayableOneToNone)
{
    create();
    // An infinite time is cut to what 100000 steps of 0.5 s can play, 50000 s, and the interval
    // stays as given.
    system->setFastForward(std::numeric_limits<float>::infinity(), 0.5f);
    EXPECT_EQ(system->getFastForwardTime(), 50000);
    EXPECT_EQ(system->getFastForwardInterval(), 0.5f);
    EXPECT_EQ(logged("Sparkfield: The fast-forward of system '" + system->getName() +
                     "', inf seconds in steps of 0.5, is cut to 50000 seconds, 100000 steps."),
              1);

    // A negative time clears the interval as well as the time.
    system->setFastForward(-1, 0.5f);
    EXPECT_EQ(system->getFastForwardTime(), 0);
    EXPECT_EQ(system->getFastForwardInterval(), 0);
    EXPECT_EQ(logged("', -1 seconds in steps of 0.5, is not run."), 1);

    system->setFastForward(0, 0.5f);
    EXPECT_EQ(system->getFastForwardInterval(), 0.5f) << "a time of 0 is none, and kept as it is";
}

TEST_F(SystemTest, StandsStillWhenOutOfSightForTooLong)
{
    playWith("nonvisible_update_timeout 1", "");
    step(0, 2);
    // Out of sight for 0.25, 0.5 and 0.75 s it still plays. The fourth frame reaches the timeout
    // of 1 s, so that and the later ones add nothing.
    step(0.25f, 8);
    EXPECT_EQ(system->getTimeElapsedSinceStart(), 0.75f);
    // Being queued for drawing counts as being seen, so the next frame plays again and brings the
    // time to 1.
    queue();
    step(0.25f);
    EXPECT_EQ(system->getTimeElapsedSinceStart(), 1);
}

TEST_F(SystemTest, StartsWhereAnAncestorHasJustPutIt)
{
    define(inTechnique(burst(1)));
    create("Test");
    queue();
    // The ancestor moves after the queue pass and no frame runs before the start. A position
    // remembered from before would place the particle without the shift of 5.
    scene->getRootSceneNode()->setPosition(5, 0, 0);
    system->start();
    update(0);
    EXPECT_THAT(particle().position, Near(5, 0, 0));
}

TEST_F(SystemTest, TheMainCameraPicksTheLevelOfDetail)
{
    play(inSystem("lod_distances 500 1000\n" + section("technique", "lod_index 1\n" + burst(1)) +
                  section("technique", "lod_index 2")));
    EventProbe probe(system);
    // The level is picked when the system is queued, so the camera has to be moved first and the
    // techniques read afterwards.
    const auto enabledAt = [this](float distance)
    {
        camera->getParentSceneNode()->setPosition(0, 0, distance);
        queue();
        return std::vector{technique(0)->isEnabled(), technique(1)->isEnabled()};
    };
    step(0.1f);
    EXPECT_THAT(enabledAt(999), ElementsAre(true, false));
    EXPECT_THAT(enabledAt(1000), ElementsAre(false, true));
    EXPECT_THAT(enabledAt(2000), ElementsAre(false, true));
    // Two changes are expected from three distances: 1000 already belongs to the second technique,
    // and 2000 changes nothing more.
    step(0);
    EXPECT_THAT(probe.take(), ElementsAre(EVENT_LOD_CHANGED, EVENT_LOD_CHANGED));

    // The first technique is disabled by now and its particle stands still. With a smooth change
    // the same wait of 4 s lets the particle die.
    step(1, 4);
    EXPECT_EQ(particles().size(), 1u) << "held unchanged";
    system->setSmoothLod(true);
    step(1, 4);
    EXPECT_EQ(particles().size(), 0u) << "died out";

    // A distance of 600 would enable the first technique if the fixture's camera still decided.
    // With another main camera the level picked at 2000 stays.
    system->setMainCamera(scene->createCamera("main"));
    EXPECT_THAT(enabledAt(600), ElementsAre(false, true));
    system->setMainCameraName("main");
    // The system must let go of a camera that is destroyed, or both getters would return a
    // dangling pointer.
    scene->destroyCamera("main");
    EXPECT_EQ(system->getMainCamera(), nullptr);
    EXPECT_EQ(system->getCurrentCamera(), nullptr);
}

TEST_F(SystemTest, ALevelOfDetailPickedBeforeTheFirstStartDisablesNothingForGood)
{
    define(inSystem("lod_distances 10\n" + section("technique")));
    // Queued before it has started, the system picks a level that disables its technique. The
    // start has to undo that.
    create("Test")->_updateRenderQueue(nullptr, camera, camera);
    EXPECT_FALSE(technique()->isEnabled());
    system->start();
    EXPECT_TRUE(technique()->isEnabled());
}

TEST_F(SystemTest, AHostThatUpdatesByHandHearsOfANewLevelToo)
{
    playWith("lod_distances 500", "lod_index 1");
    EventProbe probe(system);
    queue();
    // No frame loop runs here, so the direct update is what gives the system its chance to report
    // the level picked while queuing.
    update(0.1f);
    EXPECT_THAT(probe.events, ElementsAre(EVENT_LOD_CHANGED));
}

TEST_F(SystemTest, TheBoxIsLocalAndShrinksOnlyWhenTight)
{
    playTechnique(burst(1, "velocity 0\nall_particle_dimensions 2"));
    node->setScale(2, 2, 2);
    // The particle is 2 wide and the node is scaled by 2, so the local right edge is (x + 1) / 2:
    // 10 for 19, and 5 for 9. Velocity is 0, so the short step leaves the particle where it was
    // put.
    const auto rightEdgeWith = [this](float x)
    {
        particle().position.x = x;
        step(0.01f);
        return system->getBoundingBox().getMaximum().x;
    };
    // A first frame is needed to emit the particle that the lambda moves.
    step(0.01f);
    EXPECT_FLOAT_EQ(rightEdgeWith(19), 10);
    EXPECT_FLOAT_EQ(rightEdgeWith(9), 10);
    system->setTightBoundingBox(true);
    EXPECT_FLOAT_EQ(rightEdgeWith(9), 5);
    // A scale of zero cannot be divided out to get local coordinates, so the last box must stay.
    node->setScale(0, 0, 0);
    EXPECT_FLOAT_EQ(rightEdgeWith(99), 5);

    node->setScale(1, 1, 1);
    // With automatic bounds off, the far particle no longer widens the box, which would otherwise
    // reach 100.
    system->setBoundsAutoUpdated(false, 0);
    EXPECT_FLOAT_EQ(rightEdgeWith(99), 5);
}

TEST_F(SystemTest, ARunawayParticleDoesNotHideTheOthers)
{
    for (const float far :
         {1e12f, 3e38f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    {
        playTechnique(burst(2, "velocity 0"));
        step(0.1f);
        // One particle of the two is thrown out; the other stays in view, so the system must still
        // be queued for drawing. The values include one near the largest float, where further
        // arithmetic overflows.
        particle().position = {far, -far, far};
        step(0.1f);
        EXPECT_EQ(queue().size(), 1u) << far;
        manager().destroyParticleSystem(system, scene);
    }
}

TEST_F(SystemTest, AStopInMidUpdateLeavesEveryPoolEmpty)
{
    play(inSystem("iteration_interval 0.1\n" + section("technique", burst(3)) +
                  section("technique", gun("emission_rate 100"))));
    int observed = 0;
    // Must be added before the other observer, so that the forced emission below happens when the
    // system has already been stopped.
    technique()->addObserver(new ActionObserver([&](Particle*) { system->stop(); }));
    technique()->addObserver(new ActionObserver(
        [&](Particle*)
        {
            ++observed;
            technique(1)->forceEmission(Type::Visual, 1);
        }));
    const ParticleProbe second(technique(1));
    step(0.5f);

    // The frame holds several steps of 0.1 s and the burst three particles, but the stop leaves
    // the second observer just the one it was called with. The particle it forces into the later
    // technique must be gone too once the update ends.
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(second.emitted, 1)
        << "a later technique is prepared from the first frame on, but not updated after the stop";
    EXPECT_EQ(system->getNumberOfEmittedParticles(), 0u);
}

TEST_F(SystemTest, ARestartFromInsideTheUpdateStillFastForwards)
{
    playWith("fast_forward 1 0.5", gun("emission_rate 2"));
    EventProbe probe(system);
    // The stop is answered by a start while the update that caused it is still running.
    probe.once(EVENT_STOPPED, [this] { system->start(); });
    // Stops only while the reaction is still waiting. Without this condition the particles of the
    // restarted run would stop it again.
    technique()->addObserver(new ActionObserver([&](Particle*) { probe.reaction ? system->stop() : void(); }));
    step(0.5f);
    // The restart runs two steps of 0.5 s, each emitting one particle at 2 a second. Nothing from
    // the interrupted frame is added to that.
    EXPECT_EQ(system->getTimeElapsedSinceStart(), 1);
    EXPECT_EQ(particles().size(), 2u);
}

TEST_F(SystemTest, ListenersMayComeAndGoDuringAnEvent)
{
    create();
    EventProbe first(system);
    auto dying = std::make_unique<EventProbe>(system);
    EventProbe removed(system);
    EventProbe last(system);
    // Held as an optional so that it can be constructed, and so registered, in the middle of an
    // event.
    std::optional<EventProbe> added;
    first.once(EVENT_STARTING,
               [&]
               {
                   // One listener is destroyed, two are removed, one of them the listener being
                   // called, and one is added. Those not yet called must not be called any more,
                   // the last must miss nothing, and the new one hears from the next event on.
                   dying.reset();
                   system->removeParticleSystemListener(&first);
                   system->removeParticleSystemListener(&removed);
                   added.emplace(system);
               });
    system->start();
    EXPECT_THAT(removed.events, ElementsAre());
    EXPECT_THAT(last.events, ElementsAre(EVENT_STARTING, EVENT_STARTED));
    EXPECT_THAT(added->events, ElementsAre(EVENT_STARTED));
}

TEST_F(SystemTest, AnEmittedSystemStartsAndStaysAtItsParticle)
{
    define(section("system Spark", "fast_forward 0.1 0.1\n" + section("technique", burst(1, "velocity 0"))));
    define(inTechnique(burst(1, "emits system_particle Spark\nposition 10 0 0\nvelocity 4") +
                       burst(1, "emits system_particle Spark")));
    create("Test");
    node->getParent()->setPosition(0, 5, 0);
    node->getParent()->setScale(3, 3, 3);
    // The half turn takes the emitter at 10 to -10, and the parent lifts it by 5. The parent's
    // scale of 3 does not stretch the distance, or the result would be -30.
    node->yaw(Ogre::Degree(180));
    system->start();
    step(0.5f);
    EXPECT_EQ(system->getNumberOfEmittedParticles(Type::System), 2u);

    ParticleSystem* spark = emittedSystem();
    EXPECT_THAT(particles(spark->getTechnique(0)).at(0)->position, Near(-10, 5, 0));
    step(0.5f, 2);
    // In two frames of 0.5 s at speed 4 the particle goes from -10 to -14. The derived position
    // read here is still that of the frame before, -12, and the start below brings it up to date.
    EXPECT_THAT(spark->getParentNode()->_getDerivedPosition(), Near(-12, 5, 0));
    system->start();
    EXPECT_THAT(spark->getDerivedPosition(), Near(-14, 5, 0));

    technique()->lockAllParticles();
    EXPECT_EQ(spark->getState(), ParticleSystem::STATE_STOPPED);
}

TEST_F(SystemTest, AnEmittedSystemThatAListenerFreesAtOnceNeverStarts)
{
    define("system Spark\n{\n}");
    playTechnique(burst(1, "emits system_particle Spark"));
    ParticleSystem* spark = nullptr;
    ParticleProbe probe(technique());
    probe.onEmitted = [&](Particle* emitted)
    {
        spark = static_cast<ParticleSystem*>(emitted);
        // Frees the copy from inside its own emission, before it has started. A start that
        // followed would leave a freed copy playing.
        technique()->lockAllParticles();
    };
    step(0.1f);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getState(), ParticleSystem::STATE_STOPPED);
}

TEST_F(SystemTest, EmittedSystemsMoveHouseWithTheirOwnerAndLeaveNothingBehind)
{
    define("system Spark\n{\n}");
    playTechnique(burst(1, "emits system_particle Spark"));
    step(0.1f);
    Ogre::SceneNode* other = scene->getRootSceneNode()->createChildSceneNode();
    system->detachFromParent();
    other->attachObject(system);
    EXPECT_EQ(node->numChildren(), 0u);
    // One copy is playing, but ten child nodes move, so the nodes of idle copies change place with
    // the owner too.
    EXPECT_EQ(other->numChildren(), 10u);

    // Destroys a copy directly instead of through its owner. The owner's pool must forget it, and
    // the frame that follows must not touch it.
    manager().destroyParticleSystem(emittedSystem(), scene);
    EXPECT_EQ(system->getNumberOfEmittedParticles(), 0u);
    step(0.1f);
    manager().destroyParticleSystem(system, scene);
    EXPECT_EQ(other->numChildren(), 0u);
    EXPECT_EQ(numberOfSystems(), 0u);
}

TEST_F(SystemTest, EmittedSystemsAreMadeOnlyForASystemInAScene)
{
    define("system Spark\n{\n}");
    ParticleSystem* pattern = define(inTechnique(burst(1, "emits system_particle Spark")));
    // A template belongs to no scene, and the detached system has just lost its place in one, so
    // neither call may make copies. The one system counted is the effect itself.
    pattern->getTechnique(0)->_prepare();
    create("Test");
    system->detachFromParent();
    technique()->_prepare();
    EXPECT_EQ(numberOfSystems(), 1u);

    node->attachObject(system);
    technique()->_prepare();
    EXPECT_EQ(numberOfSystems(), 1u + ParticleTechnique::DEFAULT_EMITTED_SYSTEM_QUOTA);
}

TEST_F(SystemTest, AnEffectThatEmitsItselfIsRationed)
{
    playWith("fast_forward 0.1 0.1",
             "visual_particle_quota 0\nemitted_system_quota 3\n" + burst(3, "emits system_particle Test"));
    step(0.1f, 3);
    // The effect and 1000 copies. Three copies for each system would make 3 + 9 + 27 + 81 + 243 +
    // 729 = 1092 within six levels, so the total is limited before that.
    EXPECT_EQ(numberOfSystems(), 1001u);

    play(
        inSystem(section("technique", burst(1, "emits technique_particle ring")) +
                 section("technique ring", "emitted_technique_quota 1\n" + burst(1, "emits technique_particle ring"))));
    update(0.1f);
    // Each technique of the ring emits the next one, and the chain ends after 31.
    EXPECT_EQ(system->getNumberOfEmittedParticles(), 31u);
}

TEST_F(SystemTest, AChainOfDistinctCopiesEndsAtTheSameDepth)
{
    // Each system that starts in play fast-forwards, and so starts the next one inside its own start.
    const auto name = [](const std::string& kind, int index) { return kind + std::to_string(index); };
    std::string systems;
    // Written from the last to the first, so that the system a script emits is defined above it.
    // The last one names a system that is not defined, but the chain ends long before it.
    for (int index = 99; index >= 0; --index)
        systems += section("system " + name("S", index),
                           "fast_forward 0.2 0.1\n" +
                               section("technique", "emitted_system_quota 1\nvisual_particle_quota 1\n" +
                                                        gun("emission_rate 2") +
                                                        gun("emission_rate 100\ntime_to_live 100000\n"
                                                            "emits system_particle " +
                                                            name("S", index + 1))));
    play(systems);
    step(0.1f, 20); // Copies emitted inside a fast-forward run none of their own, so the chain grows in play.
    // The effect and 31 copies, the same depth at which the chain of techniques below ends.
    EXPECT_EQ(numberOfSystems(), 32u);

    std::string techniques;
    for (int index = 0; index < 40; ++index)
        techniques +=
            section("technique " + name("T", index),
                    "emitted_technique_quota 39\n" + burst(1, "emits technique_particle " + name("T", index + 1)));
    play(inSystem(techniques));
    update(0.1f);
    EXPECT_EQ(system->getNumberOfEmittedParticles(), 31u);
}

TEST_F(SystemTest, AssignmentKeepsThePlaceInTheScene)
{
    playTechnique(burst(1));
    const ParticleSystem& itself = *system;
    *system = itself;
    ASSERT_EQ(system->getNumTechniques(), 1u);

    ParticleSystem* other = define(section("system Other", "scale 2 2 2"));
    *system = *other;
    EXPECT_EQ(system->getSceneManager(), scene);
    EXPECT_EQ(system->getNumTechniques(), 0u);
    EXPECT_THAT(system->getScale(), Near(2, 2, 2));

    // Here the replacement is the stored template itself, which must survive that.
    manager().replaceParticleSystemTemplate("Other", other);
    EXPECT_EQ(other->getNumTechniques(), 0u);
    create("Test");
    // The template object is overwritten in place, so the pointer stays valid. It gets the
    // technique, but neither the scene nor the template name of the playing system.
    manager().replaceParticleSystemTemplate("Other", system);
    EXPECT_EQ(other->getNumTechniques(), 1u);
    EXPECT_EQ(other->getSceneManager(), nullptr);
    EXPECT_NE(other->getTemplateName(), "Test");
}

} // namespace
} // namespace Sparkfield::Testing
