// Other tests rely on these helpers to see a fault; a helper that saw nothing would let them all pass.

#include "support/Fixture.h"

#include <OgreEntity.h>

#include <limits>

namespace Sparkfield::Testing
{

using FixtureTest = EffectTest;
using testing::Not;

TEST_F(FixtureTest, CountsPlainAndAlignedAllocations)
{
    // The operators are called directly because a compiler may leave out the allocation of a plain
    // `new` expression. The sum is 100 + 128 = 228 bytes.
    const AllocationCounter heap;
    ::operator delete(::operator new(100));
    ::operator delete(::operator new(128, std::align_val_t(64)), std::align_val_t(64));
    // Both values are read before the first expectation, which might allocate memory itself.
    const std::size_t count = heap.count();
    const std::size_t bytes = heap.bytes();

    EXPECT_EQ(count, 2u);
    EXPECT_EQ(bytes, 228u);

    const std::size_t before = heapBytesInUse();
    const std::vector<char> block(1'000'000);
    EXPECT_GE(heapBytesInUse(), before + block.size());
}

TEST_F(FixtureTest, NothingIsNearNaN)
{
    // Together these two lines bracket the tolerance: a difference of 0.0005 passes and one of
    // 0.01 does not.
    EXPECT_THAT(Ogre::Vector3(1, 2, 3), Near(1, 2, 3.0005f));
    EXPECT_THAT(Ogre::Vector3(1, 2, 3), Not(Near(1, 2, 3.01f)));
    // Each comparison with NaN is false, so a matcher that merely looked for too large a
    // difference would accept it.
    EXPECT_THAT(Ogre::Vector3(std::numeric_limits<float>::quiet_NaN(), 2, 3), Not(Near(1, 2, 3)));
}

TEST_F(FixtureTest, CollectsScriptErrors)
{
    EXPECT_THAT(compile("material M\n{\n    nonsense 1\n}"),
                testing::ElementsAre(testing::Field(&ScriptError::line, 3)));
}

TEST_F(FixtureTest, QueuesOnlyWhatTheCameraSees)
{
    Ogre::SceneNode* holder = scene->getRootSceneNode()->createChildSceneNode();
    holder->attachObject(scene->createEntity(makeSquareMesh("Square", 10)));
    EXPECT_EQ(queue().size(), 1u);

    // Moves the same square out of view, so that culling alone explains the empty queue.
    holder->setPosition(0, 0, 2000);
    EXPECT_EQ(queue().size(), 0u);
}

} // namespace Sparkfield::Testing
