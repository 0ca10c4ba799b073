/*
 * Plays short effect scripts and checks what event handlers do to particles, components and the
 * whole system. A test joins script text from section(), volley() and the local helpers, plays it,
 * moves time on with update() or step(), and looks at what remains. The rows at the top cover
 * another path, in which settings are read from a script and written out again. Many expected
 * values depend on the number and length of the frames, so a changed time step changes those
 * numbers too. Some tests call _handle() directly, to pass a technique without a system or no
 * particle.
 */
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "ParticleEventHandlers/SparkfieldDoEnableComponentEventHandler.h"
#include "SparkfieldMath.h"

namespace Sparkfield::Testing
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const RoundTripRows expireRows{"handler DoExpire", {{""}}};
const RoundTripRows freezeRows{"handler DoFreeze", {{""}}};
const RoundTripRows stopRows{"handler DoStopSystem", {{""}}};
const RoundTripRows affectorRows{"handler DoAffector",
                                 {{"force_affector wind\npre_post true"}, {"pre_post false", ""}}};
// With two texts, the first is read and the second is expected back; one text alone comes back as
// it went in. The default fraction is 0.2, so that line is dropped, while the type is written even
// at its default. Short names and st_ names are both read, but the st_ form is written. Of two
// scale_type lines the last one counts.
const RoundTripRows scaleRows{"handler DoScale",
                              {
                                  {"scale_fraction 0.2", "scale_type st_time_to_live"},
                                  {"scale_fraction 0.5\nscale_type st_velocity"},
                                  {"scale_type velocity", "scale_type st_velocity"},
                                  {"scale_type velocity\nscale_type time_to_live", "scale_type st_time_to_live"},
                              }};
// Type, name and flag are written together even when the script set none of them. An unknown type
// word such as renderer_component leaves the type at emitter_component, while the name and the
// flag of that line are still taken.
const RoundTripRows enableRows{
    "handler DoEnableComponent",
    {
        {"", "enable_component emitter_component \"\" true"},
        {"enable_component affector_component wind false"},
        {"enable_component observer_component \"two words\" true"},
        {"enable_component technique_component smoke false"},
        {"enable_component renderer_component a false", "enable_component emitter_component a false"},
    }};

/// Spells out the calls that it gets.
struct Recorder : ParticleAffector
{
    // Brackets stand for the calls before and after. A full cycle for one particle in technique A
    // leaves "(A)", a bare _affect() leaves "A".
    void _preProcessParticles(ParticleTechnique*, float) override { calls += '('; }
    void _firstParticle(ParticleTechnique*, Particle*, float) override { calls += '1'; }
    // Writes the name of the technique passed in, which need not be the one that holds the
    // affector, so a test can tell the two apart.
    void _affect(ParticleTechnique* technique, Particle*, float) override { calls += technique->getName(); }
    void _postProcessParticles(ParticleTechnique*, float) override { calls += ')'; }

    // Nothing clears this, so it holds all calls since construction, in their order.
    std::string calls;
};

// Takes the rest of the line as one text, for example "emitter_component e false". It is passed on
// unchecked, which BadEnableLinesAreRefused relies on.
std::string enable(const std::string& values)
{
    return section("handler DoEnableComponent", "enable_component " + values);
}

// Time is counted from the start of the system, not from the birth of a particle, so the observer
// can fire in a technique that has no particles yet. Once the time has passed it fires in later
// frames too. The handlers text lands inside the observer, so it can also carry observer settings
// such as "observe_until_event true".
std::string after(const std::string& seconds, const std::string& handlers)
{
    return section("observer OnTime", "since_start_system true\non_time greater_than " + seconds + "\n" + handlers);
}

using EventHandlersTest = EffectTest;

TEST_F(EventHandlersTest, ExpireTakesEffectInTheNextFrame)
{
    // The count reaches 2 at the second particle, so that one alone gets the handler.
    playTechnique(volley("e", 3) +
                  section("observer OnCount", "count_threshold equals 2\n" + section("handler DoExpire")));
    update(0.1f);
    const std::vector<VisualParticle*> all = particles();
    // The marked particle is still listed in the frame of its event. The later checks index this
    // copy, so the test has to end here if the size is wrong.
    ASSERT_THAT(all, SizeIs(3));
    update(0.1f);
    EXPECT_THAT(particles(), ElementsAre(all[0], all[2]));
}

TEST_F(EventHandlersTest, FreezeHoldsAParticleWhereItIs)
{
    // The particle is seen at x = 0, 2.5 and 5 in the first three frames. 5 is the first value
    // above 4, so it is held there for the other five frames.
    playTechnique(volley("e", 1) +
                  section("observer OnPosition", "position_x greater_than 4\n" + section("handler DoFreeze")));
    update(0.25f, 8);
    EXPECT_THAT(particle().position, Near(5, 0, 0));
    // Freezing stops the movement but not the ageing: eight frames of 0.25 s take 2 from a life of
    // 100.
    EXPECT_FLOAT_EQ(particle().timeToLive, 98);
}

TEST_F(EventHandlersTest, AFrozenParticleMovesAgainInItsNextLife)
{
    // With a quota of one, the emitter has to use the same particle object again, so a frozen
    // state left over from the first life would show in the second.
    playTechnique("visual_particle_quota 1\n" + gun("emission_rate 10\nvelocity 10\ntime_to_live 1") +
                  section("observer OnPosition", "position_x greater_than 4\n" + section("handler DoFreeze")));
    update(0.25f, 3);
    VisualParticle* only = &particle();
    // The position is copied, because the object that the pointer leads to changes with later
    // frames.
    const Ogre::Vector3 held = only->position;
    EXPECT_GT(held.x, 4);
    update(0.25f);
    EXPECT_THAT(only->position, Near(held));

    // This brings the total to 1.5 s. The life of 1 s has ended by then and the particle has been
    // emitted again.
    update(0.25f, 2);
    ASSERT_EQ(&particle(), only) << "the pool has one particle";
    const Ogre::Vector3 reborn = only->position;
    EXPECT_LT(reborn.x, 4);
    update(0.1f);
    // A particle that was still frozen would have stayed at reborn.x.
    EXPECT_GT(only->position.x, reborn.x);
}

TEST_F(EventHandlersTest, ScaleShortensLifeAndRaisesVelocity)
{
    // Two handlers in one observer both act on the same particle, one on its life and one on its
    // velocity. OnEmission gives them a single event, so neither change piles up.
    playTechnique(
        volley("e", 1, "time_to_live 4") +
        section("observer OnEmission",
                section("handler DoScale") + section("handler DoScale", "scale_type velocity\nscale_fraction 0.6")));
    update(0.5f);
    // The effect is half of the fraction. The default of 0.2 takes a tenth from the life, 4 * (1 -
    // 0.1) = 3.6, and the frame of emission then takes its 0.5 s.
    EXPECT_FLOAT_EQ(particle().timeToLive, 3.6f - 0.5f);
    // Velocity grows where life shrinks: 10 * (1 + 0.6 / 2) = 13.
    EXPECT_THAT(particle().direction, Near(13, 0, 0));
}

TEST_F(EventHandlersTest, ScalingInEveryFrameNeverOverflows)
{
    // Negative fractions turn the effect round. By the halving seen in the test before, life is
    // multiplied by 1 + 5 = 6 and velocity by 1 - 25 = -24 each time.
    const std::string handlers = section("handler DoScale", "scale_fraction -10") +
                                 section("handler DoScale", "scale_type velocity\nscale_fraction -50");
    playTechnique(volley("e", 1, "time_to_live 4") +
                  section("observer OnTime", "since_start_system true\n" + handlers));
    // Unlimited growth by 24 would pass the largest float, about 3.4e38, in some 28 frames, and
    // growth by 6 in about 49, so 200 frames are ample.
    update(0.1f, 200);
    EXPECT_TRUE(std::isfinite(particle().timeToLive));
    EXPECT_TRUE(isFinite(particle().direction));
    EXPECT_TRUE(isFinite(particle().position));

    // A life that a host begins beyond the limit can still be shortened.
    playTechnique(volley("e", 1) + section("observer OnEmission", section("handler DoScale")));
    ParticleProbe probe(technique());
    // The probe sets the life before OnEmission is observed; in the other order the scaling would
    // be overwritten and 1e30 would remain.
    probe.onEmitted = [](Particle* particle) { particle->timeToLive = particle->totalTimeToLive = 1e30f; };
    update(0.5f);
    // A tenth is taken off as usual. The 0.5 s of the frame is far below float precision at this
    // size and leaves no trace.
    EXPECT_FLOAT_EQ(particle().timeToLive, 0.9e30f);

    // A fraction that takes a life far below zero ends it at the next pass, as a smaller one would.
    playTechnique(volley("e", 1, "time_to_live 4") +
                  section("observer OnEmission", section("handler DoScale", "scale_fraction 1e20")));
    update(0.5f);
    // The plain result would be 4 * (1 - 5e19), about -2e20, so the value is held at the limit.
    // The particle is still listed here and goes in the next update.
    EXPECT_FLOAT_EQ(particle().timeToLive, -WORLD_LIMIT);
    update(0.1f);
    EXPECT_THAT(particles(), IsEmpty());
}

TEST_F(EventHandlersTest, ASystemStopsItselfWhenItIsEmpty)
{
    // The life of 1 s outlasts the first three steps, 0.9 s in all, and is over within the next
    // two, which end at 1.5 s.
    playTechnique(volley("e", 3, "time_to_live 1") + section("observer OnClear", section("handler DoStopSystem")));
    for (int run = 0; run < 2; ++run)
    {
        step(0.3f, 3);
        EXPECT_EQ(system->getState(), ParticleSystem::STATE_STARTED);
        step(0.3f, 2);
        EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
        // The second run repeats the same checks, so a start has to make both the volley and
        // OnClear ready again.
        system->start();
    }
}

TEST_F(EventHandlersTest, AStopInTheMiddleOfAnUpdateLeavesNothingBehind)
{
    // This emitter gives the second technique particles of its own, so its empty list at the end
    // means that the stop reached it as well.
    const std::string steady = section("emitter Point", "emission_rate 100");
    // The placement handlers stand behind the stop. One aims at the observing technique and the
    // other at the next one, so a particle placed after the stop would show up in either list.
    const std::string stopThenGoOn = section("handler DoStopSystem") +
                                     section("handler DoPlacementParticle", "force_emitter here") +
                                     section("handler DoPlacementParticle", "force_emitter there");
    // The observers are ordered around the second particle. The first stops the system there, the
    // second must still see that same particle, and the third waits for a third particle that must
    // not be observed any more.
    play(inSystem("iteration_interval 0.1\n" +
                  section("technique", volley("e", 5) + volley("here", 0) +
                                           section("observer OnCount", "count_threshold equals 2\n" + stopThenGoOn) +
                                           section("observer OnCount",
                                                   "count_threshold equals 2\n" + enable("emitter_component e false")) +
                                           section("observer OnCount", "count_threshold equals 3\n" +
                                                                           enable("emitter_component here false"))) +
                  section("technique", steady + volley("there", 0))));
    update(1);

    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
    EXPECT_THAT(particles(0), IsEmpty());
    EXPECT_THAT(particles(1), IsEmpty());
    EXPECT_FALSE(technique()->getEmitter("e")->isEnabled()) << "the current particle is seen by every observer";
    EXPECT_TRUE(technique()->getEmitter("here")->isEnabled()) << "the next particle is seen by none";
}

TEST_F(EventHandlersTest, AnEmittedTechniqueStopsTheWholeSystem)
{
    // Three emitted techniques run copies of the child, so the stop comes from a technique that is
    // itself a particle.
    play(inSystem(section("technique", volley("e", 3, "emits technique_particle child")) +
                  section("technique child", volley("e", 2) + after("0.3", section("handler DoStopSystem")))));
    update(0.25f);
    // Three techniques with two particles each: 3 + 3 * 2 = 9.
    EXPECT_EQ(technique()->getNumberOfEmittedParticles(), 9u);
    // System time is now 0.5 s, past the 0.3 s that the child waits for.
    update(0.25f);
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
    EXPECT_EQ(technique()->getNumberOfEmittedParticles(), 0u);
}

TEST_F(EventHandlersTest, ComponentsAreSwitchedByTimeUntilTheNextStart)
{
    // The names twin and far each occur in two techniques, to show which match is switched; the
    // others occur once.
    const std::string handlers = enable("emitter_component late true") + enable("emitter_component twin false") +
                                 enable("emitter_component far false") + enable("observer_component watch false") +
                                 enable("technique_component last false");
    const std::string late = volley("late", 3, "enabled false");
    // The observer sits in the middle technique, so its place in the search differs from the order
    // in the system. observe_until_event limits it to one firing in a run.
    play(inSystem(section("technique", volley("twin", 0) + volley("far", 0)) +
                  section("technique", late + volley("twin", 0) + after("1", "observe_until_event true\n" + handlers)) +
                  section("technique last", volley("far", 0) + section("observer OnExpire watch"))));
    for (int run = 0; run < 2; ++run)
    {
        // Time is 1 s here, which is not yet greater than 1, so the late emitter is still off.
        update(0.5f, 2);
        EXPECT_THAT(particles(1), IsEmpty());
        EXPECT_TRUE(technique(2)->isEnabled());

        // The observer fires at 1.5 s, and the volley that it switches on has come by 2 s. Just
        // one component is switched for each name, so the second twin and the second far stay on.
        update(0.5f, 2);
        EXPECT_THAT(particles(1), SizeIs(3));
        EXPECT_TRUE(technique(0)->getEmitter("twin")->isEnabled());
        EXPECT_FALSE(technique(1)->getEmitter("twin")->isEnabled()) << "the observing technique comes first";
        EXPECT_FALSE(technique(0)->getEmitter("far")->isEnabled()) << "then the others in their order";
        EXPECT_TRUE(technique(2)->getEmitter("far")->isEnabled());
        EXPECT_FALSE(technique(2)->getObserver("watch")->isEnabled());
        EXPECT_FALSE(technique(2)->isEnabled());

        // Stop and start have to undo all five switches, or the checks at the top of the second
        // run would fail.
        system->stop();
        system->start();
    }
}

TEST_F(EventHandlersTest, EnablingAnEmitterAgainRestartsItsDuration)
{
    // Each emission enables the emitter that caused it. Left alone, it would stop after 0.5 s,
    // with about two particles at four a second.
    playTechnique(section("emitter Point e", "emission_rate 4\nduration 0.5\ntime_to_live 100") +
                  section("observer OnEmission", enable("emitter_component e true")));
    update(0.25f, 8);
    // One particle in each of the eight frames, none of which has expired, as the life is 100 s.
    EXPECT_THAT(particles(), SizeIs(8));
}

TEST_F(EventHandlersTest, AffectorIsAppliedThoughItIsSwitchedOffAndExcludesTheEmitter)
{
    // The first particle has wind applied bare and then switches it off. The other two meet it
    // switched off and ask for the calls before and after.
    play(inSystem(section("technique A",
                          volley("e", 3) +
                              section("observer OnCount", "count_threshold equals 1\n" +
                                                              section("handler DoAffector", "force_affector wind") +
                                                              enable("affector_component wind false")) +
                              section("observer OnCount",
                                      "count_threshold greater_than 1\n" +
                                          section("handler DoAffector", "force_affector wind\npre_post true"))) +
                  section("technique B")));
    // The recorder is added in code once the system is playing, so the handler has to find it by
    // name in the other technique when the event comes.
    auto* wind = new Recorder;
    wind->setName("wind");
    // The particles come from an emitter called e, so this exclusion would keep them out if the
    // handler respected it.
    wind->addEmitterToExclude("e");
    technique(1)->addAffector(wind);

    update(0.1f);
    // All three applications name A, the technique of the event, although wind belongs to B. There
    // is no '1', so _firstParticle() is not called on this path.
    EXPECT_EQ(wind->calls, "A(A)(A)");
}

TEST_F(EventHandlersTest, AForceThatIsSwitchedOffNeedsPrePost)
{
    // The force is switched off, so what the particles get comes from the handlers alone. Particle
    // 1 gets a bare _affect(), particle 2 the whole cycle.
    playTechnique(volley("e", 2) + section("affector LinearForce wind", "enabled false\nforce_vector 0 8 0") +
                  section("observer OnCount",
                          "count_threshold equals 1\n" + section("handler DoAffector", "force_affector wind")) +
                  section("observer OnCount", "count_threshold equals 2\n" +
                                                  section("handler DoAffector", "force_affector wind\npre_post true")));
    update(0.5f);
    EXPECT_THAT(particle(0).direction, Near(10, 0, 0));
    // 8 a second for 0.5 s adds 4 to y. Without pre_post the same affector changed nothing.
    EXPECT_THAT(particle(1).direction, Near(10, 4, 0));
}

TEST_F(EventHandlersTest, EveryAffectorCanBeAppliedWhereverItStands)
{
    for (const std::string type : {"LinearForce",
                                   "Gravity",
                                   "ParticleFollower",
                                   "Vortex",
                                   "Randomiser",
                                   "Line",
                                   "Scale",
                                   "Scale2",
                                   "ScaleVelocity",
                                   "GeometryRotator",
                                   "TextureRotator",
                                   "TextureAnimator",
                                   "Jet",
                                   "Align",
                                   "FlockCentering",
                                   "CollisionAvoidance",
                                   "VelocityMatching",
                                   "Colour",
                                   "SineForce",
                                   "SphereCollider",
                                   "PlaneCollider",
                                   "BoxCollider",
                                   "InterParticleCollider",
                                   "PathFollower",
                                   "ForceField"})
    {
        SCOPED_TRACE(type);
        std::string handlers;
        // Four names in two modes make eight handlers. own and off stand in the observing
        // technique, unprepared in a disabled one, and foreign in a third.
        for (const std::string name : {"own", "off", "unprepared", "foreign"})
            for (const char* prePost : {"false", "true"})
                handlers += section("handler DoAffector", "force_affector " + name + "\npre_post " + prePost);
        // With a life of 0.3 s and frames of 0.1 s, particles expire and are replaced during the
        // run. The child adds a particle that is itself an emitter.
        const std::string emitters = section("emitter Point", "emission_rate 30\ntime_to_live 0.3") +
                                     volley("e", 1, "emits emitter_particle child") + volley("child", 0);
        const std::string affector = "affector " + type;
        play(inSystem(section("technique", emitters + section(affector + " own") +
                                               section(affector + " off", "enabled false") +
                                               section("observer OnTime", "on_time less_than 1000\n" + handlers)) +
                      section("technique", "enabled false\n" + section(affector + " unprepared")) +
                      section("technique", emitters + section(affector + " foreign"))));
        step(0.1f, 6);
        // The technique is unprepared while its system plays, and two more steps then have to get
        // through.
        technique(0)->_unprepare();
        step(0.1f, 2);

        // On an empty list the loop below would pass without checking anything.
        ASSERT_THAT(particles(), Not(IsEmpty()));
        for (const VisualParticle* each : particles())
            EXPECT_TRUE(isFinite(each->position) && isFinite(each->direction));
        // The system goes before the template it was made from. Both must go, since the next type
        // plays under the name "Test" again.
        manager().destroyParticleSystem(system, scene);
        manager().destroyParticleSystemTemplate("Test");
    }
}

TEST_F(EventHandlersTest, EveryHandlerCopesWithoutAParticleAMatchOrASystem)
{
    std::string handlers = section("handler DoExpire") + section("handler DoFreeze") + section("handler DoScale") +
                           section("handler DoStopSystem");
    for (const std::string name : {"nobody", "\"\""})
    {
        handlers += section("handler DoAffector", "force_affector " + name) +
                    section("handler DoPlacementParticle", "force_emitter " + name);
        // The brackets make the inner sum a std::string first; kind + "_component " would add two
        // character pointers, which does not compile.
        for (const char* kind : {"technique", "emitter", "affector", "observer"})
            handlers += enable(kind + ("_component " + name) + " false");
    }
    // Nothing collides here, so the handlers run just when the test calls them.
    playTechnique(section("emitter Point") + section("observer OnCollision", handlers));
    update(0);
    ParticleObserver* observer = technique()->getObserver(0);

    ParticleTechnique lone;
    VisualParticle stray;
    // The technique without a system has to come first. Its stop handler must leave the playing
    // system alone, which the state check of the second round confirms before that round stops it.
    for (ParticleTechnique* observing : {&lone, technique()})
    {
        EXPECT_EQ(system->getState(), ParticleSystem::STATE_STARTED);
        for (Particle* observed : {static_cast<Particle*>(nullptr), static_cast<Particle*>(&stray)})
            for (std::size_t index = 0; index < observer->getNumEventHandlers(); ++index)
                observer->getEventHandler(index)->_handle(observing, observed, 0.1f);
        EXPECT_TRUE(observing->isEnabled());
    }
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
    EXPECT_TRUE(observer->isEnabled());
    EXPECT_TRUE(technique()->getEmitter(0)->isEnabled());
    EXPECT_THAT(particles(), IsEmpty());
}

TEST_F(EventHandlersTest, WithoutASystemTheObservingTechniqueIsStillSearched)
{
    ParticleTechnique lone;
    lone.setName("it");
    lone.createEmitter("Point")->setName("it");
    // A new handler is set to emitters, so the first call switches the emitter and leaves the
    // technique of the same name alone.
    DoEnableComponentEventHandler handler;
    handler.setComponentName("it");
    handler.setComponentEnabled(false);

    handler._handle(&lone, nullptr, 0);
    EXPECT_FALSE(lone.getEmitter(0)->isEnabled());
    // The handler now looks for a technique and finds the observing one itself, with no system to
    // search.
    handler.setComponentType(COMPONENT_TECHNIQUE);
    handler._handle(&lone, nullptr, 0);
    EXPECT_FALSE(lone.isEnabled());
}

TEST_F(EventHandlersTest, BadEnableLinesAreRefused)
{
    // A refused line leaves nothing behind: even with a readable type and name before the bad
    // flag, the defaults are what is written. In the pattern, " +" matches one or more spaces.
    const struct
    {
        std::string values;
        std::vector<unsigned int> codes;
        std::string written;
    } cases[] = {
        {"", {9}, "emitter_component +\"\" +true"},
        {"affector_component", {2}, "emitter_component +\"\" +true"},
        {"affector_component wind", {2}, "emitter_component +\"\" +true"},
        {"affector_component wind false now", {2}, "emitter_component +\"\" +true"},
        {"affector_component wind maybe", {7}, "emitter_component +\"\" +true"},
    };
    for (const auto& [values, codes, written] : cases)
    {
        std::vector<unsigned int> reported;
        for (const ScriptError& error : compile(inTechnique(section("observer OnExpire", enable(values)))))
            reported.push_back(error.code);
        EXPECT_EQ(reported, codes) << values;
        EXPECT_THAT(manager().writeScript(manager().getParticleSystemTemplate("Test")),
                    testing::ContainsRegex(written));
        manager().destroyParticleSystemTemplate("Test");
    }
}

TEST_F(EventHandlersTest, ObservingAndHandlingAllocateNothing)
{
    // At 34 characters the name does not fit the buffer that common std::string versions keep
    // inside the object, so copying it while handling would allocate and be counted.
    const std::string name = "a_name_too_long_for_a_short_string";
    const std::string handlers = section("handler DoScale") + section("handler DoFreeze") +
                                 section("handler DoAffector", "force_affector " + name) +
                                 section("handler DoPlacementParticle", "force_emitter " + name) +
                                 enable("emitter_component " + name + " true");
    // These three need thresholds that are met during the run; the loop below adds the other
    // observer types with their defaults.
    std::string observers = section("observer OnPosition", "position_x equals 0\n" + handlers) +
                            section("observer OnVelocity", "velocity_threshold greater_than 0\n" + handlers) +
                            section("observer OnCount", "count_threshold greater_than 0\n" + handlers);
    for (const std::string type :
         {"OnExpire", "OnEmission", "OnEventFlag", "OnCollision", "OnTime", "OnClear", "OnQuota", "OnRandom"})
        observers += section("observer " + type, handlers);
    play(inSystem(section("technique", section("emitter Point", "emission_rate 50\ntime_to_live 0.5") + observers) +
                  section("technique", volley(name, 0, "time_to_live 0.1"))));
    // One second of running lets pools and lists grow to their working size before counting
    // starts.
    update(0.1f, 10);

    const AllocationCounter heap;
    update(0.1f, 20);
    EXPECT_EQ(heap.count(), 0u);
    // Shows that the handlers did work: the emitter in the second technique emits nothing by
    // itself, so its particles were placed there.
    EXPECT_GT(particles(1).size(), 20u);
}

} // namespace
} // namespace Sparkfield::Testing
