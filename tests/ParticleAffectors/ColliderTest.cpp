/*
 * Checks the sphere, plane and box colliders, both as script text and in action. The table tests
 * build a system with one affector through collider() and hand a separate probe to _affect, so
 * each change in the probe is the collider's doing. Their rows give the motion before and after a
 * single frame of 0.1 seconds. Other tests throw a real particle with throwAt() and run whole
 * frames, where the collider turns the particle before it moves.
 */
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "ParticleAffectors/SparkfieldBoxCollider.h"
#include "ParticleAffectors/SparkfieldPlaneCollider.h"
#include "SparkfieldMath.h"

#include <set>

namespace Sparkfield::Testing
{

namespace
{

using Ogre::Vector3;

/// A collider's own rows, and those that the sphere, the plane and the box share.
std::vector<RoundTripRow> withSharedRows(std::vector<RoundTripRow> rows)
{
    // A second string is the text expected back in place of the first: long keywords return as
    // short ones, and values equal to the defaults return as nothing.
    rows.insert(rows.end(), {
                                {"friction 0.25\n bouncyness 0.5\n intersection box\n collision_type flow"},
                                {"collision_friction 0.25", "friction 0.25"},
                                {"collision_bouncyness 0.5", "bouncyness 0.5"},
                                {"collision_intersection box", "intersection box"},
                                {"collision_type none"},
                                {"friction 0\n bouncyness 1\n intersection point\n collision_type bounce", ""},
                            });
    return rows;
}

const RoundTripRows sphereRows{"affector SphereCollider", withSharedRows({
                                                              {"friction 1\n radius 5\n inner_collision true"},
                                                              {"sphere_collider_radius 5", "radius 5"},
                                                              {"radius 100\n inner_collision false", ""},
                                                          })};

const RoundTripRows planeRows{"affector PlaneCollider", withSharedRows({
                                                            {"normal 0 2 0"},
                                                            {"plane_collider_normal 1 2 3", "normal 1 2 3"},
                                                            {"normal 0 0 0", ""},
                                                        })};

const RoundTripRows boxRows{
    "affector BoxCollider",
    withSharedRows({
        {"box_width 1\n box_height 2\n box_depth -3\n inner_collision true"},
        {"box_collider_width 1\n box_collider_height 2\n box_collider_depth 3", "box_width 1 box_height 2 box_depth 3"},
        {"box_width 100\n box_height 100\n box_depth 100", ""},
    })};

struct Motion
{
    Vector3 position;
    Vector3 direction;
};

// One table row. An after written as {} is an empty optional and means no collision; a motion
// needs the extra pair of braces.
struct Collision
{
    std::string what;
    std::string properties;
    Motion before;
    /// Left out when there is no collision.
    std::optional<Motion> after = std::nullopt;
    std::string systemProperties = "";
};

class ColliderTest : public EffectTest
{
protected:
    /// The collider of a running system, ready for a frame of 0.1 seconds.
    ParticleAffector& collider(const std::string& type, const std::string& properties,
                               const std::string& systemProperties = "")
    {
        play(inSystem(systemProperties + "\n technique {\n affector " + type + " {\n" + properties + "\n }\n }"));
        update(0.1f);
        return *technique()->getAffector(0);
    }

    /// Puts a particle of 2 x 4 x 6 units through each case.
    void expectCollisions(const std::string& type, const std::vector<Collision>& cases)
    {
        for (const Collision& each : cases)
        {
            SCOPED_TRACE(each.what);
            VisualParticle probe;
            probe.setOwnDimensions(2, 4, 6);
            probe.position = each.before.position;
            probe.direction = each.before.direction;

            ParticleAffector& affector = collider(type, each.properties, each.systemProperties);
            // The system does not own the probe, so nothing adds its direction to its position
            // afterwards. A probe that is only about to collide keeps its place and just turns.
            affector._affect(technique(), &probe, 0.1f);

            EXPECT_EQ(probe.hasEventFlags(Particle::Collided), each.after.has_value());
            // With no collision expected, the comparison falls back to the motion before, so the
            // probe must come out unchanged.
            EXPECT_THAT(probe.position, Near(each.after.value_or(each.before).position));
            EXPECT_THAT(probe.direction, Near(each.after.value_or(each.before).direction));
        }
    }

    /// One particle that leaves the origin along (3, -4, 0).
    void throwAt(const std::string& affector)
    {
        playTechnique("emitter Point {\n emission_rate 1\n force_emission true\n time_to_live 1000\n }\n" + affector);
        update(0.1f);
        particle().direction = {30, -40, 0};
    }
};

} // namespace

// With box intersection the probe's half depth of 3 counts: at z 104, after a step of -2, it spans
// 99 to 105 and touches the sphere. The mirror uses the place where the particle is, not the one
// it is heading for, so only z turns. The system's scale enlarges the sphere for points but not
// for boxes.
TEST_F(ColliderTest, Sphere)
{
    // The default radius is 100, with the surface taken at 99.99. About to enter: a tenth of (-40,
    // -20, 0) leads from (103, 2, 0) to (99, 0, 0), which is inside, so x is mirrored and the
    // result halved to (20, -10, 0). A particle already inside is first put back by one step, here
    // to (98, -2, 0). Flow pushes it out along its radius: (30, 40, 0) ends at 99.99 times (0.6,
    // 0.8, 0).
    expectCollisions(
        "SphereCollider",
        {
            {"just outside 99.99", "", {{99.995f, 0, 0}, {0, 1, 0}}},
            {"about to enter", "bouncyness 0.5", {{103, 2, 0}, {-40, -20, 0}}, {{{103, 2, 0}, {20, -10, 0}}}},
            {"inside, even when leaving", "", {{99, 0, 0}, {10, 20, 0}}, {{{98, -2, 0}, {-10, 20, 0}}}},
            {"none only steps back", "collision_type none", {{99, 0, 0}, {-10, 0, 0}}, {{{100, 0, 0}, {-10, 0, 0}}}},
            {"placed", "position 0 50 0\n radius 10", {{0, 61, 0}, {0, -20, 0}}, {{{0, 61, 0}, {0, 20, 0}}}},
            {"inner, free", "inner_collision true", {{90, 0, 0}, {50, 0, 0}}},
            {"inner, about to leave", "inner_collision true", {{99, 0, 0}, {50, 0, 0}}, {{{99, 0, 0}, {-50, 0, 0}}}},
            {"flow", "collision_type flow", {{30, 40, 0}, {0, 0, 7}}, {{{59.994f, 79.992f, 0}, {0, 0, 7}}}},
            {"flow from the centre", "collision_type flow", {{0, 0, 0}, {0, 0, 7}}, {{{0, 0, 99.99f}, {0, 0, 7}}}},
            {"flow at rest in the centre",
             "collision_type flow",
             {{0, 0, 0}, {0, 0, 0}},
             {{{0, 99.99f, 0}, {0, 0, 0}}}},
            {"scaled for a point", "", {{199, 0, 0}, {-10, 0, 0}}, {{{200, 0, 0}, {10, 0, 0}}}, "scale 1 2 3"},
            {"not scaled for a box", "intersection box", {{199, 0, 0}, {-10, 0, 0}}, {}, "scale 1 2 3"},
            {"a box bounces where it is",
             "intersection box",
             {{0, 0, 104}, {20, 0, -20}},
             {{{0, 0, 104}, {20, 0, 20}}}},
            {"an inner box may stick out", "intersection box\n inner_collision true", {{0, 0, 102}, {0, 0, 1}}},
            {"a longer step", "", {{103, 0, 0}, {-20, 0, 0}}, {{{103, 0, 0}, {20, 0, 0}}}, "scale_velocity 2"},
        });
}

// A zero normal gives each point the distance 0, so the particle counts as lying on the plane and
// is put back one step, which cancels its movement. A box collides while it straddles the plane:
// at 11.5 it reaches down to 9.5, but at 7 it ends at 9, wholly below.
TEST_F(ColliderTest, Plane)
{
    const std::string floor = "normal 0 1 0\n position 0 10 0\n";
    // About to cross: 10.5 less a step of 1 is below 10, so (4, -10, 0) is mirrored and halved to
    // (2, 5, 0). The normal is used at its given length: (0, 2, 0) turns -10 into -10 + 2 * 20 * 2
    // = 70. Flow adds frame time * speed * normal, 0.1 * 50 * 2 = 10, without the velocity scale.
    expectCollisions(
        "PlaneCollider",
        {
            {"above", floor, {{0, 11.5f, 0}, {5, -10, 0}}},
            {"about to cross", floor + "bouncyness 0.5", {{0, 10.5f, 0}, {4, -10, 0}}, {{{0, 10.5f, 0}, {2, 5, 0}}}},
            {"on it", floor, {{0, 10, 0}, {0, -10, 0}}, {{{0, 11, 0}, {0, 10, 0}}}},
            {"no normal holds all still", "", {{0, 50, 0}, {10, 0, 0}}, {{{-1, 50, 0}, {10, 0, 0}}}},
            {"a long normal", "normal 0 2 0", {{0, 0.5f, 0}, {0, -10, 0}}, {{{0, 0.5f, 0}, {0, 70, 0}}}},
            {"flow takes the plain frame time",
             "normal 0 2 0\n collision_type flow",
             {{0, 1, 0}, {30, -40, 0}},
             {{{0, 11, 0}, {30, -40, 0}}},
             "scale_velocity 3"},
            {"a box across it", floor + "intersection box", {{0, 11.5f, 0}, {0, -1, 0}}, {{{0, 11.6f, 0}, {0, 1, 0}}}},
            {"a box wholly below", floor + "intersection box", {{0, 7, 0}, {0, -1, 0}}},
        });
}

TEST_F(ColliderTest, Box)
{
    // The default sides of 100 put the faces 50 from the centre. The face that is hit decides
    // which part of the direction turns. Flow drops that part and multiplies the rest by minus the
    // friction: (-20, 8, 0) becomes (0, -4, 0) at 0.5, and zero at the default of 0. The system's
    // scale acts per axis: 2 1 1 moves the x faces to 100, so 101 less a step of 2 is inside,
    // while y 58 stays clear of 50.
    expectCollisions(
        "BoxCollider",
        {
            {"outside", "", {{52, 0, 0}, {-10, 0, 0}}},
            {"on a face", "bouncyness 0.5", {{50, 0, 0}, {-10, 20, 0}}, {{{51, -2, 0}, {5, 10, 0}}}},
            {"height", "box_height 20", {{0, -11, 0}, {10, 20, 0}}, {{{0, -11, 0}, {10, -20, 0}}}},
            {"depth, placed", "box_depth 20\n position 0 0 5", {{0, 0, 16}, {10, 0, -20}}, {{{0, 0, 16}, {10, 0, 20}}}},
            {"x wins a tie", "", {{-51, -51, 0}, {20, 20, 0}}, {{{-51, -51, 0}, {-20, 20, 0}}}},
            {"flow stops", "collision_type flow", {{51, 0, 0}, {-20, 8, 0}}, {{{51, 0, 0}, {0, 0, 0}}}},
            {"flow reverses",
             "collision_type flow\n friction 0.5",
             {{51, 0, 0}, {-20, 8, 0}},
             {{{51, 0, 0}, {0, -4, 0}}}},
            {"none", "collision_type none", {{51, 0, 0}, {-20, 8, 0}}, {{{51, 0, 0}, {-20, 8, 0}}}},
            {"inner", "inner_collision true", {{0, 49, 0}, {5, 20, 0}}, {{{0, 49, 0}, {5, -20, 0}}}},
            {"scaled along x", "", {{101, 0, 0}, {-20, 0, 0}}, {{{101, 0, 0}, {20, 0, 0}}}, "scale 2 1 1"},
            {"not along y", "", {{0, 60, 0}, {0, -20, 0}}, {}, "scale 2 1 1"},
            {"a deep particle", "intersection box", {{0, 0, 53.5f}, {0, 0, -10}}, {{{0, 0, 53.5f}, {0, 0, 10}}}},
            {"a narrow particle", "intersection box", {{53.5f, 0, 0}, {-10, 0, 0}}},
            {"a negative size holds nothing", "box_width -10", {{0, 0, 0}, {1, 0, 0}}},
        });
}

TEST_F(ColliderTest, ABoxOfNegativeSizeCanBeCopied)
{
    BoxCollider copy = static_cast<BoxCollider&>(collider("BoxCollider", "box_width -10"));
    EXPECT_EQ(copy.getWidth(), -10);
}

TEST_F(ColliderTest, OnlyVisualParticlesHaveABox)
{
    for (const std::string intersection : {"point", "box"})
    {
        // The particle lies inside the sphere, so the point test flags it. An emitter has no
        // dimensions, which leaves the box test nothing to work with.
        Particle emitted(Particle::ParticleType::Emitter);
        ParticleAffector& sphere = collider("SphereCollider", "intersection " + intersection);
        sphere._affect(technique(), &emitted, 0.1f);
        EXPECT_EQ(emitted.hasEventFlags(Particle::Collided), intersection == "point");
    }
}

TEST_F(ColliderTest, FrictionDampsBothSpinsWithOneRandomSign)
{
    ParticleAffector& sphere = collider("SphereCollider", "friction 0.25");
    std::set<std::pair<float, float>> spins;
    // Both spins are scaled by 0.75 and share one sign, so 3 never comes with 6. At even odds, 20
    // rounds miss one of the two outcomes about twice in a million runs.
    for (int round = 0; round < 20; ++round)
    {
        VisualParticle probe;
        probe.rotationSpeed = 4;
        probe.zRotationSpeed = -8;
        sphere._affect(technique(), &probe, 0.1f);
        spins.emplace(probe.rotationSpeed, probe.zRotationSpeed);
    }
    EXPECT_THAT(spins, testing::ElementsAre(testing::Pair(-3, 6), testing::Pair(3, -6)));
}

TEST_F(ColliderTest, ThePlaneFollowsItsSystem)
{
    throwAt("affector PlaneCollider {\n normal 0 1 0\n position 0 -100 0\n }");
    update(0.1f, 2);
    EXPECT_THAT(particle().position, Near(6, -8, 0));

    // Raises the plane to -10. From -8 the next step would reach -12, so the particle turns first
    // and rises to -4, then 0.
    node->setPosition(0, 90, 0);
    update(0.1f, 2);
    EXPECT_THAT(particle().position, Near(12, 0, 0));
}

TEST_F(ColliderTest, APlaneCanComeFromAnAlias)
{
    EXPECT_THAT(compile("alias Floor {\n affector PlaneCollider {\n position 0 -6 0\n normal 0 1 0\n }\n }"),
                testing::IsEmpty());
    throwAt("use_alias Floor");
    update(0.1f, 2);
    EXPECT_THAT(particle().position, Near(6, 0, 0));
}

TEST_F(ColliderTest, WithoutATechniqueThePlaneGoesThroughItsPositionAndAStepIsOneSecond)
{
    PlaneCollider plane;
    plane.position = {0, 10, 0};
    plane.setNormal({0, 1, 0});
    plane._preProcessParticles(nullptr, 0.01f);

    VisualParticle probe;
    probe.position = {0, 14, 0};
    probe.direction = {0, -5, 0};
    // In 0.01 seconds the probe would only get to 13.95. It turns because the step is taken as a
    // full second: 14 - 5 = 9, below the plane at 10.
    plane._affect(nullptr, &probe, 0.01f);
    EXPECT_THAT(probe.direction, Near(0, 5, 0));
}

TEST_F(ColliderTest, CollisionsThatGainSpeedNeverOverflow)
{
    for (const std::string type :
         {"PlaneCollider {", "SphereCollider {\n inner_collision true", "BoxCollider {\n inner_collision true"})
    {
        SCOPED_TRACE(type);
        throwAt("affector " + type + "\n bouncyness 3\n friction 5\n }");
        particle().zRotationSpeed = 1;
        // Tripled at each collision, a speed of 50 would leave the float range after 78 of them.
        update(0.1f, 400);
        EXPECT_TRUE(isFinite(particle().position) && isFinite(particle().direction));
        EXPECT_TRUE(std::isfinite(particle().zRotationSpeed));
    }
}

TEST_F(ColliderTest, AFlowOverASphereThatTheScaleMakesEndlessKeepsTheParticleFinite)
{
    // Both scales take the radius past the largest float, the second because 3e38 * 100 overflows.
    // Flow places particles on the surface, which would then be infinitely far away.
    for (const std::string scale : {"inf 0 0", "3e38 3e38 3e38"})
    {
        SCOPED_TRACE(scale);
        play(inSystem("scale " + scale + "\n" +
                      section("technique", burst(1, "velocity 10\ntime_to_live 100") +
                                               section("affector SphereCollider", "collision_type flow"))));
        update(0.1f, 3);
        ASSERT_EQ(particles().size(), 1u);
        EXPECT_TRUE(isFinite(particle().position));
    }
}

TEST_F(ColliderTest, ErrorsNameTheShortIntersectionKeywordAndChangeNothing)
{
    const auto errors =
        compile(inTechnique("affector BoxCollider {\n collision_intersection box box\n collision_type stick\n }"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0].message,
                testing::AllOf(testing::HasSubstr("intersection"), testing::Not(testing::HasSubstr("collision_"))));
    EXPECT_EQ(errors[1].line, 3);
    EXPECT_EQ(errors[1].message, "SF Compiler: stick is not a valid collision_type");

    // The rejected values do not prevent the template from being created; the collider keeps its
    // defaults.
    auto* box = static_cast<BoxCollider*>(create("Test")->getTechnique(0)->getAffector(0));
    EXPECT_EQ(box->getIntersectionType(), BaseCollider::IntersectionType::Point);
    EXPECT_EQ(box->getCollisionType(), BaseCollider::CollisionType::Bounce);
}

TEST_F(ColliderTest, TheBaseIsRegisteredButCannotBeCreated)
{
    EXPECT_THAT([] { manager().createAffector("Dummy02"); },
                testing::ThrowsMessage<Ogre::UnimplementedException>(testing::HasSubstr(
                    "SF: BaseColliderFactory is a dummy factory. in BaseColliderFactory::createAffector")));
}

} // namespace Sparkfield::Testing
