/*
 * Checks that the particles of a point emitter start and head where the node's move and roll put
 * them.
 */
#include "support/Fixture.h"

namespace Sparkfield::Testing
{

using PointEmitterTest = EffectTest;

TEST_F(PointEmitterTest, StartsEveryParticleAtItsPlaceInTheWorld)
{
    playTechnique(R"(
        position 0 0 5
        emitter Point
        {
            position 10 0 0
            direction 1 0 0
            angle 0
            velocity 2
        })");
    node->setPosition(100, 0, 0);
    node->roll(Ogre::Degree(90));
    update(0.25f, 2);

    ASSERT_EQ(particles().size(), 5u);
    for (const VisualParticle* emitted : particles())
    {
        // The roll turns (10, 0, 0) into (0, 10, 0); the node's 100 and the technique's 5 are
        // added to that.
        EXPECT_THAT(emitted->originalPosition, Near(100, 10, 5));
        EXPECT_THAT(emitted->direction, Near(0, 2, 0));
    }
}

} // namespace Sparkfield::Testing
