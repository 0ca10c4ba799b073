/*
 * Tests the externs that are attached to a scene node: gravity, the sphere and box colliders, and
 * the vortex. Row tables state in which form a script is written back. The fixture supplies
 * particles at rest and an anchor node, and the tests check how particles move as the anchor or
 * the extern changes. Attaching comes after playing, as the extern is looked up in the technique
 * that plays.
 */
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "Externs/SparkfieldVortexExtern.h"

#include <cmath>

namespace Sparkfield::Testing
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A row holds a script and the text expected back. An empty text marks values that equal the
// defaults and are left out, and a missing one means that the script returns unchanged.
const RoundTripRows gravityRows{"extern Gravity",
                                {
                                    {"gravity 1", ""},
                                    {"distance_threshold 40\ngravity 2.5"},
                                    {"attachable_distance_threshold 40", "distance_threshold 40"},
                                }};
const RoundTripRows sphereRows{
    "extern SphereCollider",
    {
        {"radius 100\nintersection point\ncollision_type bounce", ""},
        {"distance_threshold 9\nradius 5\nfriction 0.5\nbouncyness 0.2\nintersection box\ncollision_type none"},
        {"attachable_distance_threshold 9\nsphere_collider_radius 5\ncollision_friction 0.5\ncollision_bouncyness 0.2\n"
         "collision_intersection box",
         "distance_threshold 9\nradius 5\nfriction 0.5\nbouncyness 0.2\nintersection box"},
        {"collision_type flow"},
    }};
// The box writes collision_intersection where the sphere writes intersection, and each reads the
// other's word as well.
const RoundTripRows boxRows{
    "extern BoxCollider",
    {
        {"distance_threshold 9\nbox_width 1\nbox_height 2\nbox_depth 3\nfriction 0.5\nbouncyness 0.2\n"
         "collision_intersection box\ncollision_type flow"},
        {"box_collider_width 1\nbox_collider_height 2\nbox_collider_depth 3", "box_width 1\nbox_height 2\nbox_depth 3"},
        {"attachable_distance_threshold 9\ncollision_friction 0.5\ncollision_bouncyness 0.2\nintersection box",
         "distance_threshold 9\nfriction 0.5\nbouncyness 0.2\ncollision_intersection box"},
        {"collision_intersection point\ncollision_type bounce", ""},
        {"collision_type none"},
    }};
const RoundTripRows vortexRows{"extern Vortex",
                               {
                                   {"rotation_speed 1", ""},
                                   {"distance_threshold 9\nrotation_axis 0 1 0\nrotation_speed 2"},
                                   {"attachable_distance_threshold 9\nvortex_aff_vector 0 1 0\nvortex_aff_speed 2",
                                    "distance_threshold 9\nrotation_axis 0 1 0\nrotation_speed 2"},
                                   {"rotation_speed dyn_curved_linear {\n control_point 0 1\n control_point 1 5\n }"},
                               }};

class AttachableExternsTest : public EffectTest
{
protected:
    /// Particles at rest at these distances along x.
    static std::string restingAt(std::initializer_list<int> places)
    {
        // One emitter for each place, in the given order, so particle(0) is the one at the first
        // place.
        std::string emitters;
        for (const int x : places)
            emitters += volley("", 1, "velocity 0\nposition " + std::to_string(x) + " 0 0");
        return emitters;
    }

    // Null when the technique has no extern of that name, as with the affector in the spark test.
    Attachable* attachable() const { return static_cast<Attachable*>(technique()->getExtern("it")); }

    void attachAt(const Ogre::Vector3& position)
    {
        anchor->setPosition(position);
        anchor->attachObject(attachable());
    }

    Ogre::SceneNode* anchor = scene->getRootSceneNode()->createChildSceneNode();
};

TEST_F(AttachableExternsTest, GravityFollowsItsNodeAndPullsOnlyWhatIsNearIt)
{
    playTechnique(restingAt({0, 1000}) + section("extern Gravity it", "gravity 50\ndistance_threshold 10"));
    const auto pulls = [&]
    {
        // Each measurement starts from rest, and freezing keeps the particles in place, so the
        // direction after the step is the pull alone.
        for (VisualParticle* each : particles())
        {
            each->direction = Ogre::Vector3::ZERO;
            each->setFreezed(true);
        }
        step(1);
        return std::vector{particle(0).direction, particle(1).direction};
    };
    const auto none = Near(0, 0, 0);
    step(1);

    attachAt({0, 10, 0});
    // The pull is 50 divided by the distance: 5 at a distance of 10, which still counts as near,
    // and nothing at 10.001.
    EXPECT_THAT(pulls(), ElementsAre(Near(0, 5, 0), none));
    anchor->setPosition(0, 10.001f, 0);
    EXPECT_THAT(pulls(), ElementsAre(none, none));
    anchor->setPosition(1000, 0, -5);
    // The second particle is now 5 away and gets 50 / 5 = 10, while the first is out of reach.
    EXPECT_THAT(pulls(), ElementsAre(none, Near(0, 0, -10)));

    // The extern is where its node is, whatever the system's place and scale.
    node->setPosition(300, 0, 0);
    system->setScale({2, 2, 2});
    system->setScaleVelocity(3);
    // The distance is still 5, so only the velocity scale shows: 10 times 3.
    EXPECT_THAT(pulls(), ElementsAre(none, Near(0, 0, -30)));

    anchor->detachAllObjects();
    EXPECT_THAT(pulls(), ElementsAre(none, none));
}

TEST_F(AttachableExternsTest, ASparkIsPlacedWhereAParticleHitsTheCollider)
{
    // Three ways to put a surface at 21, from a centre at 31: a radius of 10, or half a width of
    // 20. The affector has a position of its own, while the externs get theirs from the anchor.
    const std::string colliders[] = {section("extern SphereCollider it", "radius 10"),
                                     section("extern BoxCollider it", "box_width 20"),
                                     section("affector BoxCollider", "box_width 20\nposition 31 0 0")};
    for (const std::string& collider : colliders)
    {
        SCOPED_TRACE(collider);
        play(inSystem(section("technique", volley("ball", 1) + collider +
                                               section("observer OnCollision",
                                                       section("handler DoPlacementParticle", "force_emitter spark"))) +
                      section("technique", volley("spark", 0, "velocity 0"))));
        // Frees the template name for the next round, and the system that already plays goes on
        // without it.
        manager().destroyParticleSystemTemplate("Test");
        if (attachable())
            attachAt({31, 0, 0});

        // The ball is at 20 after nine frames, and the next step would take it past the surface at 21.
        update(0.25f, 9);
        EXPECT_THAT(particles(1), SizeIs(0));
        update(0.25f, 4);
        EXPECT_THAT(particle().direction, Near(-10, 0, 0));
        ASSERT_THAT(particles(1), SizeIs(1));
        // At speed 10 a frame of 0.25 covers 2.5, so 17.5 is one step back from 20.
        EXPECT_THAT(particles(1)[0]->position, Near(17.5f, 0, 0));
    }
}

TEST_F(AttachableExternsTest, VortexWeakensWithDistanceAndTurnsWithItsNode)
{
    playTechnique(restingAt({35, 110, 111}) +
                  section("extern Vortex it", "distance_threshold 100\nrotation_axis 0 1 0\nrotation_speed 2"));
    // Turns the axis from y to z, so the particles circle in the xy plane.
    anchor->pitch(Ogre::Degree(90));
    attachAt({10, 0, 0});
    update(0.5f);

    // The first particle is 25 from the node, which leaves 1 - 25 / 100 = 0.75 of the speed, and 2
    // * 0.75 over half a second gives an angle of 0.75. At 110 the distance equals the threshold
    // and nothing is left.
    EXPECT_THAT(particle(0).position, Near(10 + 25 * std::cos(0.75f), 25 * std::sin(0.75f), 0));
    EXPECT_THAT(particle(1).position, Near(110, 0, 0));
    EXPECT_THAT(particle(2).position, Near(111, 0, 0));

    // Counting starts after the first update, so what that one allocates is left out.
    const AllocationCounter heap;
    update(0.1f, 5);
    EXPECT_EQ(heap.count(), 0u);
}

TEST_F(AttachableExternsTest, VortexNeedsAPositiveThresholdWhichACloneAlwaysHas)
{
    playTechnique(restingAt({0, 1000}));
    auto* vortex = static_cast<VortexExtern*>(technique()->createExtern("Vortex"));
    vortex->setName("it");
    vortex->setRotationVector({0, 0, 1});
    // Cloned after the name was set, as attachAt later finds the clone by it, and before the loop
    // changes the threshold.
    Extern* clone = manager().cloneExtern(vortex);
    attachAt({0, 0, 0});
    update(1);
    EXPECT_THAT(particle(1).position, Near(1000, 0, 0));

    // NaN has a case of its own because it compares false with any number, so a test for values up
    // to 0 would not catch it. The first particle sits on the node itself, at distance 0.
    for (const float threshold : {0.0f, -1.0f, std::nanf("")})
    {
        vortex->setDistanceThreshold(threshold);
        update(1);
        EXPECT_THAT(particle(0).position, Near(0, 0, 0));
        EXPECT_THAT(particle(0).orientation, Near(Ogre::Quaternion::IDENTITY));
    }

    // Destroying the extern takes it off the node and leaves the name to the clone.
    technique()->destroyExtern(vortex);
    EXPECT_EQ(anchor->numAttachedObjects(), 0u);
    technique()->addExtern(clone);
    attachAt({0, 0, 0});
    update(1);
    // One second at the default speed of 1 turns the particle by 1 radian, with no weakening to be
    // seen at a distance of 1000.
    EXPECT_THAT(particle(1).position, Near(1000 * std::cos(1.0f), 1000 * std::sin(1.0f), 0));
}

TEST_F(AttachableExternsTest, ExternsOfOneNameShareANodeAndOutliveIt)
{
    playTechnique(restingAt({5}) + section("extern Gravity it") + section("extern BoxCollider it", "box_width -4"));
    // Fetched by index, as a lookup by the shared name gives just one of them.
    for (const std::size_t index : {0, 1})
        anchor->attachObject(static_cast<Attachable*>(technique()->getExtern(index)));
    step(1);
    queue();
    const Ogre::Vector3 direction = particle().direction;
    EXPECT_LT(direction.x, 0);

    scene->destroySceneNode(anchor);
    step(1);
    // Without its node the extern no longer pulls, so the direction stays as it was.
    EXPECT_THAT(particle().direction, Near(direction));
}

TEST_F(AttachableExternsTest, CollidersNameTheKeywordAsWrittenAndHaveNoInnerCollisionKeyword)
{
    for (const std::string type : {"SphereCollider", "BoxCollider"})
    {
        // Two values where one is allowed and a keyword that these externs lack give one error
        // each. The first has to quote the word as written, also for the sphere, which itself
        // writes intersection.
        const auto errors =
            compile(inTechnique(section("extern " + type, "collision_intersection box box\ninner_collision true")));
        ASSERT_THAT(errors, SizeIs(2));
        EXPECT_THAT(errors[0].message, HasSubstr("collision_intersection must have 1"));
        EXPECT_THAT(errors[1].message, HasSubstr("\"inner_collision\" is not recognized"));
        // The template exists despite the errors, and the next round needs its name again.
        manager().destroyParticleSystemTemplate("Test");
    }
}

} // namespace
} // namespace Sparkfield::Testing
