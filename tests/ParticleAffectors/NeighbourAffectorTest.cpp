/*
 * Checks the affectors that steer a particle by its neighbours: collision, avoidance, velocity
 * matching and, for overflow only, flock centering. arrange places a known set of bodies and lets
 * the spatial hash take them in, after which a test either calls _affect for chosen particles or
 * runs update for a whole frame. Expected directions depend on the order of the particles, because
 * a particle handled earlier has already changed when a later one looks at it.
 */
#include "support/Fixture.h"
#include "support/RoundTrip.h"

#include "ParticleAffectors/SparkfieldInterParticleCollider.h"
#include "SparkfieldMath.h"

namespace Sparkfield::Testing
{

namespace
{

using Ogre::Vector3;

const RoundTripRows colliderRows{
    "affector InterParticleCollider",
    {
        {"adjustment 0.5\n collision_response angle_based_velocity"},
        {"ip_adjustment 2", "adjustment 2"},
        {"ip_collision_response angle_based_velocity", "collision_response angle_based_velocity"},
        {"adjustment 1\n collision_response average_velocity", ""},
    }};

const RoundTripRows avoidanceRows{"affector CollisionAvoidance",
                                  {{"avoidance_radius 5"}, {"avoidance_radius 100", ""}}};

const RoundTripRows matchingRows{"affector VelocityMatching",
                                 {{"radius 5"}, {"velocity_matching_radius 5", "radius 5"}, {"radius 100", ""}}};

struct Body
{
    Vector3 position;
    Vector3 direction{0, 0, 0};
    float mass = 1;
};

// Tests call arrange first and expectDirections last; both address particles by their index in the
// list of bodies.
class NeighbourAffectorTest : public EffectTest
{
protected:
    /// Frozen particles of radius 0.5, which the spatial hash has seen and no affector has. Cells are 15 units wide.
    void arrange(const std::string& type, const std::string& properties, const std::vector<Body>& bodies)
    {
        // With a rate of 0 the emitter adds nothing by itself, so forceEmission alone decides the
        // number and index i stays body i.
        playTechnique("emitter Point {\n emission_rate 0\n }\n affector " + type + " {\n" + properties + "\n }");
        update(0.1f);
        technique()->forceEmission(technique()->getEmitter(0), unsigned(bodies.size()));
        for (std::size_t index = 0; index < bodies.size(); ++index)
        {
            VisualParticle& placed = particle(index);
            placed.position = bodies[index].position;
            placed.direction = bodies[index].direction;
            placed.mass = bodies[index].mass;
            placed.setOwnDimensions(1, 1, 1);
            // Freezing keeps the positions fixed while the directions change, so the distances a
            // test relies on hold over many frames.
            placed.setFreezed(true);
        }
        // This frame brings the new positions into the hash. Without it the affector would look
        // for neighbours where the particles were emitted.
        update(0.1f);
    }

    void expectDirections(const std::vector<Vector3>& directions)
    {
        for (std::size_t index = 0; index < directions.size(); ++index)
            EXPECT_THAT(particle(index).direction, Near(directions[index])) << "particle " << index;
    }
};

} // namespace

TEST_F(NeighbourAffectorTest, OverlappingParticlesPartOnce)
{
    struct Case
    {
        std::string what;
        std::string properties;
        std::vector<Body> bodies;
        std::vector<Vector3> directions;
    };
    const Vector3 left(1, 1, 1), right(1.9f, 1, 1);
    const Case cases[] = {
        {"mean speed", "", {{left, {2, 0, 0}}, {right, {0, 4, 0}}}, {{-3, 0, 0}, {3, 0, 0}}},
        {"the partner's mass", "", {{left, {2, 0, 0}, 2}, {right, {0, 4, 0}, 3}}, {{-9, 0, 0}, {6, 0, 0}}},
        {"out of reach", "adjustment 0.8", {{left, {2, 0, 0}}, {right, {0, 4, 0}}}, {{2, 0, 0}, {0, 4, 0}}},
        {"by angle",
         "collision_response angle_based_velocity",
         {{left, {2, 7, 0}, 2}, {right, {-5, 0, 1}, 3}},
         {{-6, 0, 0}, {10, 0, 0}}},
        {"hit at rest", "", {{left}, {right, {-4, 0, 0}}}, {{-2, 0, 0}, {2, 0, 0}}},
        {"in one place", "", {{left, {2, 0, 0}}, {left, {0, 4, 0}}}, {{0, 0, 0}, {0, 0, 0}}},
        {"the first partner wins",
         "",
         {{left, {2, 0, 0}}, {right, {0, 4, 0}}, {{1.4f, 1, 1}, {0, 0, 8}}},
         {{-3, 0, 0}, {3, 0, 0}, {0, 0, 8}}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        arrange("InterParticleCollider", each.properties, each.bodies);
        // Both partners get their turn, yet the pair may part only once. In the row with masses a
        // second collision would start from (9 + 6) / 2 = 7.5 and give speeds of 22.5 and 15.
        for (VisualParticle* inTurn : particles())
            technique()->getAffector(0)->_affect(technique(), inTurn, 0.1f);
        expectDirections(each.directions);
    }
}

TEST_F(NeighbourAffectorTest, APartnerEarlierInTheWalkKeepsItsFlagAndTheHostCanSetTheBouncyness)
{
    arrange("InterParticleCollider", "", {{{1, 1, 1}}, {{1.9f, 1, 1}, {-4, 0, 0}}});
    // The setter is the way in because the script keyword bouncyness is refused for this type. The
    // mean speed of (0 + 4) / 2 = 2 is halved to 1.
    static_cast<InterParticleCollider*>(technique()->getAffector(0))->setBouncyness(0.5f);
    update(0.1f);

    expectDirections({{-1, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(particle(0).hasEventFlags(Particle::Collided));
    EXPECT_FALSE(particle(1).hasEventFlags(Particle::Collided));
}

// The emitter lies only 0.1 from the visual particle and is tried in both roles, first as the
// particle being affected and then as a possible neighbour during update.
TEST_F(NeighbourAffectorTest, OnlyVisualParticlesCollide)
{
    arrange("InterParticleCollider", "", {{{1, 1, 1}, {2, 0, 0}}});
    Particle emitted(Particle::ParticleType::Emitter);
    emitted.position = {1.1f, 1, 1};
    emitted.direction = {-2, 0, 0};
    technique()->getSpatialHashTable()->put(emitted.position, &emitted);
    technique()->getAffector(0)->_affect(technique(), &emitted, 0.1f);
    update(0.1f);

    expectDirections({{2, 0, 0}});
    EXPECT_THAT(emitted.direction, Near(-2, 0, 0));
}

// Both masses are 10, so each collision multiplies the speed by ten: the mean of 2 and 0 is 1,
// which becomes 10, then 100. Unchecked, that passes the largest float after 39 collisions, well
// within the 100 frames.
TEST_F(NeighbourAffectorTest, HeavyParticlesThatKeepCollidingNeverOverflow)
{
    arrange("InterParticleCollider", "", {{{1, 1, 1}, {2, 0, 0}, 10}, {{1.9f, 1, 1}, {0, 0, 0}, 10}});
    update(0.01f, 100);
    EXPECT_TRUE(std::isfinite(particle().direction.length()));
}

// A step of 4 seconds corrects four times the difference. With matching, 1 becomes 1 + (-1 - 1) *
// 4 = -7, and the swings keep growing.
TEST_F(NeighbourAffectorTest, FlockingThatOvershootsInLongStepsNeverOverflows)
{
    for (const std::string type : {"VelocityMatching", "FlockCentering"})
    {
        arrange(type, "", {{{1, 1, 1}, {1, 0, 0}}, {{2, 1, 1}, {-1, 0, 0}}});
        for (VisualParticle* each : particles())
        {
            // The frames cover 4 * 200 = 800 seconds, so a life of 1000 keeps the particles from
            // expiring before the end.
            each->timeToLive = each->totalTimeToLive = 1000;
            each->setFreezed(type == "VelocityMatching"); // Neighbours have to stay in their cell.
        }
        update(4, 200);
        EXPECT_TRUE(isFinite(particle().direction) && isFinite(particle().position)) << type;
    }
}

// Each neighbour adds its offset times the step, not normalised: the one 10 away gives the first
// particle -10 * 0.1 = -1 in x. The last body is exactly 12 away, which no longer counts as within
// the radius.
TEST_F(NeighbourAffectorTest, AvoidancePushesByTheWholeOffsetOfEachNeighbourWithinTheRadius)
{
    arrange("CollisionAvoidance", "avoidance_radius 12",
            {{{1, 1, 1}, {0, 0, 5}}, {{11, 1, 1}}, {{1, 3, 1}}, {{1, 1, 13}}});
    update(0.1f);
    expectDirections({{-1, -0.2f, 5}, {2, -0.2f, 0}, {-1, 0.4f, 0}, {0, 0, 0}});
}

// The first particle moves half-way from (1, 0, 0) to the mean (0, 1, 1) of two neighbours and
// ends at (0.5, 0.5, 0.5). The next one then matches that new value, not the old: y becomes 2 +
// (0.5 - 2) * 0.5 = 1.25. The last body, exactly 5 away from the first, stays out.
TEST_F(NeighbourAffectorTest, MatchingMovesTowardsTheMeanOfTheNeighboursAsTheyAreNow)
{
    arrange("VelocityMatching", "radius 5",
            {{{1, 1, 1}, {1, 0, 0}}, {{5, 1, 1}, {0, 2, 0}}, {{1, 5, 1}, {0, 0, 2}}, {{1, 1, 6}, {9, 9, 9}}});
    update(0.5f);
    expectDirections({{0.5f, 0.5f, 0.5f}, {0.25f, 1.25f, 0.25f}, {0.25f, 0.25f, 1.25f}, {9, 9, 9}});
}

TEST_F(NeighbourAffectorTest, AllGoThroughTheSpatialHashAndSurviveTheEndOfThePool)
{
    for (const std::string type : {"InterParticleCollider", "CollisionAvoidance", "VelocityMatching"})
    {
        SCOPED_TRACE(type);
        // The two are only 0.2 apart but lie on either side of the cell border at x = 15, so
        // neither may see the other.
        arrange(type, "", {{{14.9f, 1, 1}, {1, 0, 0}}, {{15.1f, 1, 1}, {-1, 0, 0}}});
        update(0.1f);
        expectDirections({{1, 0, 0}, {-1, 0, 0}});

        VisualParticle probe;
        const auto isSteered = [&]
        {
            probe.position = {14.5f, 1, 1};
            probe.direction = {0, 1, 0};
            // The probe is reused, and a Collided flag left from the previous call could keep the
            // collider from acting on it again.
            probe.setEventFlags(0);
            technique()->getAffector(0)->_affect(technique(), &probe, 0.1f);
            return probe.direction != Vector3(0, 1, 0);
        };
        EXPECT_TRUE(isSteered());

        // Once the hash is gone, the affector must find no neighbours instead of reaching for old
        // entries.
        technique()->_unprepare();
        EXPECT_FALSE(technique()->isSpatialHashingUsed());
        EXPECT_FALSE(isSteered());
    }
}

TEST_F(NeighbourAffectorTest, KeywordsOfRelatedTypesAreRefused)
{
    for (const std::string affector : {"InterParticleCollider {\n bouncyness 2", "CollisionAvoidance {\n radius 2"})
        EXPECT_EQ(compile(inTechnique("affector " + affector + "\n }")).size(), 1u) << affector;
}

} // namespace Sparkfield::Testing
