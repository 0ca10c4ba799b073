/*
 * Plays effects twice from the same random seed, once with particles handled in blocks where the
 * technique chooses so and once strictly one by one, and expects exactly the same numbers from
 * both. An affector that counts blocks shows which way was taken. Some tests demand blocks, others
 * demand that none are used, as with two sources of random numbers or a subclass that overrides
 * the work on one particle. The last tests cover notices to renderers, changes made by listeners
 * during a walk, and emitters excluded by name.
 */
#include "Script/ScriptFixture.h"
#include "support/Fixture.h"
#include "support/Probes.h"

#include "ParticleAffectors/SparkfieldJetAffector.h"
#include "ParticleAffectors/SparkfieldLinearForceAffector.h"
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

namespace Sparkfield::Testing
{

namespace
{

constexpr float FRAME = 1.0f / 60;

/// Changes nothing, and counts the blocks that reach it.
struct BlockCounter : ParticleAffector
{
    void _affect(ParticleTechnique*, Particle*, float) override {}

    // The lambda captures nothing and gets its affector as self, so the cast holds only when the
    // pass is called with the affector that gave it. Counting touches no particle and draws no
    // random number, so this affector gives no reason to leave blocks.
    BlockPass _getBlockPass() const override
    {
        return {Purity::Pure, [](ParticleAffector& self, ParticleTechnique*, ParticleBlock, float)
                { ++static_cast<BlockCounter&>(self).blocks; }};
    }

    int blocks = 0;
};

/// Lets the walk go in blocks, and counts the notices of particles resized and turned.
template <class Base>
struct NoticeCounter : Base
{
    bool _watchesParticles() const override { return false; }
    void _notifyParticleResized() override { ++resized; }
    void _notifyParticleZRotated() override { ++turned; }

    int resized = 0;
    int turned = 0;
};

std::string random(const std::string& keyword, int min, int max)
{
    return section(keyword + " dyn_random", "min " + std::to_string(min) + "\nmax " + std::to_string(max));
}

std::string spray(const std::string& name, const std::string& lines = "")
{
    return section("emitter Point " + name,
                   "emission_rate 150\nangle 90\n" + random("velocity", 20, 60) + random("time_to_live", 0, 2) + lines);
}

std::string affector(const std::string& type, const std::string& lines = "")
{
    return section("affector " + type, lines);
}

const std::string FALL = affector("LinearForce Fall", "force_vector 0 -80 0");
const std::string FLOOR = affector("PlaneCollider", "normal 0 1 0\nposition 0 -5 0");
const std::string JITTER = affector("Randomiser", "max_deviation_x 5");

class BlockWalkTest : public EffectTest
{
protected:
    enum class Walk
    {
        AsChosen,
        OneByOne
    };

    /// Plays two sprays and the given components on a node that moves and turns. Gives every number of the outcome.
    std::vector<float> run(const std::string& components, Walk walk, const std::function<void()>& setUp = {})
    {
        // Both runs must start at the same point of the random sequence, or velocities and
        // lifetimes would differ before the walks could be compared.
        engine.seed(1);
        const std::string name = "Run" + std::to_string(++mRuns);
        play(section("system " + name,
                     "keep_local true\n" + section("technique", section("renderer Billboard") + spray("A") +
                                                                    spray("B", "keep_local true") + components)));
        // Runs once the script's components exist but before the counter is added, so
        // getAffector(0) in a setUp still finds the first affector of the script.
        if (setUp)
            setUp();
        counter = new BlockCounter;
        technique()->addAffector(counter);
        if (walk == Walk::OneByOne)
            technique()->addObserver(new ActionObserver);

        // 90 frames of 1/60 second make 1.5 seconds, in which two sprays at 150 a second emit
        // about 450 particles. Lifetimes reach from 0 to 2 seconds, so some expire while others
        // outlast the run.
        for (int frame = 0; frame < 90; ++frame)
        {
            node->translate(1, 0, 0);
            if (turning)
                node->yaw(Ogre::Degree(1));
            update(FRAME);
            // True in frames 20, 50 and 80, so that further updates follow each sort.
            if (frame % 30 == 20)
                technique()->_sortVisualParticles(camera);
        }
        return outcome();
    }

    void expectSameBothWays(const std::string& components, bool inBlocks, const std::function<void()>& setUp = {})
    {
        SCOPED_TRACE(components);
        const std::vector<float> oneByOne = run(components, Walk::OneByOne, setUp);
        // Guards the comparison: with fewer particles, the run in blocks might never need more
        // than one or two of them.
        EXPECT_GT(particles().size(), 2 * BlockPass::MAX_PARTICLES);
        EXPECT_EQ(counter->blocks, 0);

        // Compares without a tolerance, so a block pass must round just as the single steps do. A
        // different number or order of particles fails too.
        EXPECT_EQ(run(components, Walk::AsChosen, setUp), oneByOne);
        EXPECT_EQ(counter->blocks > 0, inBlocks);
    }

    // Points to the counter of the latest run. Each run replaces it, so its count must be read
    // before the next run starts.
    BlockCounter* counter = nullptr;
    /// Whether the node turns, which the system's particles follow.
    bool turning = true;

private:
    std::vector<float> outcome()
    {
        // Takes the next random number first. If one walk drew even one number more or fewer than
        // the other, this value gives it away, though all particles may look alike.
        std::vector<float> numbers{Ogre::Math::UnitRandom()};
        // Copies each value as a row of floats, for example 3 for a vector and 4 for a colour or
        // quaternion. This works only for types that hold nothing but floats.
        const auto add = [&](const auto&... values)
        { (numbers.insert(numbers.end(), values.ptr(), values.ptr() + sizeof(values) / sizeof(float)), ...); };

        add(technique()->getWorldBoundingBox().getMinimum(), technique()->getWorldBoundingBox().getMaximum());
        for (const VisualParticle* each : particles())
        {
            add(each->position, each->latestPosition, each->originalPosition, each->direction, each->colour,
                each->orientation);
            numbers.insert(numbers.end(), {each->timeToLive, each->timeFraction, each->width, each->height, each->depth,
                                           each->radius, each->zRotation, each->zRotationSpeed,
                                           float(each->textureCoordinateIndex), float(each->getEventFlags())});
        }
        return numbers;
    }

    int mRuns = 0;
};

} // namespace

TEST_F(BlockWalkTest, BlocksGiveTheSameStateAsSingleParticles)
{
    const std::string curve = section("xyz_scale dyn_curved_linear", "control_point 0 9\ncontrol_point 1 -9");
    // The last entry has a disabled observer and still goes in blocks, while the same observer
    // enabled forbids them in a later test. Single sources of random numbers, such as the
    // Randomiser or a Jet with random acceleration, are allowed here as well.
    for (const std::string& components : {
             FALL + affector("Colour", "time_colour 0 1 0 0 1\ntime_colour 0.4 0 1 0 1\ntime_colour 1 0 0 1 0") +
                 affector("Scale", curve) + "max_velocity 50",
             affector("Vortex", "rotation_axis 0 1 0") + FALL + FLOOR + affector("TextureRotator"),
             affector("SineForce", "force_vector 9 0 0") + affector("Gravity", "gravity 500") + affector("Jet") +
                 affector("SphereCollider", "radius 20\ninner_collision true"),
             affector("ScaleVelocity") + affector("Scale2", "time_scale 0 1\ntime_scale 1 3") +
                 affector("BoxCollider", "position 0 70 0"),
             affector("FlockCentering") + affector("ParticleFollower") + affector("Line", "end 0 50 0\ndrift 0.5"),
             affector("PathFollower", "path_follower_point 0 0 0\npath_follower_point 9 9 0") + affector("ForceField") +
                 affector("GeometryRotator") + affector("TextureAnimator", "end_texture_coords_range 7") + JITTER,
             affector("Colour", "time_colour 0 1 1 1 1\ntime_colour 1 0 0 0 0\ncolour_operation multiply") +
                 affector("Scale", "xyz_scale 10") +
                 affector("TextureRotator", "use_own_rotation true\n" + random("rotation_speed", -9, 9)),
             affector("Scale", "xyz_scale 3\naffect_specialisation special_ttl_decrease") +
                 affector("Scale", "x_scale -40\ny_scale 2") + affector("TextureRotator", "rotation_speed -20"),
             affector("LinearForce", "force_vector 9 0 0\nexclude_emitter A") +
                 affector("Jet", random("acceleration", 0, 2) + "exclude_emitter B"),
             FALL + spray("Thrower", "emits affector_particle Fall"),
             FALL + section("observer OnExpire", "enabled false"),
         })
        expectSameBothWays(components, true);
}

TEST_F(BlockWalkTest, AStraightWalkGivesTheSameStateToo)
{
    // Without a turn or a limit to the velocity, blocks move their particles in fewer steps.
    turning = false;
    for (const std::string& components : {
             FALL + affector("Colour", "time_colour 0 1 0 0 1\ntime_colour 1 0 0 1 0"),
             affector("LinearForce", "force_vector 9 0 0\nforce_application average"),
             affector("LinearForce", "force_vector 0 9 0\naffect_specialisation ttl_increase") +
                 affector("LinearForce", "force_vector 9 0 0\naffect_specialisation ttl_decrease"),
         })
        expectSameBothWays(components, true);
}

TEST_F(BlockWalkTest, WhatCouldTellTheDifferenceGoesParticleByParticle)
{
    const std::string randomFrames = "texture_animation_type random\ntime_step 0\nend_texture_coords_range 7";
    // Fall goes in blocks in the tests above, so in the first four entries its partner is what
    // forbids them. The entries with two sources of random numbers fail on order: for particles p
    // and q, single steps draw first(p), second(p), first(q), second(q), but blocks would draw
    // first(p), first(q), second(p), second(q), and each particle would get other numbers.
    for (const std::string& components : {
             FALL + affector("Align"),
             FALL + affector("CollisionAvoidance"),
             FALL + affector("VelocityMatching"),
             FALL + affector("InterParticleCollider"),
             JITTER + FALL + FLOOR,
             JITTER + affector("SphereCollider"),
             JITTER + affector("BoxCollider"),
             JITTER + affector("Line", "time_step 0"),
             JITTER + affector("Jet", random("acceleration", 0, 2)),
             JITTER + affector("Scale", random("z_scale", 0, 2)),
             JITTER + affector("ScaleVelocity", random("velocity_scale", 0, 2)),
             JITTER + affector("TextureRotator", random("rotation_speed", 0, 2)),
             JITTER + affector("GeometryRotator", random("rotation_speed", 0, 2)),
             JITTER + affector("TextureAnimator", randomFrames),
             section("observer OnExpire"),
             section("behaviour Slave"),
             section("extern Gravity"),
         })
        expectSameBothWays(components, false);
}

TEST_F(BlockWalkTest, AHostsSubclassesAreCalledForEachParticleInTurn)
{
    // Only the method for one particle is overridden. A block pass written for the base class
    // would leave out this override, and the particles would miss their gain of 1 in x.
    struct Force : LinearForceAffector
    {
        void _affect(ParticleTechnique*, Particle* particle, float) override { particle->direction.x += 1; }
    };
    struct Renderer : BillboardRenderer
    {
        void _processParticle(ParticleTechnique*, Particle* particle, float, bool) override
        {
            particle->position.x += 1;
        }
    };
    // Derives from the fixed attribute but gives a new random number at each call, so code that
    // took every such attribute for a constant would go wrong.
    struct Value : DynamicAttributeFixed
    {
        float getValue(float) override { return Ogre::Math::UnitRandom(); }
    };

    expectSameBothWays("", false, [&] { technique()->addAffector(new Force); });
    expectSameBothWays("", false, [&] { technique()->setRenderer(new Renderer); });
    expectSameBothWays(affector("Jet"), false,
                       [&] { static_cast<JetAffector*>(technique()->getAffector(0))->setDynAcceleration(new Value); });
}

TEST_F(BlockWalkTest, AHostsRendererHearsOfEveryParticleInEveryFrame)
{
    const auto expectAllNotices = [&](auto* renderer)
    {
        playTechnique(burst(200, "time_to_live 10") + affector("Scale", "xyz_scale 2") +
                      affector("TextureRotator", "use_own_rotation true"));
        technique()->setRenderer(renderer);
        counter = new BlockCounter;
        technique()->addAffector(counter);
        update(0.1f, 2);
        // All 200 particles live for 10 seconds and so last through both updates. Resizing gives
        // 200 * 2 = 400 notices, and turning gives the same 400 plus 200 at emission, which makes
        // 600.
        EXPECT_GT(counter->blocks, 0);
        EXPECT_EQ(renderer->resized, 400);
        EXPECT_EQ(renderer->turned, 600); // Also when each is emitted.
    };
    expectAllNotices(new NoticeCounter<PlainRenderer>);
    expectAllNotices(new NoticeCounter<BillboardRenderer>); // Not mistaken for ours, whose notices do nothing.
}

TEST_F(BlockWalkTest, WhatAListenerChangesHoldsFromTheNextParticle)
{
    // Declared outside the callbacks because each run puts a new probe here for its own technique.
    // The listener reads it by reference and so sees the count of the current run.
    std::unique_ptr<ParticleProbe> probe;
    // Copying the position of the last particle shows how far the walk has come: if blocks had
    // moved that particle too early, the first one would get another direction. Fall is off after
    // an odd count and on after an even one.
    const auto meddle = [&](Particle*)
    {
        // Reads the progress of the walk, switches an affector, and at last adds one that forbids blocks.
        particles().front()->direction = particles().back()->position;
        technique()->getAffector("Fall")->setEnabled(probe->expired % 2 == 0);
        // Equality adds Align just once. Blocks counted before that moment are enough for the
        // test, though the rest of the run goes one by one.
        if (probe->expired == 100)
            technique()->createAffector("Align");
    };
    expectSameBothWays(FALL, true,
                       [&]
                       {
                           probe = std::make_unique<ParticleProbe>(technique());
                           probe->onExpired = meddle;
                       });
    EXPECT_GT(probe->expired, 100);
}

TEST_F(BlockWalkTest, ExclusionsFollowChangesOfTheListAndOfNames)
{
    // The force adds 1 to the upward direction in each second, so an update of one second gains
    // exactly 1 for a particle that is affected and 0 for an excluded one.
    playTechnique(volley("A", 3) + affector("LinearForce", "force_vector 0 1 0\nexclude_emitter A"));
    const auto gainOfTheLast = [&]
    {
        const float before = particle(2).direction.y;
        update(1);
        return particle(2).direction.y - before;
    };

    // Emits the three particles, without which there would be no particle(2) to measure.
    update(1);
    EXPECT_EQ(gainOfTheLast(), 0);
    // The list still names A, so particles already emitted by the renamed emitter are affected
    // from now on. Adding B to the list shuts them out again, and removing it lets them back in.
    technique()->getEmitter(0)->setName("B");
    EXPECT_EQ(gainOfTheLast(), 1);
    technique()->getAffector(0)->addEmitterToExclude("B");
    EXPECT_EQ(gainOfTheLast(), 0);
    technique()->getAffector(0)->removeEmitterToExclude("B");
    EXPECT_EQ(gainOfTheLast(), 1);
}

} // namespace Sparkfield::Testing
