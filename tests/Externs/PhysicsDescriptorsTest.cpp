/*
 * Checks that constructing a descriptor, by copy too, gives it the shape type of its own kind,
 * while assignment takes over whatever type the source carries.
 */
#include "Externs/SparkfieldPhysicsDescriptors.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Sparkfield::Testing
{

TEST(PhysicsDescriptorsTest, ConstructionSetsTheShapeTypeOfTheKindAndAssignmentCopiesIt)
{
    EXPECT_EQ(PhysicsShapeDesc().shapeType, PhysicsShapeType::Box);
    const PhysicsCapsuleDesc capsule;
    EXPECT_EQ(capsule.shapeType, PhysicsShapeType::Capsule);
    EXPECT_EQ(std::tuple(capsule.radius, capsule.height, capsule.factor), std::tuple(1.0f, 100.0f, 0.5f));
    EXPECT_EQ(capsule.offset, Ogre::Vector3::ZERO);
    EXPECT_EQ(capsule.mask, (std::array<std::uint32_t, 4>{}));
    EXPECT_EQ(PhysicsBoxDesc({2, 3, 4}).shapeType, PhysicsShapeType::Box);
    // Slicing to the base has to keep Capsule, although a default base descriptor is a Box.
    EXPECT_EQ(PhysicsShapeDesc(PhysicsCapsuleDesc(2, 3)).shapeType, PhysicsShapeType::Capsule);

    // A type that does not fit the kind tells the two ways of copying apart: the copy is a Sphere
    // again, yet keeps the radius and mask.
    PhysicsSphereDesc mislabelled(7);
    mislabelled.shapeType = PhysicsShapeType::Capsule;
    mislabelled.mask[3] = 5;

    PhysicsSphereDesc copy(mislabelled);
    EXPECT_EQ(copy.shapeType, PhysicsShapeType::Sphere);
    EXPECT_EQ(copy.radius, 7);
    EXPECT_EQ(copy.mask[3], 5u);

    copy = mislabelled;
    EXPECT_EQ(copy.shapeType, PhysicsShapeType::Capsule);
}

} // namespace Sparkfield::Testing
