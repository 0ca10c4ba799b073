/*
 * Holds the shapes of eight emitter types to common rules. A table gives for each type its
 * settings and the point it yields when all random numbers are 0.75, and the parameterised tests
 * run every row through a moved system, an emitted emitter, a reused particle and a count of
 * allocations. The plain tests below bring tables of their own, for automatic directions, missing
 * points and values near the ends of the float range. The mesh types need their mesh made before
 * the technique is played.
 */
#include "ParticleEmitters/EmitterFixture.h"

#include "SparkfieldMath.h"

namespace Sparkfield::Testing
{

namespace
{

// One row of the table, from which the parameterised tests also take their names.
struct Shape
{
    std::string type;
    std::string settings;
    /// Where it puts a particle when every random number is 0.75.
    Ogre::Vector3 point;
    // Whether the offset from the emitter turns with the system's node. For a line and a list of
    // positions it is scaled but not turned.
    bool turnsWithSystem;
};

// The test names are made from this output, so a type may stand in the table once and must be fit
// for a test name.
std::ostream& operator<<(std::ostream& stream, const Shape& shape)
{
    return stream << shape.type;
}

// With 0.75 a box lies a quarter of its size from its middle: 8 * (0.75 - 0.5) = 2. The circle is
// at three quarters of its round, (0, 0, -20), and the sphere's radius is 10 times the root of 3,
// which gives 10 on each axis.
const Shape SHAPES[] = {
    {"Point", "", {0, 0, 0}, true},
    {"Box", "box_width 8\n box_height 16\n box_depth -32", {2, 4, -8}, true},
    {"SphereSurface", "radius 17.320508", {10, 10, 10}, true},
    {"Circle", "radius 20", {0, 0, -20}, true},
    {"Line", "end 4 8 12", {3, 6, 9}, false},
    {"Position", "add_position 9 9 9\n add_position 1 2 3", {1, 2, 3}, false},
    {"MeshSurface", "mesh_name Shape\n mesh_surface_distribution heterogeneous_2", {1, 2, 6}, true},
    {"Vertex", "mesh_name Shape\n number_of_iterations 2\n number_of_segments 0", {4, 0, 0}, true},
};

class EmitterShapeTest : public EmitterFixture, public testing::WithParamInterface<Shape>
{
protected:
    // One triangle. The surface emitter's point (1, 2, 6) weighs its corners by 0.25, 0.25 and
    // 0.5; the vertex emitter starts at the first corner.
    EmitterShapeTest() { makeMesh("Shape", {{4, 0, 0}, {0, 8, 0}, {0, 0, 12}}); }

    /// A quarter turn about y.
    void moveTurnAndScale()
    {
        node->setPosition(100, 200, 300);
        node->yaw(Ogre::Degree(90));
        system->setScale({2, 3, 4});
    }

    /// Where the shape's point then lies, for an emitter at (5, 6, 7).
    Ogre::Vector3 movedPoint() const
    {
        const Ogre::Vector3 scaled = shape.point * Ogre::Vector3(2, 3, 4);
        // The emitter's place (5, 6, 7) is scaled to (10, 18, 28), turned to (28, 18, -10) and
        // moved by (100, 200, 300). The turn takes (x, y, z) to (z, y, -x).
        return Ogre::Vector3(128, 218, 290) +
               (shape.turnsWithSystem ? Ogre::Vector3(scaled.z, scaled.y, -scaled.x) : scaled);
    }

    const Shape& shape = GetParam();
    // Built from the shape above, so it must stay declared after it. The line break at its end
    // lets a test append a further setting.
    const std::string settings = shape.settings + "\n emission_rate 1\n";
};

TEST_P(EmitterShapeTest, StartsParticlesOnItsShapeWhereverTheSystemIs)
{
    draw({0.75f});
    playEmitter(shape.type, settings);
    // Two frames, because the vertex emitter has no points waiting in the first one.
    update(1, 2);
    EXPECT_THAT(particle().position, Near(shape.point));

    playEmitter(shape.type, settings + "position 5 6 7");
    moveTurnAndScale();
    update(1, 2);
    EXPECT_THAT(particle().position, Near(movedPoint()));
    EXPECT_THAT(particle().originalPosition, Near(movedPoint()));
}

TEST_P(EmitterShapeTest, WorksAsAnEmittedEmitterUnlessItTracesVertices)
{
    draw({0.75f});
    playTechnique(asEmitted(shape.type, settings));
    moveTurnAndScale();
    update(1, 3);

    // Without this check, the empty result expected of a vertex emitter could as well mean that no
    // emitter was emitted at all.
    ASSERT_EQ(technique()->getNumberOfEmittedParticles(Particle::ParticleType::Emitter), 1u);
    if (shape.type == "Vertex")
        EXPECT_THAT(positions(), testing::IsEmpty());
    else
        EXPECT_THAT(positions(), AreNear(Points(3, movedPoint())));
}

TEST_P(EmitterShapeTest, LeavesNothingOfAParticlesLastLife)
{
    ParticleEmitter& emitter = playEmitter(shape.type, shape.settings + "\n auto_direction true");
    update(0);

    VisualParticle used;
    // Values no emission would give, so a field that is not set again shows up. The length must
    // become 1, that of the unit direction.
    used.latestPosition = {999, 999, 999};
    used.originalDirectionLength = 999;
    emitter._initParticleForEmission(&used);
    EXPECT_EQ(used.latestPosition, used.position);
    EXPECT_NEAR(used.originalDirectionLength, 1, 1e-5f);
}

TEST_P(EmitterShapeTest, EmitsWithoutAllocating)
{
    playEmitter(shape.type, shape.settings + "\n emission_rate 100\n auto_direction true\n angle 5" +
                                (shape.type == "Vertex" ? "\n number_of_segments 500" : ""));
    // These frames let the storage grow to its size before the counting starts. The particles live
    // for 1000 seconds and the quota is 2000, so the next three frames add exactly 3 * 100.
    update(1, 3);
    const std::size_t before = particles().size();

    const AllocationCounter heap;
    update(1, 3);
    EXPECT_EQ(heap.count(), 0u);
    EXPECT_EQ(particles().size(), before + 300);
}

INSTANTIATE_TEST_SUITE_P(, EmitterShapeTest, testing::ValuesIn(SHAPES), testing::PrintToStringParamName());

using EmitterShapesTest = EmitterFixture;

TEST_F(EmitterShapesTest, TheAutomaticDirectionFollowsTheShapeAndSpreadsByTheWholeAngle)
{
    // The up vector of this direction is y, about which a heading along y would not deviate at all.
    const std::string automatic = "\n auto_direction true\n direction 0 0 1";
    makeMesh("Wall", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    // The angle is the deviation in degrees but for the mesh surface, which takes it in radians
    // here: 0.5235988 is 30 degrees. The sphere of negative radius still heads the way its numbers
    // point, to +z.
    const struct
    {
        std::string type, settings;
        std::vector<float> numbers;
        Ogre::Vector3 heading;
        std::string angle = "30";
    } cases[] = {
        {"SphereSurface", "", {0.5f, 1, 0.5f}, {0, 1, 0}},
        {"SphereSurface", "radius -10", {1, 0.5f, 0.5f}, {0, 0, 1}},
        {"Circle", "normal 1 0 0", {0.5f}, {0, 1, 0}},
        {"Line", "end 0 0 10", {0.5f, 0.5f, 1}, {0, 1, 0}},
        {"MeshSurface", "mesh_name Wall\n mesh_surface_distribution heterogeneous_2", {0.5f}, {0, 1, 0}, "0.5235988"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.type);
        playEmitter(each.type, each.settings + automatic);
        draw(each.numbers);
        force(1);
        EXPECT_THAT(particle().originalDirection, Near(each.heading));

        // A clone has no up vector until its direction is set.
        playEmitter(each.type,
                    each.settings + automatic + "\n angle dyn_curved_linear {\n control_point 0 " + each.angle + "\n}")
            .setParticleDirection({0, 0, 1});
        // Starts the numbers over. The emission above has used some, and going on from there would
        // give another heading.
        draw(each.numbers);
        force(1);
        EXPECT_NEAR(particle().originalDirection.angleBetween(each.heading).valueDegrees(), 30, 0.01f);

        // Without the automatic direction the emitter's own one holds, whatever the shape.
        playEmitter(each.type, each.settings + "\n direction 1 0 0");
        force(1);
        EXPECT_THAT(particle().originalDirection, Near(1, 0, 0));
    }
}

TEST_F(EmitterShapesTest, WithNoPointToGiveItIdlesAndAForcedParticleStartsAtTheEmitter)
{
    for (const std::string type : {"Position", "MeshSurface", "Vertex"})
    {
        SCOPED_TRACE(type);
        // A forced emission doesn't ask whether there is a point, but the frames after it do, and
        // add nothing at a rate of 10. After three seconds the duration of 1 has disabled the
        // vertex emitter, while for the other two it has not run.
        ParticleEmitter& emitter = playEmitter(type, "position 1 2 3\n emission_rate 10\n duration 1");
        EXPECT_THAT(force(1), AreNear({{1, 2, 3}}));
        EXPECT_THAT(particle().originalPosition, Near(1, 2, 3));

        update(1, 3);
        EXPECT_EQ(particles().size(), 1u);
        EXPECT_EQ(emitter.isEnabled(), type != "Vertex") << "whether the duration stands still";
    }
}

TEST_F(EmitterShapesTest, AFarEmitterHoldsThePlaceAndNotOnlyItsPartsWithinTheWorldsLimit)
{
    // Under this scale the emitter's place is held at the limit, and so is the shape's offset from it. Their sum was
    // not, and came to twice the limit.
    constexpr float LIMIT = WORLD_LIMIT;
    makeMesh("Shape", {{4, 0, 0}, {0, 8, 0}, {0, 0, 12}});
    // The box has a negative depth, so its z offset is held at minus the limit and cancels the
    // emitter's place, giving 0. The circle takes a fixed step of an eighth of a round instead of
    // 0.75 of one, so that x and z are both clearly positive.
    const struct
    {
        std::string type, settings;
        Ogre::Vector3 expected;
    } cases[] = {
        {"Point", "", {LIMIT, LIMIT, LIMIT}},
        {"Box", "box_width 8\n box_height 16\n box_depth -32", {LIMIT, LIMIT, 0}},
        {"Circle", "radius 20\n emit_random false\n step 0.7853982", {LIMIT, LIMIT, LIMIT}},
        {"SphereSurface", "radius 17.320508", {LIMIT, LIMIT, LIMIT}},
        {"Line", "end 4 8 12", {LIMIT, LIMIT, LIMIT}},
        {"Position", "add_position 9 9 9\n add_position 1 2 3", {LIMIT, LIMIT, LIMIT}},
        {"MeshSurface", "mesh_name Shape\n mesh_surface_distribution heterogeneous_2", {LIMIT, LIMIT, LIMIT}},
        {"Vertex", "mesh_name Shape\n number_of_iterations 2\n number_of_segments 0", {LIMIT, LIMIT, LIMIT}},
    };
    for (const auto& [type, settings, expected] : cases)
    {
        SCOPED_TRACE(type);
        draw({0.75f});
        playEmitter(type, settings + "\n position 1e15 1e15 1e15\n emission_rate 1");
        system->setScale(Ogre::Vector3(3e38f));
        update(1, 2);
        // The lines below read the first particle, so there must be one.
        ASSERT_THAT(particles(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(particle().position, expected);
        EXPECT_EQ(particle().originalPosition, expected);
        EXPECT_EQ(particle().latestPosition, expected);

        // Turned, even the emitter's place alone lies further out along an axis than the limit.
        playEmitter(type, settings + "\n position 1e15 1e15 1e15\n emission_rate 1");
        node->yaw(Ogre::Degree(45));
        system->setScale(Ogre::Vector3(3e38f));
        update(1, 2);
        // Once turned, the exact place is not pinned, only that it stays within the limit.
        const auto isHeld = [](const VisualParticle* each)
        { return isPlaceable(each->position) && isPlaceable(each->originalPosition); };
        ASSERT_THAT(particles(), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(particles(), testing::Each(testing::Truly(isHeld)));
    }
}

TEST_F(EmitterShapesTest, ExtremeValuesDoNoHarm)
{
    makeSquareMesh("Square", 10);
    // Each number fits into a float, but what is made of it may not: 3e38 squared or scaled by
    // 3e38 is past the largest float, about 3.4e38. An infinity left there can become NaN in the
    // next difference or normalisation.
    const std::pair<std::string, std::string> cases[] = {
        {"Point", "position 1e3 1e3 1e3"},
        {"Box", "box_width 3e38\n box_height -3e38"},
        {"SphereSurface", "radius 3e38"},
        {"Circle", "radius 3e38\n step 3e38\n emit_random false\n normal 3e38 -3e38 1e-38"},
        {"Line", "end 3e38 3e38 0\n min_increment -3e38\n max_increment 3e38\n max_deviation 3e38"},
        {"Line", "end 1 0 0\n max_increment 1e38"}, // The increments of a frame add up past the largest float.
        {"Position", "add_position 1e3 1e3 1e3\n position 1e3 1e3 1e3"},
        {"MeshSurface", "mesh_name Square\n mesh_surface_scale 1e37 1e37 1\n angle 3e38"},
        {"Vertex", "mesh_name Square\n number_of_segments 65535\n number_of_iterations 65535"},
    };
    for (const auto& [type, settings] : cases)
    {
        // Each also in a turned system whose scale makes every point of the shape past the largest float.
        for (const char* scale : {"1", "3e38", "-3e38"})
        {
            playEmitter(type, settings + "\n auto_direction true\n emission_rate 10\n velocity 1");
            node->yaw(Ogre::Degree(30));
            system->setScale(Ogre::Vector3(std::stof(scale)));
            step(1, 4);
            queue();
            EXPECT_THAT(particles(), testing::Not(testing::IsEmpty())) << type;
            const auto isSound = [](const VisualParticle* each)
            { return isFinite(each->position) && isFinite(each->originalPosition) && isFinite(each->direction); };
            EXPECT_THAT(particles(), testing::Each(testing::Truly(isSound)))
                << type << " with " << settings << " at a scale of " << scale;
        }
    }
}

} // namespace

} // namespace Sparkfield::Testing
