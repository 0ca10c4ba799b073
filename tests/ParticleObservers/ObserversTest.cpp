/*
 * Checks when observers fire by counting the calls that reach a probe handler. watch() plays a
 * technique with one observer and adds the probe to it; firingsIn() then runs frames of a quarter
 * second and returns a digit for each, so "001000" means one firing in the third frame. watch()
 * replaces the running system, so an observer pointer from an earlier call must not be used after
 * the next one. Other tests cover registration order, settings written back and refused threshold
 * lines.
 */
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "ParticleObservers/SparkfieldOnCountObserver.h"
#include "ParticleObservers/SparkfieldOnPositionObserver.h"

#include <OgreScriptCompiler.h>

#include <tuple>

namespace Sparkfield::Testing
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::Field;

const RoundTripRows expireRows{"observer OnExpire", {{""}}};
const RoundTripRows emissionRows{"observer OnEmission", {{""}}};
const RoundTripRows collisionRows{"observer OnCollision", {{""}}};
const RoundTripRows clearRows{"observer OnClear", {{""}}};
const RoundTripRows quotaRows{"observer OnQuota", {{""}}};
// 4294967295 is the largest 32-bit unsigned value, so the flags have to pass through without a
// signed or floating-point step.
const RoundTripRows flagRows{"observer OnEventFlag",
                             {{"event_flag 5"}, {"event_flag 4294967295"}, {"event_flag 0", ""}}};
const RoundTripRows randomRows{"observer OnRandom", {{"random_threshold 0.25"}, {"random_threshold 0.5", ""}}};
// An unknown comparison word does not void the line. "around 2" takes the 2 and keeps greater_than
// from the line before.
const RoundTripRows countRows{
    "observer OnCount",
    {
        {"", "count_threshold less_than 0"},
        {"count_threshold equals 3"},
        {"count_threshold greater_than 7\ncount_threshold around 2", "count_threshold greater_than 2"},
    }};
const RoundTripRows velocityRows{"observer OnVelocity",
                                 {
                                     {"", "velocity_threshold less_than 0"},
                                     {"velocity_threshold greater_than -2.5"},
                                     {"velocity_threshold equals 3"},
                                 }};
const RoundTripRows timeRows{"observer OnTime",
                             {
                                 {"", "on_time greater_than 0"},
                                 {"since_start_system true\non_time equals 1.5"},
                                 {"on_time less_than 2"},
                             }};
// Every axis has its own comparison and value. With no earlier line for z, the unknown word near
// leaves the default, less_than.
const RoundTripRows positionRows{"observer OnPosition",
                                 {
                                     {""},
                                     {"position_x less_than 0\nposition_y equals 2\nposition_z greater_than -3"},
                                     {"position_z near 4", "position_z less_than 4"},
                                 }};

/// Notes the particle of every firing.
struct Probe : ParticleEventHandler
{
    // A null pointer is stored like any other, as some observers fire without a particle.
    void _handle(ParticleTechnique*, Particle* particle, float) override { firings.push_back(particle); }

    std::vector<Particle*> firings;
};

/// The probe comes first, so that it outlives the observers that call it.
struct WithProbe
{
    Probe probe;
};

// Bases are destroyed in reverse order, so WithProbe has to stay in front of EffectTest; swapped,
// the probe would be gone before the system whose observers point to it.
class ObserversTest : protected WithProbe, public EffectTest
{
protected:
    /// Plays a technique with that observer. It is a clone of the script's, as in every running system.
    ParticleObserver* watch(const std::string& type, const std::string& settings, const std::string& rest)
    {
        // Later calls in one test replace the system. It is destroyed before its template, and the
        // template has to go because the name "Test" is used again.
        if (system)
        {
            manager().destroyParticleSystem(system, scene);
            manager().destroyParticleSystemTemplate("Test");
        }
        // The texts passed as rest hold no observer, which is why index 0 below is the one asked
        // for.
        playTechnique(rest + section("observer " + type, settings));
        technique()->getObserver(0)->addEventHandler(&probe);
        return technique()->getObserver(0);
    }

    /// How often the observer fires in each of the next frames, a quarter of a second long; one digit for each.
    std::string firingsIn(std::size_t frames)
    {
        std::string digits;
        while (digits.size() < frames)
        {
            // Clearing before each update keeps the frames apart, and leaves the firings of the
            // last frame for the caller to inspect. Ten or more firings would take two digits and
            // shift the string.
            probe.firings.clear();
            update(0.25f);
            digits += std::to_string(probe.firings.size());
        }
        return digits;
    }
};

TEST_F(ObserversTest, ObserverHandlerAndExternTypesAreRegisteredInOrder)
{
    // The order of the names matters, since the log lines are joined as they come. Each name is
    // followed by a space, also the last.
    const std::pair<std::string, std::string> kinds[] = {
        {"Observer", "OnExpire OnEmission OnCount OnEventFlag OnCollision OnVelocity OnTime OnPosition OnClear OnQuota "
                     "OnRandom "},
        {"EventHandler", "DoExpire DoFreeze DoPlacementParticle DoStopSystem DoEnableComponent DoAffector DoScale "},
        {"Extern", "Gravity SphereCollider BoxCollider Vortex SceneDecorator "},
    };
    for (const auto& [kind, expected] : kinds)
    {
        const std::string prefix = "Sparkfield: Particle " + kind + " Type '";
        std::string types;
        for (const std::string& line : engine.log())
            if (line.starts_with(prefix))
                types += line.substr(prefix.size(), line.rfind('\'') - prefix.size()) + " ";
        EXPECT_EQ(types, expected) << kind;
    }
}

TEST_F(ObserversTest, FireInTheRightFramesOfEveryRun)
{
    // The pair is emitted in frame 1 and expires in frame 5, so "200000" is its emission and
    // "000020" its end.
    const std::string twoForASecond = volley("e", 2, "time_to_live 1");
    const std::string onePerFrame = section("emitter Point", "emission_rate 4\ntime_to_live 100");
    const std::string oneMoving = volley("e", 1); // At x = 0, 2.5, 5, ...
    const std::string threeAtMost = "visual_particle_quota 3\n" + onePerFrame;
    // The parent fills the quota of two with its emitted children, which are emitters and emit
    // nothing themselves.
    const std::string twoEmittersAtMost =
        "emitted_emitter_quota 2\n" +
        section("emitter Point", "emission_rate 4\ntime_to_live 100\nemits emitter_particle child") +
        volley("child", 0);
    // The unused place for one affector is enough to keep OnQuota silent when it watches all
    // types; the case that sets this quota to 0 as well does fire.
    const std::string noOtherQuotas =
        "emitted_emitter_quota 0\nemitted_technique_quota 0\nemitted_affector_quota 1\nemitted_system_quota 0\n";
    // Flags 3 and 6 share the bit 2 and both fire at emission, so one common bit is enough. A
    // particle's time is 0 in its first frame, while system time is already 0.25. With
    // since_start_system the observer fires for each particle, or once if there is none: "002221".
    // Equality allows a small difference: 10.1 passes for a velocity of 10, 10.2 does not. For
    // OnPosition one matching axis is enough. OnClear needs particles that have gone, and ignores
    // its enabled, interval and type settings.
    const struct
    {
        std::string type, settings, rest, firings;
    } cases[] = {
        {"OnEmission", "", twoForASecond, "200000"},
        {"OnEmission", "observe_until_event true", onePerFrame, "100000"},
        {"OnEmission", "observe_particle_type emitter_particle", onePerFrame, "000000"},
        {"OnExpire", "", twoForASecond, "000020"},
        {"OnExpire", "", volley("e", 1, "time_to_live 0.1"), "100000"},
        {"OnEventFlag", "", twoForASecond, "000000"},
        {"OnEventFlag", "event_flag 3", twoForASecond, "200020"},
        {"OnEventFlag", "event_flag 6", twoForASecond, "200000"},
        {"OnCount", "", onePerFrame, "000000"},
        {"OnCount", "count_threshold less_than 4", onePerFrame, "111000"},
        {"OnCount", "count_threshold equals 3", onePerFrame, "001000"},
        {"OnCount", "count_threshold greater_than 4", onePerFrame, "000011"},
        {"OnTime", "", twoForASecond, "022220"},
        {"OnTime", "on_time less_than 0.5", twoForASecond, "220000"},
        {"OnTime", "on_time equals 0.504", twoForASecond, "002000"},
        {"OnTime", "on_time equals 0.51", twoForASecond, "000000"},
        {"OnTime", "on_time less_than 9", "", "000000"},
        {"OnTime", "since_start_system true\non_time greater_than 0.5", twoForASecond, "002221"},
        {"OnTime", "since_start_system true\non_time greater_than 0.5\nobserve_until_event true", "", "001000"},
        {"OnVelocity", "velocity_threshold greater_than 9", oneMoving, "11"},
        {"OnVelocity", "velocity_threshold greater_than 10", oneMoving, "00"},
        {"OnVelocity", "velocity_threshold less_than 10", oneMoving, "00"},
        {"OnVelocity", "velocity_threshold equals 10.1", oneMoving, "11"},
        {"OnVelocity", "velocity_threshold equals 10.2", oneMoving, "00"},
        {"OnVelocity", "", volley("e", 1, "velocity -1"), "11"},
        {"OnPosition", "", oneMoving, "000000"},
        {"OnPosition", "position_x greater_than 5", oneMoving, "000111"},
        {"OnPosition", "position_x equals 5", oneMoving, "001000"},
        {"OnPosition", "position_x equals 5.001", oneMoving, "000000"},
        {"OnPosition", "position_x less_than 5\nposition_y greater_than 1", oneMoving, "110000"},
        {"OnPosition", "position_x less_than 0\nposition_z less_than -4", volley("e", 1, "direction 0 0 -1"), "001111"},
        {"OnClear", "", twoForASecond, "000010"},
        {"OnClear", "", "", "000000"},
        {"OnClear", "enabled false\nobserve_interval 9\nobserve_particle_type system_particle", twoForASecond,
         "000010"},
        {"OnQuota", "observe_particle_type visual_particle", threeAtMost, "000333"},
        {"OnQuota", "observe_particle_type emitter_particle", twoEmittersAtMost, "002222"},
        {"OnQuota", "", noOtherQuotas + threeAtMost, "000000"},
        {"OnQuota", "", noOtherQuotas + "emitted_affector_quota 0\n" + threeAtMost, "000333"},
        {"OnRandom", "random_threshold 1", twoForASecond, "000000"},
        {"OnRandom", "random_threshold -1", twoForASecond, "111111"},
        {"OnRandom", "random_threshold -1\nobserve_interval 0.5", "", "101010"},
    };
    for (const auto& [type, settings, rest, firings] : cases)
    {
        SCOPED_TRACE(type + ": " + settings);
        watch(type, settings, rest);
        EXPECT_EQ(firingsIn(firings.size()), firings);
        // Counts, clocks and observe_until_event have to begin afresh with a new start, or the
        // second string would differ.
        system->stop();
        system->start();
        EXPECT_EQ(firingsIn(firings.size()), firings) << "after a restart";
    }
}

TEST_F(ObserversTest, FlagsSetBetweenFramesAreSeenOnce)
{
    for (const auto& [type, settings, flag] :
         {std::tuple{"OnEventFlag", "event_flag 64", 64u}, {"OnCollision", "", 4u}})
    {
        watch(type, settings, volley("e", 2));
        EXPECT_EQ(firingsIn(1), "0");
        // The flag is set from outside, between two updates. It has to last into the next frame
        // and be gone in the one after.
        particle(1).addEventFlags(flag);
        EXPECT_EQ(firingsIn(1), "1");
        // The list still holds the last frame, which shows that the flagged particle fired and its
        // neighbour did not.
        EXPECT_THAT(probe.firings, ElementsAre(&particle(1)));
        EXPECT_EQ(firingsIn(1), "0");
    }
}

TEST_F(ObserversTest, ThresholdsFollowTheScalesOfTheSystem)
{
    watch("OnVelocity", "velocity_threshold greater_than 6", volley("e", 1));
    EXPECT_EQ(firingsIn(1), "1");
    // The threshold becomes 6 * 2 = 12, and the particle that is already flying at 10 no longer
    // exceeds it.
    system->setScaleVelocity(2);
    EXPECT_EQ(firingsIn(1), "0");

    auto* observer = static_cast<OnPositionObserver*>(watch("OnPosition", "position_x greater_than 3", volley("e", 1)));
    // The limit of 3 becomes 6 along x. The particle is at 0, 2.5, 5 and 7.5, so it passes in the
    // fourth frame.
    system->setScale({2, 1, 1});
    EXPECT_EQ(firingsIn(4), "0001");
    // Resetting ends the test of this axis, but the getter still returns the 3 from the script,
    // which the scale has not changed.
    observer->resetPositionXThreshold();
    EXPECT_EQ(firingsIn(1), "0");
    EXPECT_EQ(observer->getPositionXThreshold(), 3);
}

TEST_F(ObserversTest, CountGoesOnFromWhereItStoppedAlsoInAClone)
{
    auto* observer = static_cast<OnCountObserver*>(
        watch("OnCount", "count_threshold less_than 3", section("emitter Point", "emission_rate 4")));
    // Emissions one and two are below 3. From the third on the comparison fails and the count
    // stands still at two.
    EXPECT_EQ(firingsIn(5), "11000");

    observer->setThreshold(5);
    technique()->addObserver(manager().cloneObserver(observer));
    // With the limit at 5, the next emissions count as the third and fourth, then the fifth fails.
    // A 2 means that original and clone both fired; a clone that began at zero would still fire in
    // the last frame.
    EXPECT_EQ(firingsIn(3), "220");
}

TEST_F(ObserversTest, RandomFiresAboveItsThresholdWithoutAParticle)
{
    watch("OnRandom", "random_threshold 0.8", volley("e", 5));
    update(0.01f, 1000);
    // Chances above 0.8 are one in five, so 1000 frames give about 200 firings. The spread is near
    // 13, which makes a miss by 50 very rare. Firing for each of the five particles would give
    // about 1000.
    EXPECT_NEAR(double(probe.firings.size()), 200, 50);
    EXPECT_THAT(probe.firings, Each(nullptr));
}

TEST_F(ObserversTest, WorkInATechniqueWithoutASystem)
{
    watch("OnVelocity", "velocity_threshold equals 10", volley("e", 1));
    // With this scale the threshold would be 20 in the observer's own system. The technique passed
    // to _observe() has no system, so the plain 10 applies.
    system->setScaleVelocity(2);
    ParticleTechnique lone;
    VisualParticle moving;
    moving.originalVelocity = 10;
    moving.direction = {1, 0, 0};
    EXPECT_TRUE(technique()->getObserver(0)->_observe(&lone, &moving, 0));

    ParticleObserver* clock = watch("OnTime", "since_start_system true\non_time less_than 5", "");
    EXPECT_TRUE(clock->_observe(technique(), nullptr, 0));
    // The observer is taken out of its technique before it joins the other, so the two never hold
    // it at once.
    technique()->removeObserver(clock);
    lone.addObserver(clock);
    // There is no system to ask for its time, so the answer is false, although the same call was
    // true a moment ago.
    EXPECT_FALSE(clock->_observe(&lone, nullptr, 0));
}

TEST_F(ObserversTest, BadThresholdLinesAreRefused)
{
    constexpr auto NOT_RECOGNISED = Ogre::ScriptCompiler::CE_UNEXPECTEDTOKEN;
    constexpr auto MISCOUNTED = Ogre::ScriptCompiler::CE_FEWERPARAMETERSEXPECTED;
    constexpr auto INVALID = Ogre::ScriptCompiler::CE_INVALIDPARAMETERS;
    const auto code = [](unsigned int expected) { return Field(&ScriptError::code, expected); };

    const std::pair<std::string, std::string> keywords[] = {{"OnCount", "count_threshold"},
                                                            {"OnVelocity", "velocity_threshold"},
                                                            {"OnTime", "on_time"},
                                                            {"OnPosition", "position_y"}};
    for (const auto& each : keywords)
    {
        SCOPED_TRACE(each.second);
        std::string written;
        // Puts a valid line in front of the bad one and returns the errors. It also refreshes
        // written, so that has to be checked after the call. The text is taken before the template
        // is destroyed.
        const auto errorsOf = [&](const std::string& values)
        {
            const auto errors = compile(
                inTechnique(section("observer " + each.first, each.second + " less_than 7\n" + each.second + values)));
            written = manager().writeScript(manager().getParticleSystemTemplate("Test"));
            manager().destroyParticleSystemTemplate("Test");
            return errors;
        };
        // The refused line must not touch the comparison or the value set before it; the pattern
        // allows several spaces between the two.
        const auto unchanged = testing::ContainsRegex("less_than +7");

        // A keyword alone is a word to OGRE, not a line.
        EXPECT_THAT(errorsOf(""), ElementsAre(code(NOT_RECOGNISED)));
        EXPECT_THAT(written, unchanged);
        // The line needs exactly two values, and both too few and too many give the same error.
        for (const char* values : {" equals", " 3", " equals 3 4"})
        {
            EXPECT_THAT(errorsOf(values), ElementsAre(code(MISCOUNTED))) << values;
            EXPECT_THAT(written, unchanged);
        }
        // The number of values is right here, but the order is wrong or the second is not a
        // number.
        for (const char* values : {" 3 equals", " equals many"})
        {
            EXPECT_THAT(errorsOf(values), ElementsAre(code(INVALID))) << values;
            EXPECT_THAT(written, unchanged);
        }
    }
}

} // namespace
} // namespace Sparkfield::Testing
