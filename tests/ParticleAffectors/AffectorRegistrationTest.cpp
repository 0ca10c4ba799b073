/*
 * Checks from the engine's log that the particle affector types were registered under the expected
 * names and in a fixed order.
 */
#include "support/Fixture.h"

namespace Sparkfield::Testing
{

using AffectorRegistrationTest = EffectTest;

TEST_F(AffectorRegistrationTest, AllTwentySevenTypesAreRegisteredInOrder)
{
    const std::string prefix = "Sparkfield: Particle Affector Type '";
    std::string types;
    // The name lies between the prefix and the last apostrophe of the line. The blank added after
    // it is why the expected text ends in one.
    for (const std::string& line : engine.log())
        if (line.starts_with(prefix))
            types += line.substr(prefix.size(), line.rfind('\'') - prefix.size()) + " ";

    EXPECT_EQ(types, "Dummy01 LinearForce Gravity ParticleFollower Vortex Randomiser Line Scale Scale2 ScaleVelocity "
                     "GeometryRotator TextureRotator TextureAnimator Jet Align FlockCentering CollisionAvoidance "
                     "VelocityMatching Colour SineForce Dummy02 SphereCollider PlaneCollider BoxCollider "
                     "InterParticleCollider PathFollower ForceField ");
}

} // namespace Sparkfield::Testing
