/*
 * Checks the force field affector: its noise, the slope it takes from that noise in real time, and
 * the grid that the matrix type builds through OGRE's work queue. field() starts a system, places
 * its node and runs a frame of no length to prepare the affector, and pushAt() then measures the
 * push on a resting probe. Grid tests mostly play the worker themselves with buildNext(), so that
 * a build and its answer come at a chosen moment. Others start real workers, to cover changes and
 * shutdown while a build is under way.
 */
#include "support/Files.h"
#include "support/Fixture.h"
#include "support/RoundTrip.h"

#include "ParticleAffectors/SparkfieldForceFieldAffector.h"
#include "ParticleAffectors/SparkfieldMatrixForceFieldCalculation.h"
#include "SparkfieldMath.h"

#include <OgreImage.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

namespace Sparkfield::Testing
{

namespace
{

using namespace std::chrono_literals;
using Matrix = MatrixForceFieldCalculationFactory;
using Ogre::Vector3;

// Either movement keyword switches the swing on, even with its default value. A movement_frequency
// of 5 must therefore come back as the default movement instead of being dropped, or the field
// would rest once it is read again.
const RoundTripRows rows{
    "affector ForceField",
    {
        {"forcefield_type matrix\n delta 0.5\n force 2\n octaves 3\n frequency 1.5\n amplitude 0.1\n persistence 1\n"
         "forcefield_size 8\n worldsize 1 2 3\n ignore_negative_x true\n movement 4 5 6\n movement_frequency 7"},
        {"ignore_negative_y true"},
        {"ignore_negative_z true"},
        {"forcefield_type realtime\n octaves 2\n persistence 3\n ignore_negative_x false", ""},
        {"movement 500 0 0"},
        {"movement_frequency 5", "movement 500 0 0"},
        {"movement_frequency 2"},
        {"movement_frequency 0"},
        {"movement 0 0 0"},
    }};

const Vector3 NO_FORCE(0, 0, 0);

/// In the default box this is (0.3, 0.6, 0.7) of the unit cube, where the default field has this slope.
const Vector3 SPOT(-100, 50, 100);
const Vector3 SLOPE_AT_SPOT(-0.09186f, 0.00003f, -0.13864f);

/// In that grid the spot lies in cell (1, 3, 2), whose slope is taken at (0.25, 0.75, 0.5).
const std::string SMALL_GRID = "forcefield_type matrix\n forcefield_size 4\n worldsize 400 400 400\n";
// Cells are 100 wide and counted from the corner at -200: (-50 + 200) / 100 = 1.5 is cell 1, 399 /
// 100 is cell 3 and 250 / 100 is cell 2. Each index divided by 4 gives the place in the unit cube.
const Vector3 GRID_SPOT(-50, 199, 50);
const Vector3 SLOPE_IN_CELL(-0.03442f, 0.6853f, -0.16673f);

/// Far too slow to be finished within a test.
const std::string ENDLESS_GRID = "forcefield_type matrix\n forcefield_size 128\n octaves 1000";

Ogre::DefaultWorkQueueBase& workQueue()
{
    return static_cast<Ogre::DefaultWorkQueueBase&>(*Ogre::Root::getSingleton().getWorkQueue());
}

Ogre::uint16 channel()
{
    return workQueue().getChannel("Sparkfield/MatrixForceFieldCalculationFactory");
}

std::string withField(const std::string& properties)
{
    return inTechnique("affector ForceField {\n force 10\n" + properties + "\n }");
}

/// What a particle at rest gains in 0.1 seconds, which at a force of 10 is the field's slope.
Vector3 pushAt(ParticleAffector& affector, const Vector3& position)
{
    VisualParticle probe;
    probe.position = position;
    affector._affect(nullptr, &probe, 0.1f);
    return probe.direction;
}

template <class Condition>
bool eventually(Condition condition)
{
    for (int tries = 0; tries < 30000 && !condition(); ++tries)
        std::this_thread::sleep_for(1ms);
    return condition();
}

/// Starts the queue's workers, and returns once one of them is in the middle of the build that was queued.
void startBuilding()
{
    // The handler added last is asked first.
    struct Spy final : Ogre::WorkQueue::RequestHandler
    {
        Ogre::WorkQueue::Response* handleRequest(const Ogre::WorkQueue::Request*, const Ogre::WorkQueue*) override
        {
            asked = true;
            // Null makes the queue ask the next handler, the one that does the build.
            return nullptr;
        }

        std::atomic<bool> asked = false;
    } spy;

    workQueue().addRequestHandler(channel(), &spy);
    // Started only after the spy is in place, or a worker could take the request unseen.
    workQueue().startup();
    EXPECT_TRUE(eventually([&] { return spy.asked.load(); }));
    workQueue().removeRequestHandler(channel(), &spy);
    // The spy is asked before the build begins, so the worker gets a moment to enter it.
    std::this_thread::sleep_for(20ms);
}

class ForceFieldTest : public EffectTest
{
protected:
    // OGRE's queue can hang if it is shut down just after a request has ended.
    ~ForceFieldTest() override { std::this_thread::sleep_for(20ms); }

    ForceFieldAffector& field(const std::string& properties, const Vector3& place = {0, 0, 0})
    {
        play(withField(properties));
        node->setPosition(place);
        update(0);
        return *static_cast<ForceFieldAffector*>(technique()->getAffector(0));
    }

    /// Does a worker's job for one request, and delivers the response.
    static void buildNext()
    {
        // Runs on the calling thread and takes a single request, so a test that queued two must
        // call this twice. With an empty queue nothing happens.
        workQueue()._processNextRequest();
        workQueue().processResponses();
    }
};

} // namespace

TEST(ForceFieldNoiseTest, IsPerlinsImprovedNoiseMadeNonNegative)
{
    std::array<std::uint8_t, 256> bytes;
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_TRUE(std::ranges::is_permutation(Noise3D::PERMUTATION, bytes));

    EXPECT_EQ(Noise3D::_noise(0.5, 0.5, 0.5), 0.25);
    EXPECT_EQ(Noise3D::_noise(1, 2, 3), 0);
    EXPECT_NEAR(Noise3D::_noise(3.14, 42, 7), 0.13691996, 1e-7);
    EXPECT_NEAR(Noise3D::_noise(-1.3, -200.7, 300.2), 0.60668746, 1e-7);
    // The noise repeats every 256 units, and both 0x1p40 and 1e300 are whole multiples of that.
    EXPECT_EQ(Noise3D::_noise(0x1p40 + 0.5, 1e300, 0.5), Noise3D::_noise(0.5, 0, 0.5));
    EXPECT_EQ(Noise3D::_noise(INFINITY, NAN, 0.5), 0);

    // A line long enough to meet every gradient.
    double sum = 0;
    for (int step = 0; step < 1000; ++step)
        sum += Noise3D::_noise(step * 0.37, step * 0.59, step * 0.83);
    EXPECT_NEAR(sum, 224.049437, 1e-5);

    Noise3D noise;
    EXPECT_NEAR(noise.noise(0.25, 0.5, 0.75), 0.5197153, 1e-7);
    noise.initialise(2, 1, 1, 3);
    EXPECT_NEAR(noise.noise({0.25f, 0.5f, 0.75f}), 1.0197153, 1e-7);
    noise.initialise(0, 1, 1, 3);
    EXPECT_EQ(noise.noise(0.25, 0.5, 0.75), 0);
}

TEST_F(ForceFieldTest, TheNoiseImageShowsASliceWithValuesAboveOneWrapped)
{
    const TemporaryFolder folder;
    const auto workingFolder = std::filesystem::current_path();
    // The image is written to the current folder under a fixed name, so the test moves there and
    // back.
    std::filesystem::current_path(folder.path());

    const Noise3D noise({.octaves = 2, .persistence = 3});
    EXPECT_THROW(noise.noise2img(10), Ogre::Exception) << "without a codec";
    engine.root().loadPlugin(OGRE_PLUGIN_DIR "/Codec_STBI");
    noise.noise2img(0);
    // 23171 * 23171 pixels of 4 bytes make 2147580964, just past the largest 32-bit int; 23170
    // would still fit.
    noise.noise2img(23171);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    noise.noise2img(10);
    std::filesystem::current_path(workingFolder);

    std::string png = readFile(folder.path() / "noise2img.png");
    Ogre::Image image;
    image.load(std::make_shared<Ogre::MemoryDataStream>(png.data(), png.size()), "png");
    ASSERT_EQ(image.getSize(), 400u);

    int wrapped = 0;
    for (int byte = 0; byte < 400; ++byte)
    {
        // The 4 bytes of a pixel share one grey. Byte 57 belongs to pixel 14, column 4 of row 1,
        // and so shows the noise at (0.4, 0.1, 0.5).
        const int grey = int(255 * noise.noise(byte / 4 % 10 / 10.0, byte / 40 / 10.0, 0.5));
        ASSERT_EQ(image.getData()[byte], grey % 256) << "byte " << byte;
        wrapped += grey > 255;
    }
    EXPECT_GT(wrapped, 0);
}

TEST_F(ForceFieldTest, ARealtimeFieldIsTheSlopeOfTheNoiseInsideItsBox)
{
    struct Case
    {
        std::string properties;
        Vector3 position;
        Vector3 push;
    };
    // The slope is taken at position / worldsize + 0.5, so (-2, 2, 6) in a box of 10 x 20 x 30 is
    // again (0.3, 0.6, 0.7). The far face still belongs to the box, as 256 of 512 shows, while 251
    // of 500 is outside.
    const Case cases[] = {
        {"", SPOT, SLOPE_AT_SPOT},
        {"force -20", SPOT, -2 * SLOPE_AT_SPOT},
        {"delta 0.1\n octaves 3\n frequency 1.5\n amplitude 2\n persistence 0.5",
         SPOT,
         {-0.54575f, -0.24546f, -0.14143f}},
        {"worldsize 10 20 30", {-2, 2, 6}, SLOPE_AT_SPOT},
        {"worldsize 512 500 500", {256, 50, 100}, {0.03892f, -0.03359f, -0.27235f}},
        {"", {251, 50, 100}, NO_FORCE},
        {"", {-100, -251, 100}, NO_FORCE},
        {"worldsize 500 500 0", {-100, 50, 0}, NO_FORCE},
        {"ignore_negative_x true", SPOT, {0, 0, -0.13864f}},
        {"delta 0.25\n ignore_negative_y true\n ignore_negative_z true", {-125, 125, 0}, {-0.03442f, 0, 0}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(pushAt(field(each.properties), each.position), Near(each.push, 1e-4f)) << each.properties;
}

TEST_F(ForceFieldTest, TheBoxStaysWhereTheSystemWasWhenItWasPrepared)
{
    const Vector3 place(1000, 0, 0);
    ForceFieldAffector& affector = field("", place);
    node->setPosition(0, 0, 0);
    update(0.1f);
    EXPECT_THAT(pushAt(affector, place + SPOT), Near(SLOPE_AT_SPOT));
    // The box is still centred on x 1000, which leaves this spot 1100 away from its centre.
    EXPECT_EQ(pushAt(affector, SPOT), NO_FORCE);
}

TEST_F(ForceFieldTest, TheBoxSwingsWithTheGivenPeriod)
{
    ForceFieldAffector& affector = field("movement 100 0 0\n movement_frequency 4");
    const auto expectShiftAfter = [&](float seconds, float shift)
    {
        affector._preProcessParticles(technique(), seconds);
        EXPECT_THAT(pushAt(affector, SPOT + Vector3(shift, 0, 0)), Near(SLOPE_AT_SPOT)) << shift;
    };
    // With a period of 4, steps of one second land on the quarters of the swing.
    for (const float shift : {100.0f, 0.0f, -100.0f, 0.0f, 100.0f})
        expectShiftAfter(1, shift);
    expectShiftAfter(5, 100);

    // A restart begins the swing anew: one step of 3 seconds ends where the third step of the
    // first run did.
    affector._notifyStart();
    expectShiftAfter(3, -100);

    affector.setMovementFrequency(0);
    affector.setMovement({100, 0, 0});
    affector._notifyStart();
    expectShiftAfter(0, -100);

    ForceFieldAffector& resting = field("");
    update(1);
    EXPECT_THAT(pushAt(resting, SPOT), Near(SLOPE_AT_SPOT));
}

TEST_F(ForceFieldTest, SettersReshapeAPreparedFieldUnlessSuppressed)
{
    ForceFieldAffector& affector = field("delta 0.1");
    affector.setOctaves(3);
    affector.setFrequency(1.5);
    affector.setAmplitude(2);
    affector.setPersistence(0.5);
    affector.setWorldSize({1000, 500, 500});
    // A size of zero is not taken over, so the box stays 1000 wide. Its corner remains at -250,
    // where the width of 500 had put it, and x 50 lies at (50 + 250) / 1000 = 0.3 of the cube.
    affector.setWorldSize({0, 0, 0});
    affector.suppressGeneration(true);
    // While generation is suppressed this does not reach the field, which goes on answering with
    // amplitude 2.
    affector.setAmplitude(100);
    EXPECT_THAT(pushAt(affector, {50, 50, 100}), Near(-0.54575f, -0.24546f, -0.14143f));
}

TEST_F(ForceFieldTest, AChangeOfTypeKeepsTheShape)
{
    ForceFieldAffector& affector = field("forcefield_size 4\n worldsize 400 400 400");
    affector.setForceFieldType(ForceField::ForceFieldType::Matrix);
    buildNext();
    EXPECT_THAT(pushAt(affector, GRID_SPOT), Near(SLOPE_IN_CELL));
}

TEST_F(ForceFieldTest, ACopyYieldsNoForceUntilItIsPreparedInASystem)
{
    ForceFieldAffector& source = field("");
    ForceFieldAffector& assigned = field("amplitude 5");
    assigned = source;
    ForceFieldAffector constructed = source;
    ParticleTechnique loose;

    for (ForceFieldAffector* copy : {&assigned, &constructed})
    {
        // A technique without a system gives the box no place to stand. The assigned copy had been
        // prepared before, but the assignment undoes that.
        copy->_prepare(&loose);
        EXPECT_EQ(pushAt(*copy, SPOT), NO_FORCE);
        copy->_prepare(technique());
        EXPECT_THAT(pushAt(*copy, SPOT), Near(SLOPE_AT_SPOT));
    }
}

TEST_F(ForceFieldTest, ExtremeValuesGiveFiniteForces)
{
    for (const std::string properties : {"octaves 65535", "octaves 200", "frequency 1e38\n octaves 1000", "delta 3e38",
                                         "amplitude 3e38\n persistence 3e38", "amplitude 1e38\n octaves 3\n force 400",
                                         "worldsize 0 0 0", "worldsize 1e-44 -1 0", "frequency 0\n octaves 65535"})
        for (const std::string type : {"realtime", "matrix"})
        {
            // Size 2 leaves only 8 cells to build, which keeps the cases with 65535 octaves short.
            ForceFieldAffector& affector = field("forcefield_size 2\n forcefield_type " + type + "\n" + properties);
            buildNext();
            for (const Vector3& position : {SPOT, Vector3(0, 0, 0), Vector3(3e38f), Vector3(NAN)})
                EXPECT_TRUE(isFinite(pushAt(affector, position))) << type << ", " << properties;
        }
}

TEST_F(ForceFieldTest, AMatrixFieldReadsTheCellOnceItsBuildIsAnswered)
{
    ForceFieldAffector& affector = field(SMALL_GRID);
    workQueue()._processNextRequest();
    EXPECT_EQ(pushAt(affector, GRID_SPOT), NO_FORCE);
    workQueue().processResponses();

    EXPECT_THAT(pushAt(affector, GRID_SPOT), Near(SLOPE_IN_CELL));
    // (-250 + 200) / 100 = -0.5 is cut to cell 0, so this still counts as inside. In the loop,
    // -350 gives cell -1 and 201 gives cell 4, both outside, and the last x gives about 2 to the
    // power of 32, which must not wrap round to a valid cell.
    EXPECT_THAT(pushAt(affector, {-250, 199, 50}), Near(-0.0513f, 0, -0.375f));
    for (const float x : {-350.0f, 201.0f, 0x1p32f * 100})
        EXPECT_EQ(pushAt(affector, {x, 199, 50}), NO_FORCE) << x;

    affector.setAmplitude(7);
    affector.setAmplitude(2);
    // Takes the request for amplitude 7, which the change to 2 has outdated. Its grid must not
    // appear, and the old one is no longer used either.
    buildNext();
    EXPECT_EQ(pushAt(affector, GRID_SPOT), NO_FORCE);
    buildNext();
    EXPECT_THAT(pushAt(affector, GRID_SPOT), Near(2 * SLOPE_IN_CELL));

    // One cell spans the whole box.
    affector.setFrequency(0.3);
    affector.setForceFieldSize(0);
    buildNext();
    buildNext();
    EXPECT_NE(pushAt(affector, GRID_SPOT), NO_FORCE);
    EXPECT_EQ(pushAt(affector, GRID_SPOT), pushAt(affector, -GRID_SPOT));
}

TEST_F(ForceFieldTest, AnOlderGridNeverReplacesANewerOne)
{
    // Keeps the first response back, as a worker does that is slow to hand it in.
    Matrix matrix;
    matrix.generate(4, 2, 1, 7, 3, {400, 400, 400});
    // Requests are numbered in sequence, so this throwaway one reveals the number of the request
    // that generate has just queued: nextId - 1.
    const auto nextId = workQueue().addRequest(workQueue().getChannel("Other"), 0, Ogre::Any());
    workQueue().abortRequest(nextId);
    const Matrix::MatrixRequest first{4, {2, 1, 7, 3}, {400, 400, 400}, &matrix, 1};
    // The response owns the request created here and deletes it.
    const std::unique_ptr<Ogre::WorkQueue::Response> late(matrix.handleRequest(
        new Ogre::WorkQueue::Request(channel(), Matrix::WORKQUEUE_GENERATE_REQUEST, Ogre::Any(first), 0, nextId - 1),
        &workQueue()));
    workQueue().abortRequest(nextId - 1);

    matrix.setAmplitude(1);
    // The two aborted requests still take their turns in the queue, so the new one comes third.
    for (int request = 0; request < 3; ++request)
        buildNext();
    ASSERT_TRUE(matrix.canHandleResponse(late.get(), &workQueue()));
    matrix.handleResponse(late.get(), &workQueue());

    Vector3 force = NO_FORCE;
    matrix.determineForce({150, 399, 250}, force, 0);
    EXPECT_THAT(force, Near(SLOPE_IN_CELL));
}

TEST_F(ForceFieldTest, ACalculationAtTheAddressOfADestroyedOneTakesNothingOfItsWork)
{
    std::optional<Matrix> matrix(std::in_place);
    matrix->generate(4, 2, 1, 7, 3, {400, 400, 400});
    workQueue()._processNextRequest();
    matrix->setAmplitude(8);

    // Destroys the old calculation and constructs the new one in the same storage, so the address
    // alone cannot tell whose work an answer belongs to.
    matrix.emplace();
    matrix->generate(4, 2, 1, 1, 3, {400, 400, 400});
    Vector3 force = NO_FORCE;
    // Works off the old calculation's second request and delivers its first answer, which was
    // still waiting.
    buildNext();
    matrix->determineForce({150, 399, 250}, force, 0);
    EXPECT_EQ(force, NO_FORCE);

    buildNext();
    matrix->determineForce({150, 399, 250}, force, 0);
    EXPECT_THAT(force, Near(SLOPE_IN_CELL));
}

TEST_F(ForceFieldTest, AGridTooLargeIsLoggedOnceAndYieldsNoForce)
{
    // The first size overflows, and no machine can allocate the second.
    for (const std::string size : {"4194304", "500000"})
    {
        // The later forcefield_size replaces the 4 of SMALL_GRID. 4194304 is 2 to the power of 22,
        // so its cube needs more than 64 bits.
        ForceFieldAffector& affector = field(SMALL_GRID + "forcefield_size " + size);
        buildNext();
        step(0.1f, 2);
        EXPECT_EQ(pushAt(affector, GRID_SPOT), NO_FORCE);
        EXPECT_EQ(logged("force field of size " + size + " does not fit"), 1);

        affector.setForceFieldSize(4);
        buildNext();
        EXPECT_THAT(pushAt(affector, GRID_SPOT), Near(SLOPE_IN_CELL));
    }
}

TEST_F(ForceFieldTest, ARefusedRequestDoesNotBlockLaterOnes)
{
    workQueue().setRequestsAccepted(false);
    ForceFieldAffector& affector = field(SMALL_GRID);
    workQueue().setRequestsAccepted(true);
    // The amplitude is 1 already, but setting it must still queue a build, since the refused
    // request will never be answered.
    affector.setAmplitude(1);
    buildNext();
    EXPECT_THAT(pushAt(affector, GRID_SPOT), Near(SLOPE_IN_CELL));
}

TEST_F(ForceFieldTest, WorkersBuildSeveralFieldsWhileFramesRunAndSettingsChange)
{
    workQueue().startup();
    ForceFieldAffector* const fields[] = {&field(SMALL_GRID), &field(SMALL_GRID)};
    for (int amplitude = 50; amplitude > 0; --amplitude)
        for (ForceFieldAffector* affector : fields)
        {
            affector->setAmplitude(amplitude);
            step(0.01f);
            // The grid may not be ready yet, but a push that belongs to an earlier amplitude would
            // mean that an outdated grid is in use.
            EXPECT_THAT(pushAt(*affector, GRID_SPOT), testing::AnyOf(NO_FORCE, Near(float(amplitude) * SLOPE_IN_CELL)));
        }

    for (ForceFieldAffector* affector : fields)
    {
        eventually(
            [&]
            {
                step(0.01f);
                return pushAt(*affector, GRID_SPOT) != NO_FORCE;
            });
        EXPECT_THAT(pushAt(*affector, GRID_SPOT), Near(SLOPE_IN_CELL));
    }
}

TEST(ForceFieldShutdownTest, TheSystemOrTheRootCanGoWhileABuildIsQueuedOrRunning)
{
    for (const bool running : {false, true})
        for (const bool systemFirst : {false, true})
        {
            const auto start = std::chrono::steady_clock::now();
            {
                Engine engine;
                Ogre::SceneManager* scene = engine.root().createSceneManager();
                engine.compile(withField(ENDLESS_GRID));
                ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
                ParticleSystem* system = manager.createParticleSystem("Field", "Test", scene);
                scene->getRootSceneNode()->attachObject(system);
                system->start();
                engine.frame(0.1f);

                if (running)
                    startBuilding();
                if (systemFirst)
                {
                    manager.destroyParticleSystem(system, scene);
                    std::this_thread::sleep_for(20ms);
                    // Lets the queue deliver what the build hands in after its field has been
                    // destroyed.
                    engine.frame(0.1f);
                }
            }
            // The grid has 128 * 128 * 128, about 2.1 million, cells of 1000 octaves each, so only
            // a build that stops early ends in time.
            EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << "the build was not given up";
        }
}

TEST(ForceFieldShutdownTest, ACalculationCanOutliveTheRoot)
{
    // Declared outside the engine's scope, so it is also destroyed after the root.
    ForceField field;
    {
        const Engine engine;
        field.initialise(ForceField::ForceFieldType::Matrix, 4, 2, 1, 1, 3, {400, 400, 400});
    }
    // Not zero at the start, to show that a calculation without a grid overwrites the force.
    Vector3 force(1, 1, 1);
    field.determineForce({150, 399, 250}, force, 0);
    EXPECT_EQ(force, NO_FORCE);
}

} // namespace Sparkfield::Testing
