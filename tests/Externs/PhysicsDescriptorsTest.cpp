#include "Externs/SparkfieldPhysicsDescriptors.h"

#include <gtest/gtest.h>

namespace Sparkfield::Testing
{

TEST(PhysicsDescriptorsTest, ConstructionSetsTheShapeTypeOfTheKindAndAssignmentCopiesIt)
{
    EXPECT_EQ(PhysicsShapeDesc().shapeType, PhysicsShapeType::Box);
    EXPECT_EQ(PhysicsBoxDesc({2, 3, 4}).shapeType, PhysicsShapeType::Box);
    EXPECT_EQ(PhysicsShapeDesc(PhysicsCapsuleDesc(2, 3)).shapeType, PhysicsShapeType::Capsule);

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
