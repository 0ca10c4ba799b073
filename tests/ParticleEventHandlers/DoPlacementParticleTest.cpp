/*
 * Plays a handler that reacts to an event of one particle by making a named emitter place new
 * particles where that one is. The handler looks the emitter up by name, also in other techniques,
 * keeps a pointer to it and listens to its emissions to pass on the chosen attributes. The tests
 * therefore cover what is passed on, chains of events that feed themselves, and the pointer when
 * the emitter, its technique or the handler goes away, even in the middle of a placement.
 */
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "ParticleEventHandlers/SparkfieldDoPlacementParticleEventHandler.h"

#include <functional>

namespace Sparkfield::Testing
{
namespace
{

using testing::SizeIs;

const RoundTripRows rows{"handler DoPlacementParticle",
                         {
                             {"number_of_particles 1\ninherit_position true\ninherit_mass false", ""},
                             {"force_emitter sparks\nnumber_of_particles 12\ninherit_position false"},
                             {"inherit_direction true"},
                             {"inherit_orientation true"},
                             {"inherit_time_to_live true"},
                             {"inherit_mass true"},
                             {"inherit_texture_coord true"},
                             {"inherit_colour true"},
                             {"inherit_width true"},
                             {"inherit_height true"},
                             {"inherit_depth true"},
                         }};

std::string place(const std::string& observerType, const std::string& settings = "")
{
    return section("observer " + observerType,
                   section("handler DoPlacementParticle", "force_emitter sparks\n" + settings));
}

class DoPlacementParticleTest : public EffectTest
{
protected:
    /// One particle in the first technique, which places a spark into the second in every frame but the first.
    void playTrail(const std::string& settings = "")
    {
        // Tests call this in loops, so the previous system and its template have to go before the
        // name Test is defined again.
        if (system)
        {
            manager().destroyParticleSystem(system, scene);
            manager().destroyParticleSystemTemplate("Test");
        }
        // The second and third techniques both hold an emitter named sparks. The search finds the
        // second one first, and the third is the spare that is found once that has gone.
        play(inSystem(section("technique", volley("rocket", 1) + place("OnTime", settings)) +
                      section("technique", volley("sparks", 0) + volley("smoke", 0)) +
                      section("technique", volley("sparks", 0))));
        update(0.1f);
    }

    DoPlacementParticleEventHandler& handler() const
    {
        return *static_cast<DoPlacementParticleEventHandler*>(technique()->getObserver(0)->getEventHandler(0));
    }
};

TEST_F(DoPlacementParticleTest, ARocketBurstsWhereItExpiresInItsOwnTechnique)
{
    playTechnique(volley("rocket", 1, "time_to_live 1") + volley("sparks", 0, "direction 0 1 0\nposition 0 0 50") +
                  place("OnExpire", "number_of_particles 20"));
    update(0.25f, 5);
    ASSERT_THAT(particles(), SizeIs(20));
    for (const VisualParticle* spark : particles())
    {
        // The rocket appears in frame 1, moves 2.5 units in each of frames 2 to 4 and expires in
        // frame 5, so it ends at x = 7.5. The emitter's own position of z = 50 must not show in
        // the sparks.
        EXPECT_THAT(spark->position, Near(7.5f, 0, 0));
        EXPECT_THAT(spark->originalPosition, Near(7.5f, 0, 0));
    }

    update(0.25f);
    // The sparks did not move in the frame that placed them. One frame later they have gone 2.5
    // units along their emitter's direction.
    EXPECT_THAT(particle(19).position, Near(7.5f, 2.5f, 0));
}

TEST_F(DoPlacementParticleTest, ReachesALaterTechniqueInTheFirstFrame)
{
    play(inSystem(
        section("technique", volley("rocket", 1, "position 1 2 3") + place("OnEmission", "number_of_particles 4")) +
        section("technique", volley("sparks", 0))));
    // The sparks' technique is updated after the rocket's, so one frame is enough for the placed
    // particles to appear.
    update(0.25f);
    ASSERT_THAT(particles(1), SizeIs(4));
    EXPECT_THAT(particles(1)[3]->position, Near(1, 2, 3));
}

TEST_F(DoPlacementParticleTest, ChainReactionsEndAtTheQuota)
{
    const struct
    {
        std::string observer, sparkLife;
        std::size_t left;
    } cases[] = {{"OnEmission", "100", 30}, {"OnEmission", "0.01", 0}, {"OnExpire", "0.01", 0}};
    // Sparks that place sparks would go on for ever without the quota. The second number is the
    // largest 32-bit unsigned value, so a loop over it must stop when no particle is left. Sparks
    // that live for 0.01 seconds are gone within the frames of 0.1, which leaves 0; the long-lived
    // ones fill the quota of 30.
    for (const auto& [observer, sparkLife, left] : cases)
        for (const std::string number : {"1", "4294967295"})
        {
            playTechnique("visual_particle_quota 30\n" + volley("sparks", 1, "time_to_live " + sparkLife) +
                          place(observer, "number_of_particles " + number));
            update(0.1f, 3);
            EXPECT_THAT(particles(), SizeIs(left)) << observer << ' ' << sparkLife << ' ' << number;
            manager().destroyParticleSystemTemplate("Test");
        }
}

TEST_F(DoPlacementParticleTest, EachFlagPassesOnItsOwnAttributeAlone)
{
    using Test = bool (*)(const VisualParticle&);
    // Each test must be false for a particle that did not inherit the attribute, so the values
    // differ from what the trail gives by itself. Position uses z and direction uses y, because
    // the rocket flies along x.
    const std::pair<std::string, Test> flags[] = {
        {"position", [](const VisualParticle& p) { return p.position.z == 7 && p.originalPosition.z == 7; }},
        {"direction", [](const VisualParticle& p)
         { return p.direction.y == 8 && p.originalDirection.y == 8 && p.calculateVelocity() == 4; }},
        {"orientation", [](const VisualParticle& p) { return p.orientation.x == 1 && p.originalOrientation.y == 1; }},
        {"time_to_live", [](const VisualParticle& p)
         { return p.timeToLive == 3 && p.totalTimeToLive == 4 && p.timeFraction == 0.25f; }},
        {"mass", [](const VisualParticle& p) { return p.mass == 9; }},
        {"texture_coord",
         [](const VisualParticle& p)
         {
             return p.textureCoordinateIndex == 5 && !p.textureAnimationDirectionUp &&
                    p.textureAnimationTimeStep == 2 && p.textureAnimationTimeStepCount == 1;
         }},
        {"colour", [](const VisualParticle& p) { return p.colour.r == 0.5f && p.originalColour.g == 0.25f; }},
        {"width", [](const VisualParticle& p) { return p.ownDimensions && p.width == 11 && p.originalWidth == 11; }},
        {"height", [](const VisualParticle& p) { return p.ownDimensions && p.height == 12 && p.originalHeight == 12; }},
        {"depth", [](const VisualParticle& p) { return p.ownDimensions && p.depth == 13 && p.originalDepth == 13; }},
    };

    VisualParticle base;
    base.position.z = 7;
    // The original direction is left unset here on purpose of the test: the placed particle has to
    // take its 8 from the current direction.
    base.direction.y = 8;
    base.originalVelocity = 2;
    // The velocity scales with the change in length, so a direction of length 8 against this 4
    // doubles the original velocity of 2 and gives the 4 tested above.
    base.originalScaledDirectionLength = 4;
    base.orientation = {0, 1, 0, 0};
    base.originalOrientation = {0, 0, 1, 0};
    base.timeToLive = 3;
    base.totalTimeToLive = 4;
    base.timeFraction = 0.25f;
    base.mass = 9;
    base.textureCoordinateIndex = 5;
    base.textureAnimationDirectionUp = false;
    base.textureAnimationTimeStep = 2;
    base.textureAnimationTimeStepCount = 1;
    base.colour.r = 0.5f;
    base.originalColour.g = 0.25f;
    base.setOwnDimensions(11, 12, 13);

    for (const auto& chosen : flags)
    {
        // Position is inherited by default, so it is switched off first. When position is the
        // chosen flag, the later line switches it on again.
        playTrail("inherit_position false\ninherit_" + chosen.first + " true");
        // The trail places nothing in its first frame, so this direct call makes the first
        // particle of technique 1, with the prepared one as its source.
        handler()._handle(technique(), &base, 0);
        // Comparing each flag with each test also catches an attribute that is passed on along
        // with another.
        for (const auto& [flag, inherited] : flags)
            EXPECT_EQ(inherited(*particles(1).at(0)), flag == chosen.first) << flag << " with " << chosen.first;
    }
}

TEST_F(DoPlacementParticleTest, AnEmitterCanBePlacedAndTakesNoLookFromAVisualParticle)
{
    // The placed particle is itself an emitter, which has a position but no colour, orientation or
    // width. The handler has to check the kind of particle before it copies those. The two visual
    // particles counted below come from the placed fountain.
    play(
        inSystem(section("technique",
                         volley("rocket", 1, "position 1 2 3") +
                             place("OnEmission", "inherit_colour true\ninherit_orientation true\ninherit_width true")) +
                 section("technique", volley("sparks", 0, "emits emitter_particle fountain") + volley("fountain", 2))));
    update(0.1f);
    ASSERT_THAT(particles(1), SizeIs(2));
    EXPECT_THAT(particles(1)[0]->position, Near(1, 2, 3));
}

TEST_F(DoPlacementParticleTest, LeavesOtherEmissionsAloneAndNeedsAnEnabledEmitter)
{
    playTrail();
    update(0.1f);
    ParticleEmitter* sparks = technique(1)->getEmitter("sparks");
    // The same emitter emits without an event here. The handler still listens to it, but must
    // leave this particle at the emitter's own place.
    technique(1)->forceEmission(sparks, 1);
    EXPECT_THAT(particles(1).at(0)->position, Near(1, 0, 0));
    EXPECT_THAT(particles(1).at(1)->position, Near(0, 0, 0));

    sparks->setEnabled(false);
    update(0.1f);
    EXPECT_THAT(particles(1), SizeIs(2));
    // A disabled emitter places nothing, yet it remains the one that was found.
    EXPECT_EQ(handler().getForceEmitter(), sparks);
}

TEST_F(DoPlacementParticleTest, SearchesAgainOnceItsEmitterHasGone)
{
    // Each ending takes the emitter out of the handler's reach in its own way. Renaming alone
    // keeps the pointer, so the last case lets go explicitly to force a new search.
    const std::function<void(ParticleTechnique*)> endings[] = {
        [](ParticleTechnique* holder) { holder->destroyEmitter(holder->getEmitter("sparks")); },
        [&](ParticleTechnique* holder) { system->destroyTechnique(holder); },
        [&](ParticleTechnique* holder)
        {
            ParticleEmitter* emitter = holder->getEmitter("sparks");
            holder->removeEmitter(emitter);
            emitter->setName("renamed");
            holder->addEmitter(emitter);
        },
        [&](ParticleTechnique* holder)
        {
            system->removeTechnique(holder);
            manager().createParticleSystem("other", scene)->addTechnique(holder);
        },
        [&](ParticleTechnique* holder)
        {
            holder->getEmitter("sparks")->setName("renamed");
            EXPECT_NE(handler().getForceEmitter(), nullptr);
            handler().removeAsListener();
        },
    };
    for (const auto& end : endings)
    {
        playTrail();
        update(0.1f);
        // Taken before the ending runs, because destroying or removing technique 1 shifts the
        // indices of those behind it.
        ParticleTechnique* spare = technique(2);
        ASSERT_EQ(handler().getForceEmitter(), technique(1)->getEmitter("sparks"));

        end(technique(1));
        EXPECT_EQ(handler().getForceEmitter(), nullptr);
        update(0.1f);
        ASSERT_THAT(particles(spare), SizeIs(1));
        // The search in the next frame finds the spare at once: this is the rocket's place in
        // frame 3, two steps of 1 unit from the origin.
        EXPECT_THAT(particles(spare)[0]->position, Near(2, 0, 0));
    }
}

TEST_F(DoPlacementParticleTest, FollowsANewNameAndEndsWithItsHandler)
{
    playTrail();
    update(0.1f);
    ParticleEmitter* smoke = technique(1)->getEmitter("smoke");
    // The new name has to drop the emitter found under the old one, so that the next placement
    // searches again.
    handler().setForceEmitterName("smoke");
    update(0.1f);
    EXPECT_EQ(particles(1).at(1)->parentEmitter, smoke);

    technique()->destroyAllObservers();
    // The handler went with its observer. Had it stayed registered as a listener, this emission
    // would call into a destroyed object.
    technique(1)->forceEmission(smoke, 1);
    EXPECT_THAT(particles(1).at(2)->position, Near(0, 0, 0));
}

TEST_F(DoPlacementParticleTest, SurvivesAListenerThatDestroysThingsDuringThePlacement)
{
    const std::function<void()> actions[] = {
        [&] { technique(0)->destroyAllObservers(); },
        [&] { technique(0)->_unprepare(); },
        [&] { technique(1)->destroyAllEmitters(); },
        [&] { system->destroyAllTechniques(); },
        [&] { system->stop(); },
    };
    for (const auto& action : actions)
    {
        playTrail("number_of_particles 3\ninherit_colour true");
        ParticleProbe listener(technique(1));
        listener.onEmitted = [&](Particle*)
        {
            // The action runs at the first of three sparks, from inside the handler's placement.
            // What the handler still wants to use, such as its own members, the emitter or the
            // source particle's colour, may be gone when the call returns.
            if (listener.emitted == 1)
                action();
        };
        update(0.1f, 2);
        // This shows that the listener was reached and the action ran; the rest of the test is
        // that both frames come to an end.
        EXPECT_GT(listener.emitted, 0);
    }
}

} // namespace
} // namespace Sparkfield::Testing
