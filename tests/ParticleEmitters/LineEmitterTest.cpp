/*
 * Pins the two ways in which a line emitter places particles: at random points between its ends
 * while the increments are equal, and in steps from its start, like a bolt, once they differ. The
 * fixture's random number is 0.5 unless a test draws others, so steps can be worked out by hand.
 * The later tests follow what happens when the line is done or its duration ends, which clears
 * particles of the whole technique, and they count the expiries through listeners.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

#include "ParticleEmitters/SparkfieldLineEmitter.h"
#include "SparkfieldMath.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{
    "emitter Line",
    {
        {"end 1 2 3\n min_increment 4\n max_increment 5\n max_deviation 6"},
        {"line_em_max_deviation 6\n line_em_max_increment 5\n line_em_min_increment 4\n line_em_end 1 2 3",
         "end 1 2 3\n min_increment 4\n max_increment 5\n max_deviation 6"},
        {"end 0 0 0\n min_increment 0\n max_increment 0\n max_deviation 0", ""},
    }};

class LineEmitterTest : public EmitterFixture, protected TechniqueListener, protected ParticleSystemListener
{
protected:
    // Every increment is then half way: 20 between the bolt's 10 and 30.
    LineEmitterTest() { draw({0.5f}); }

    void particleEmitted(ParticleTechnique*, Particle*) override {}
    void particleExpired(ParticleTechnique*, Particle*) override { ++expired; }
    void particleSystemEvent(ParticleSystem*, SparkfieldEvent& event) override
    {
        starts += event.eventType == EVENT_EMITTER_STARTED;
    }

    /// Where particles lie after that many steps of the bolt.
    static Points steps(std::initializer_list<float> counts, const Ogre::Vector3& start = {0, 0, 0})
    {
        Points points;
        // A step covers the root of 3 times the increment, 34.64 for 20. The third step, at
        // 103.92, is the first past the bolt's end at 100.
        for (const float count : counts)
            points.push_back(start + Ogre::Vector3(0, count * 20 * std::sqrt(3.0f), 0));
        return points;
    }

    const std::string bolt = "end 0 100 0\n min_increment 10\n max_increment 30\n";
    int expired = 0;
    int starts = 0;
};

TEST_F(LineEmitterTest, StepsOnceToItsEndAndTheLastFrameOvershoots)
{
    playEmitter("Line", bolt + "emission_rate 3");
    update(1, 5);
    // The end is looked at between frames. At three a frame the second frame begins at step 3 and
    // still emits all its particles, up to step 5.
    EXPECT_THAT(positions(), AreNear(steps({0, 1, 2, 3, 4, 5})));

    playTechnique(asEmitted("Line", bolt + "emission_rate 1"));
    update(1, 9);
    // At one a frame nothing follows step 3, and the six remaining frames stay without a particle.
    // The emitted line starts at (5, 6, 7).
    EXPECT_THAT(positions(), AreNear(steps({0, 1, 2, 3}, {5, 6, 7})));
}

TEST_F(LineEmitterTest, DrawsEachStepBetweenTheIncrementsThoughTheirRangeIsPastTheLargestFloat)
{
    // Both are held at the world's limit, and half way between them is no step at all.
    playEmitter("Line", "end 0 100 0\n min_increment -3e38\n max_increment 3e38\n emission_rate 3");
    update(1);
    EXPECT_THAT(positions(), AreNear(Points(3, {0, 0, 0})));
}

/// The bits of every coordinate, folded into one number (FNV-1a).
std::uint64_t digest(const Points& points)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const Ogre::Vector3& point : points)
    {
        // Taking the bits tells 0 from -0, which compare as equal.
        for (const float coordinate : {point.x, point.y, point.z})
            hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate)) * 0x100000001b3u;
    }
    return hash;
}

/// What a generator of a fixed seed gives, as numbers from 0 to 1.
std::vector<float> seeded(std::size_t count)
{
    // The standard lays down what this generator gives, so the numbers are the same with every
    // library. Shifting leaves 24 bits, which a float holds exactly, and the result stays below 1.
    std::mt19937 random(1);
    std::vector<float> numbers(count);
    for (float& number : numbers)
        number = static_cast<float>(random() >> 8) * 0x1p-24f;
    return numbers;
}

TEST_F(LineEmitterTest, StepsWhoseSumIsFiniteLieWhereTheyAlwaysHaveToTheBit)
{
    // Where a step drawn near the larger increment was rounded past it, the sum still counts as it is.
    draw(seeded(1000));
    // A frame of 1/60 second at this rate is 100 particles. The tenth step, at about 10349, is
    // past the end at 10000, so all points come from the first frame and none from the other
    // three.
    playEmitter("Line", "end 10000 0 0\n min_increment 597.5\n max_increment 597.501\n emission_rate 6000\n"
                        " duration 0.05");
    update(1.0f / 60, 4);
    const Points points = positions();
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(digest(points), 8417947776929779167u);
    EXPECT_EQ(points[10], Ogre::Vector3(0x1.43681ep+13f, 0, 0));
    EXPECT_EQ(points[99], Ogre::Vector3(0x1.90372ap+16f, 0, 0));
}

TEST_F(LineEmitterTest, StepsPastTheWorldsLimitAreHeldThereOnTheLine)
{
    draw(seeded(1000));
    // Forced, all 20 come at once; by its rate a frame of 0.1 second would bring 2.
    playEmitter("Line", "end 0 1e19 0\n min_increment 5e37\n max_increment 6e37\n emission_rate 20\n"
                        " force_emission true");
    update(0.1f);
    const Points points = positions();
    ASSERT_EQ(points.size(), 20u);
    // Up to the fourth the sum is finite, and from the fifth on it overflows; either way, all but the first are past
    // the limit.
    EXPECT_EQ(points[0], Ogre::Vector3::ZERO);
    EXPECT_THAT(Points(points.begin() + 1, points.end()), testing::Each(Ogre::Vector3(0, WORLD_LIMIT, 0)));
}

TEST_F(LineEmitterTest, HoldsPlacesPastTheWorldsLimitThere)
{
    // The reader holds the end at the largest float; the rest of the place keeps its bits.
    playEmitter("Line", "end 85.33 0.235 -1e39");
    // With equal increments the point is drawn: 0.5 of the way to the end in x and y.
    EXPECT_THAT(force(1), testing::ElementsAre(Ogre::Vector3(0.5f * 85.33f, 0.5f * 0.235f, -WORLD_LIMIT)));

    const char* const cases[] = {
        "end 85.33 0.235 -1e39",
        "end 3e38 3e38 3e38\n max_deviation 3e38",
        "end 3e38 -3e38 3e38\n min_increment 1e38\n max_increment 3e38\n max_deviation 3e38",
        "end 1e-38 0 0\n min_increment 1e15\n max_increment 3e38\n max_deviation 1e-45",
    };
    for (const char* settings : cases)
    {
        // Starting the numbers over makes each case independent of those before it.
        draw(seeded(1000));
        playEmitter("Line", settings + std::string("\n emission_rate 50"));
        // Covers a frame of no length and a tiny one between whole seconds.
        for (const float seconds : {0.0f, 1.0f, 1e-7f, 1.0f})
            update(seconds);
        const auto isHeld = [](const VisualParticle* each)
        { return isPlaceable(each->position) && isPlaceable(each->originalPosition); };
        EXPECT_THAT(particles(), testing::Not(testing::IsEmpty())) << settings;
        EXPECT_EQ(std::ranges::count_if(particles(), isHeld), std::ssize(particles())) << settings;
    }
}

TEST_F(LineEmitterTest, EverySetterTakesEffectAtOnce)
{
    auto& line = playEmitter<LineEmitter>("Line");
    // The emitter has been prepared already, so these values must count without another
    // preparation.
    line.setMaxIncrement(30);
    line.setMinIncrement(10);
    line.setEnd({0, 100, 0});
    EXPECT_THAT(force(2), AreNear(steps({0, 1})));

    line.setMaxIncrement(10);
    EXPECT_THAT(force(1), AreNear({{0, 50, 0}})) << "equal increments mean random points";
}

TEST_F(LineEmitterTest, ALineOfNoLengthEndsAfterOneStep)
{
    playEmitter("Line", "max_increment 5\n position 1 2 3\n emission_rate 1");
    update(1, 5);
    // The step has no direction to go in, so the second particle lies on the first. That ends the
    // line, and the remaining frames add nothing.
    EXPECT_THAT(positions(), AreNear({{1, 2, 3}, {1, 2, 3}}));
}

TEST_F(LineEmitterTest, DeviatesSidewaysButForTheFirstParticleAndThosePastTheEnd)
{
    // Drawn in turn: z, y and x of the sideways vector, the place, the deviation, the angle. The first begins later.
    draw({1, 1, 1, 0.5f, 0.5f, 0.25f, 1});
    playEmitter("Line", "end 0 100 0\n max_deviation 10");
    // The first particle of a line starts at the emitter itself. The second is at 0.25 of the
    // line, y = 25, and aside by 10 times the root of 3.
    EXPECT_THAT(force(2), AreNear({{0, 0, 0}, {17.3205f, 25, 0}}));
    // The original position is the place on the line, without the sideways part.
    EXPECT_THAT(particle(1).originalPosition, Near(0, 25, 0));

    draw({0, 1, 0.5f, 0.5f, 0.5f, 1});
    playEmitter("Line", bolt + "max_deviation 10");
    const Points points = force(4);
    EXPECT_THAT(points[2], Near(17.3205f, 69.282f, 0));
    // Step 3, at 103.92, is past the end at 100 and goes without deviation, although the same
    // numbers moved step 2 aside.
    EXPECT_THAT(points[3], Near(0, 103.923f, 0));
}

TEST_F(LineEmitterTest, StartsOverWhenItsDurationEndsAndListenersHearOfTheClearing)
{
    playEmitter("Line", bolt + "emission_rate 1\n duration 3\n repeat_delay 50");
    technique()->addTechniqueListener(this);
    system->addParticleSystemListener(this);
    // The two particles of the first run are cleared in the third frame, in which the line begins
    // again at its start. The repeat delay of 50 is not waited for, or nothing would be left after
    // the fourth.
    update(1, 4);
    EXPECT_THAT(positions(), AreNear(steps({0, 1})));
    EXPECT_EQ(expired, 2);
    EXPECT_EQ(starts, 1);
}

TEST_F(LineEmitterTest, ADisabledOneClearsItsTechniqueInEveryFrame)
{
    // The point emitter adds two particles a frame, and the disabled line takes them away although
    // they aren't its own: 3 * 2 = 6 expiries.
    playTechnique(section("Point", "emission_rate 2") + section("Line", bolt + "enabled false"));
    technique()->addTechniqueListener(this);
    update(1, 3);
    EXPECT_THAT(positions(), testing::IsEmpty());
    EXPECT_EQ(expired, 6);
}

// Adds up how often an observer is shown a particle flagged as expired. Zero means that the
// clearing passed the observers by.
struct ExpiryCounter : ParticleObserver
{
    bool _observe(ParticleTechnique*, Particle* particle, float) override
    {
        seen += particle->hasEventFlags(Particle::Expired);
        return false;
    }

    int seen = 0;
};

TEST_F(LineEmitterTest, AnEmittedOneClearsThePoolInTheMiddleOfItsWalkUnobservedAndEmitsNoMore)
{
    playTechnique(asEmitted("Line", bolt + "emission_rate 1\n duration 3") +
                  section("Point", "emits emitter_particle Child\n emission_rate 2\n force_emission true"));
    auto* observer = new ExpiryCounter;
    technique()->addObserver(observer);
    technique()->addTechniqueListener(this);
    update(1, 6);

    // One line comes from the first point emitter and two from the second. These three expire, and
    // with them two particles of each.
    EXPECT_EQ(expired, 3 + 6);
    EXPECT_EQ(observer->seen, 0);
    EXPECT_EQ(technique()->getNumberOfEmittedParticles(Particle::ParticleType::Emitter), 0u);
    EXPECT_THAT(positions(), testing::IsEmpty()) << "what it counted before the clearing is not emitted after it";
}

TEST_F(LineEmitterTest, AStopFadeLetsTheParticlesFinishTheirLives)
{
    playEmitter("Line", bolt + "emission_rate 1\n time_to_live 5");
    // Two particles are out when the fade begins. No third follows, and the system stops by itself
    // once both have lived their 5 seconds.
    update(1, 2);
    system->stopFade();
    update(1, 2);
    EXPECT_THAT(positions(), AreNear(steps({0, 1})));

    update(1, 5);
    EXPECT_EQ(system->getState(), ParticleSystem::STATE_STOPPED);
}

} // namespace

} // namespace Sparkfield::Testing
