/*
 * Plays small scripted systems and checks what emitters, affectors and observers do to their
 * particles, and what a copy of such a component holds. A test builds the script text, starts the
 * system, advances it by chosen frame times and then reads the particles or a tally. The tallies
 * of emitted particles and handler calls are emptied after every reading, so each number stands
 * for one frame. Several tests restart the system or change a component between frames, so the
 * order of their steps is part of what they check.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include "ParticleEmitters/SparkfieldPointEmitter.h"
#include "ParticleObservers/SparkfieldOnExpireObserver.h"

#include <set>
#include <type_traits>

namespace Sparkfield::Testing
{
namespace
{

using testing::ElementsAre;

class EmitterTest : public EffectTest
{
protected:
    /// How many particles each of some frames emits.
    std::vector<int> counts(const std::string& lines, float frameTime, std::size_t frames)
    {
        // The quota lies above the largest count expected below, 65535, so that it does not cut
        // the numbers short.
        playTechnique("visual_particle_quota 70000\n" + gun(lines));
        return counts(frameTime, frames);
    }

    // Goes on with the technique that is already playing, so a test can change a setting or
    // restart the system between two series.
    std::vector<int> counts(float frameTime, std::size_t frames)
    {
        ParticleProbe probe(technique());
        std::vector<int> result(frames);
        for (int& count : result)
        {
            update(frameTime);
            // Taking the tally and setting it to 0 keeps the particles of one frame out of the
            // next count.
            count = std::exchange(probe.emitted, 0);
        }
        return result;
    }

    ParticleEmitter& emitter() { return *technique()->getEmitter(0); }
};

TEST_F(EmitterTest, CountsParticlesFrameByFrame)
{
    // The rate is negative in the first frame, which must emit nothing and leave no debt: the next
    // two frames give 4 × 0.5 = 2 each.
    const std::string dip = section("emission_rate dyn_curved_linear", "control_point 0.5 -100\ncontrol_point 1 4");
    // Frames last 0.5 s. Rate 5 makes 2.5 a frame, and the carried half gives 2, 3, 2, 3. A forced
    // burst of 10.7 drops its fraction and comes once, even with a repeat delay. Duration 1 and
    // delay 2 are two frames on and four off. A disabled emitter with a delay of 1 begins after
    // two frames. 131072 would give 65536, which is held at 65535.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"emission_rate 5", {2, 3, 2, 3}},
        {"emission_rate 10.7\nforce_emission true", {10, 0, 0}},
        {"emission_rate 2\nduration 1\nrepeat_delay 2", {1, 1, 0, 0, 0, 0, 1, 1, 0}},
        {"emission_rate 2\nduration 0", {1, 0, 0}},
        {"emission_rate 7\nduration 0.1\nforce_emission true", {7, 0}},
        {"emission_rate 3\nforce_emission true\nduration 0.5\nrepeat_delay 0.5", {3, 0, 0, 0}},
        {"emission_rate 2\nenabled false\nrepeat_delay 1", {0, 0, 1, 1}},
        {dip, {0, 2, 2}},
        {"emission_rate 131072", {65535}},
    };
    for (const auto& [lines, expected] : cases)
        EXPECT_EQ(counts(lines, 0.5f, expected.size()), expected) << lines;
}

TEST_F(EmitterTest, ABurstLeavesNoDebtAndIsRearmedByAStart)
{
    counts("emission_rate 4\nforce_emission true", 0.5f, 2);
    // The burst is spent by now, and a start without a stop before it must make it available
    // again.
    system->start();
    EXPECT_THAT(counts(0.5f, 2), ElementsAre(4, 0));
    // Back to a steady rate, the frames give 4 × 0.5 = 2 each. Nothing is made up for from the
    // time of the burst.
    emitter().setForceEmission(false);
    EXPECT_THAT(counts(0.5f, 2), ElementsAre(2, 2));
}

TEST_F(EmitterTest, TheRateFallsOffWithTheCameraDistance)
{
    playTechnique(gun("emission_rate 8"));
    emitter().setEmissionRateCameraDependency(manager().createCameraDependency());
    technique()->setCameraSquareDistance(4000);
    EXPECT_THAT(counts(1, 1), ElementsAre(2));
    EXPECT_NE(emitter().getEmissionRateCameraDependency(), manager().createCameraDependency());

    // Setting the dependency the emitter already holds must not destroy it on the way: the count
    // stays at 2, not the full 8.
    emitter().setEmissionRateCameraDependency(emitter().getEmissionRateCameraDependency());
    EXPECT_THAT(counts(1, 1), ElementsAre(2));
}

TEST_F(EmitterTest, StartsParticlesInTheFrameOfAMovedTurnedAndScaledSystem)
{
    define(inSystem(
        "scale 2 3 4\n" +
        section("technique", "position 0 1 0\n" + burst(1, "position 1 0 0\nvelocity 5\nmass 7\ntime_to_live 9"))));
    create("Test");
    // The node is moved and turned after the last frame and before the start, so the particle must
    // be placed by the current transform, not by one from an earlier update.
    node->setPosition(10, 0, 0);
    node->yaw(Ogre::Degree(90));
    system->start();
    // A frame of no length emits the burst but moves nothing, so the values below are those the
    // particle was born with.
    update(0);

    // Technique and emitter add up to (1, 1, 0), the scale makes it (2, 3, 0), the turn by 90
    // degrees takes x to -z, giving (0, 3, -2), and the node adds 10 to x.
    EXPECT_THAT(particle().position, Near(10, 3, -2));
    EXPECT_THAT(particle().direction, Near(0, 0, -5));
    EXPECT_THAT(particle().originalDirection, Near(0, 0, -1));
    // The default size of 50 is scaled by 2, 3 and 4, whereas the velocity stays at 5.
    EXPECT_THAT(Ogre::Vector3(particle().width, particle().height, particle().depth), Near(100, 150, 200));
    EXPECT_FLOAT_EQ(particle().calculateVelocity(), 5);
    EXPECT_EQ(particle().mass, 7);
    EXPECT_EQ(particle().totalTimeToLive, 9);
}

TEST_F(EmitterTest, AFixedAngleIsABoundAndAnyOtherKindIsExact)
{
    // Returns the smallest and largest angle among 200 particles, packed into a vector so that one
    // Near can compare both.
    const auto spread = [this](const std::string& angle)
    {
        playTechnique(burst(200, angle));
        update(0);
        std::set<float> degrees;
        for (const VisualParticle* each : particles())
            degrees.insert(each->direction.angleBetween(Ogre::Vector3::UNIT_X).valueDegrees());
        return Ogre::Vector3(*degrees.begin(), *degrees.rbegin(), 0);
    };
    // A plain 30 spreads the directions between 0 and 30 degrees, hence the wide tolerance for a
    // random sample. A random attribute from 30 to 30 puts them all at 30.
    EXPECT_THAT(spread("angle 30"), Near(0, 30, 0, 1));
    EXPECT_THAT(spread(section("angle dyn_random", "min 30\nmax 30")), Near(30, 30, 0, 0.01f));
}

TEST_F(EmitterTest, RangesIncludeBothEnds)
{
    playTechnique(burst(200));
    emitter().setParticleTextureCoordsRangeStart(2);
    emitter().setParticleTextureCoordsRangeEnd(5);
    emitter().setParticleColourRangeEnd(Ogre::ColourValue(1, 0.5f, 0));
    update(0);

    std::set<int> indices;
    // The alpha has to start at 0, because a default ColourValue has alpha 1 and would raise the
    // mean.
    Ogre::ColourValue mean(0, 0, 0, 0);
    for (const VisualParticle* each : particles())
    {
        indices.insert(each->textureCoordinateIndex);
        mean += each->originalColour / 200;
    }
    EXPECT_THAT(indices, ElementsAre(2, 3, 4, 5));
    // Halfway between black and the end colour. The tolerance allows for the scatter of 200 random
    // draws.
    EXPECT_THAT(mean, Near(Ogre::ColourValue(0.5f, 0.25f, 0, 1), 0.06f));
}

TEST_F(EmitterTest, GivesOrientationsThatTurningKeepsFinite)
{
    // A single orientation of length 2 is kept, while the same length in a range comes out as a
    // unit quaternion. In float, squaring 3e38 overflows and squaring 1e-30 gives 0, so a length
    // taken from plain squares would be infinite or zero. A zero range has no direction at all and
    // becomes the identity.
    const struct
    {
        std::string settings;
        Ogre::Quaternion expected;
    } cases[] = {
        {"orientation 2 0 0 0", {2, 0, 0, 0}}, // Within the limit, as it is.
        {"orientation -0.5 3 -1 3e38", {0, 0, 0, 1}},
        {"start_orientation_range 0 2 0 0\n end_orientation_range 0 2 0 0", {0, 1, 0, 0}},
        {"start_orientation_range 0 3e38 0 0\n end_orientation_range 0 3e38 0 0", {0, 1, 0, 0}},
        {"start_orientation_range 1e-30 0 0 0\n end_orientation_range 1e-30 0 0 0", {1, 0, 0, 0}},
        {"start_orientation_range 0 0 0 0\n end_orientation_range 0 0 0 0", {1, 0, 0, 0}},
    };
    for (const auto& [settings, expected] : cases)
    {
        playTechnique(burst(1, settings));
        update(0);
        EXPECT_THAT(particle().orientation, Near(expected)) << settings;
    }

    // The setter must not let the NaN through: reading it back gives the identity.
    emitter().setParticleOrientation(Ogre::Quaternion(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0));
    EXPECT_EQ(emitter().getParticleOrientation(), Ogre::Quaternion::IDENTITY);
}

TEST_F(EmitterTest, AReusedParticleKeepsNothingOfItsOldSize)
{
    // With a quota of 1, the next life has to use the same particle again.
    playTechnique("visual_particle_quota 1\n" + burst(1, "particle_width 4"));
    const auto nextLife = [this]
    {
        // Marks the old life with a size that no setting gives, so any 9 found afterwards was left
        // over.
        particle().setOwnDimensions(9, 9, 9);
        system->stop();
        system->start();
        update(0);
        return Ogre::Vector3(particle().width, particle().height, particle().depth);
    };
    // The first life must have begun before nextLife can mark its particle.
    update(0);
    EXPECT_THAT(nextLife(), Near(4, 1, 1));

    // With no size attribute in use, the particle returns to the default 50 and no longer counts
    // as having its own size.
    emitter().setDynParticleWidthSet(false);
    EXPECT_THAT(nextLife(), Near(50, 50, 50));
    EXPECT_FALSE(particle().ownDimensions);
}

TEST_F(EmitterTest, ANullSizeForAllDimensionsSizesNothingAndIsNotWritten)
{
    // Width, height, depth, and 1 for own dimensions.
    const auto size = [this]
    {
        update(0);
        const VisualParticle& made = particle();
        return Ogre::Vector4(made.width, made.height, made.depth, made.ownDimensions);
    };
    // A host can leave the switch on and take the attribute away.
    for (const std::string others : {"", "particle_width 4"})
    {
        ParticleSystem* made = define(inTechnique(burst(1, "all_particle_dimensions 5\n" + others)));
        // Changes the template itself, so both the written script and the system created from it
        // start from a switch without an attribute.
        made->getTechnique(0)->getEmitter(0)->setDynParticleAllDimensions(nullptr);
        const std::string text = manager().writeScript(made);
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("all_particle_dimensions"))) << others;

        create("Test")->start();
        const Ogre::Vector4 fromTemplate = size();
        play(text);
        const Ogre::Vector4 readBack = size();
        // Without a size of its own, the particle may carry different width, height and depth
        // values on the two ways, so the read-back one is judged by its flag. With a width given,
        // all four values must agree.
        if (others.empty())
        {
            // Drawn at the renderer's size either way.
            EXPECT_EQ(fromTemplate, Ogre::Vector4(1, 1, 1, 0));
            EXPECT_EQ(readBack.w, 0);
        }
        else
            EXPECT_EQ(readBack, fromTemplate);
    }
}

TEST_F(EmitterTest, WorksWithoutAttributesAndWithoutATechnique)
{
    // No technique takes this emitter over, so the test has to delete it.
    const std::unique_ptr<ParticleEmitter> alone(manager().createEmitter("Point"));
    alone->setDynAngle(nullptr);
    alone->setDynVelocity(nullptr);
    alone->setDynTotalTimeToLive(nullptr);
    alone->setDynDuration(nullptr);
    alone->position = {1, 2, 3};

    // The values expected below are the fallbacks for the attributes taken away: direction (0, 1,
    // 0) and a life of 10.
    VisualParticle made;
    alone->_initParticleForEmission(&made);
    // A 0 leaves that side as it was, so the width stays 50. The radius of 30 is half the new
    // height of 60.
    made.setOwnDimensions(0, 60, 0);
    EXPECT_THAT(made.position, Near(1, 2, 3));
    EXPECT_THAT(made.direction, Near(0, 1, 0));
    EXPECT_EQ(made.timeToLive, 10);
    EXPECT_EQ(made.width, 50);
    EXPECT_EQ(made.radius, 30);
    EXPECT_EQ(alone->_calculateRequestedParticles(1), 0);
}

TEST_F(EmitterTest, ParticlesFollowASwitchedOffEmitterOnceForEachMove)
{
    // Duration 0 switches the emitter off after its burst, while keep_local still ties the
    // particle to it.
    playTechnique(burst(1, "keep_local true\nvelocity 0\nduration 0"));
    update(0.1f, 2);
    emitter().position.x = 5;
    // The move of 5 must be passed on once. If it were added again in each of the three frames,
    // the particle would end at 15.
    update(0.1f, 3);
    EXPECT_THAT(particle().position, Near(5, 0, 0));
}

TEST_F(EmitterTest, ParticlesDoNotFollowTheNextLifeOfTheirEmitter)
{
    // With a quota of 1, the emitted emitter is reused for its next life. Its own particle lives
    // for 100, so it is still there when that happens.
    playTechnique("emitted_emitter_quota 1\n" +
                  gun("emits emitter_particle e\nemission_rate 4\ntime_to_live 1\nvelocity 4") +
                  burst(1, "keep_local true\nvelocity 0\ntime_to_live 100", "e"));
    // Six frames make 1.5 s, longer than the emitter's life of 1. The particle was carried along
    // until then and now has to stay where it was left.
    update(0.25f, 6);
    const Ogre::Vector3 leftAt = particle().position;
    EXPECT_GT(leftAt.x, 0);

    update(0.25f, 3);
    EXPECT_EQ(particles().size(), 2u);
    EXPECT_THAT(particle().position, Near(leftAt));
}

using AffectorTest = EffectTest;

TEST_F(AffectorTest, LeavesTheParticlesOfAnExcludedEmitterAloneWhileThatExists)
{
    playTechnique(burst(1, "", "spared") + burst(1, "", "other"));
    auto* affector = new ActionAffector([](Particle* each) { each->mass += 1; });
    affector->addEmitterToExclude("spared");
    technique()->addAffector(affector);
    update(0.1f);
    // The exclusion goes by the emitter. Once that is gone, the spared particle has no parent and
    // is affected too: from mass 1 to 2, while the other one reaches 3 after both frames.
    technique()->destroyEmitter(technique()->getEmitter("spared"));
    update(0.1f);

    EXPECT_EQ(particle(0).parentEmitter, nullptr);
    EXPECT_EQ(particle(0).mass, 2);
    EXPECT_EQ(particle(1).mass, 3);
}

TEST_F(AffectorTest, AStartRestoresTheFirstEnabledState)
{
    playTechnique(section("affector LinearForce", "enabled false") + section("affector LinearForce", ""));
    // Both affectors are switched against their scripts after the system began to play, so the
    // start has to bring back the scripted state instead of the latest one.
    technique()->getAffector(0)->setEnabled(true);
    technique()->getAffector(1)->setEnabled(false);
    system->start();
    EXPECT_FALSE(technique()->getAffector(0)->isEnabled());
    EXPECT_TRUE(technique()->getAffector(1)->isEnabled());
}

TEST_F(AffectorTest, AParticleWithoutALifeHasLivedAllOfIt)
{
    playTechnique(burst(1, "time_to_live 0"));
    update(0);
    // Time lived over total life would be 0 / 0 here, so the fraction needs a fixed answer.
    EXPECT_EQ(particle().timeFraction, 1);
}

// Two particles are alive in every test, so an observer that fires for all of them adds 2 calls in
// a frame.
class ObserverTest : public EffectTest
{
protected:
    struct Counter : ParticleEventHandler
    {
        void _handle(ParticleTechnique*, Particle*, float) override { ++calls; }
        int calls = 0;
    };

    ObserverTest()
    {
        playTechnique(burst(2));
        technique()->addObserver(observer);
        // The handler is a member of the fixture, and the observer is given its address, not a
        // copy.
        observer->addEventHandler(&counter);
    }

    int callsIn(float frameTime)
    {
        update(frameTime);
        return std::exchange(counter.calls, 0);
    }

    Counter counter;
    // Created by its initializer, so it exists before the constructor body hands it to the
    // technique.
    ActionObserver* observer = new ActionObserver();
};

TEST_F(ObserverTest, AnIntervalCarriesItsOvershoot)
{
    observer->setObserverInterval(0.05f);
    // Counting down by 0.02 a frame from 0, the observer fires at -0.02 and goes on from 0.03,
    // then 0.01, then fires at -0.01. Starting again from a full 0.05 would delay the second event
    // to the fourth frame. The braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::vector{callsIn(0.02f), callsIn(0.02f), callsIn(0.02f), callsIn(0.02f)}), ElementsAre(2, 0, 2, 0));
}

TEST_F(ObserverTest, UntilEventEndsAfterOneParticleUntilTheNextStart)
{
    // One of the two particles is enough to end the observing, hence 1 call and not 2.
    observer->setObserveUntilEvent(true);
    EXPECT_EQ(callsIn(0.1f), 1);
    EXPECT_EQ(callsIn(0.1f), 0);
    system->start();
    EXPECT_EQ(callsIn(0.1f), 1);

    system->start();
    // The particles are visual ones, so even a fresh start brings no event.
    observer->setParticleTypeToObserve(Particle::ParticleType::Emitter);
    EXPECT_EQ(callsIn(0.1f), 0);
}

TEST_F(ObserverTest, HoldsAHandlerOnceAndLeavesThoseOfOthersAlone)
{
    // The handler was added by the fixture already: a second time must not make it fire twice, and
    // a null must not take a place.
    observer->addEventHandler(&counter);
    observer->addEventHandler(nullptr);
    ActionObserver other;
    // The other observer does not hold this handler, so it must not cut the handler's link to its
    // real parent. Index 3 is out of range and has to be ignored.
    other.removeEventHandler(&counter);
    other.destroyEventHandler(std::size_t(3));

    EXPECT_EQ(observer->getNumEventHandlers(), 1u);
    EXPECT_EQ(counter.getParentObserver(), observer);
    EXPECT_EQ(observer->getEventHandler(1), nullptr);
    EXPECT_EQ(ActionObserver(*observer).getEventHandler(0), &counter) << "a handler without a type is shared";
}

using CopyTest = EffectTest;

TEST_F(CopyTest, HoldsItsOwnOfWhatTheSourceOwnsAndNoLinkOfIt)
{
    // A system can be assigned from another one but not constructed as its copy, and the other
    // four cannot be copy-constructed either.
    static_assert(!std::is_copy_constructible_v<ParticlePool> && !std::is_copy_constructible_v<ParticleTechnique> &&
                  !std::is_copy_constructible_v<ParticleRenderer> && !std::is_copy_constructible_v<Extern> &&
                  !std::is_copy_constructible_v<ParticleSystem> && std::is_copy_assignable_v<ParticleSystem>);

    ParticleBehaviour* pattern = manager().createBehaviour("Slave");
    auto particle = std::make_unique<VisualParticle>();
    particle->copyBehaviours({pattern});
    // Destroying the pattern straight away shows that the particle made behaviours of its own from
    // it.
    manager().destroyBehaviour(pattern);
    // A link belongs to one particle: it must end with the source and not pass to the copy, whose
    // own link stays valid.
    const Link<Particle> toSource(particle.get());
    VisualParticle particleCopy = *particle;
    const Link<Particle> toCopy(&particleCopy);

    std::unique_ptr<ParticleEmitter> emitter(manager().createEmitter("Point"));
    emitter->setDynEmissionRate(new DynamicAttributeRandom());
    emitter->setEmissionRateCameraDependency(100, true);
    // The cast to the concrete type copies the whole emitter, not just its base part. The observer
    // below is handled in the same way.
    const auto emitterCopy = static_cast<const PointEmitter&>(*emitter);

    std::unique_ptr<ParticleObserver> observer(manager().createObserver("OnExpire"));
    observer->createEventHandler("DoExpire");
    const auto observerCopy = static_cast<const OnExpireObserver&>(*observer);

    EXPECT_NE(particleCopy.getBehaviour("Slave"), particle->getBehaviour("Slave"));
    EXPECT_NE(emitterCopy.getDynEmissionRate(), emitter->getDynEmissionRate());
    EXPECT_NE(emitterCopy.getEmissionRateCameraDependency(), emitter->getEmissionRateCameraDependency());
    EXPECT_NE(observerCopy.getEventHandler(0), observer->getEventHandler(0));
    EXPECT_EQ(observerCopy.getEventHandler(0)->getParentObserver(), &observerCopy);

    // With the sources gone, the reads below work on what the copies own. Anything still shared
    // would be dead by now.
    particle.reset();
    emitter.reset();
    observer.reset();
    EXPECT_EQ(toSource.get(), nullptr);
    EXPECT_EQ(toCopy.get(), &particleCopy);
    EXPECT_EQ(particleCopy.getBehaviour("Slave")->getBehaviourType(), "Slave");
    EXPECT_EQ(emitterCopy.getDynEmissionRate()->getType(), DynamicAttribute::DynamicAttributeType::Random);
    EXPECT_TRUE(emitterCopy.getEmissionRateCameraDependency()->isIncrease());
    EXPECT_EQ(observerCopy.getEventHandler(0)->getEventHandlerType(), "DoExpire");
}

} // namespace
} // namespace Sparkfield::Testing
