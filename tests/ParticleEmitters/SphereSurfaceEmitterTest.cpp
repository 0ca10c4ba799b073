/*
 * Checks that a sphere surface emitter puts its particles at the distance of its radius and, with
 * auto_direction, sends them along the line through the centre, even when the system is turned.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{

namespace
{

const RoundTripRows rows{"emitter SphereSurface",
                         {
                             {"radius -3"},
                             {"sphere_surface_em_radius 3", "radius 3"},
                             {"radius 10", ""},
                         }};

using SphereSurfaceEmitterTest = EmitterFixture;

TEST_F(SphereSurfaceEmitterTest, ParticlesHeadOutOfATurnedSystemAndInwardWithANegativeRadius)
{
    for (const float radius : {10.0f, -4.0f})
    {
        playEmitter("SphereSurface", "auto_direction true\n velocity 1\n radius " + std::to_string(radius));
        node->roll(Ogre::Degree(50));
        ASSERT_EQ(force(50).size(), 50u);
        for (const VisualParticle* each : particles())
        {
            EXPECT_NEAR(each->position.length(), std::abs(radius), 1e-3f);
            // Dividing by the signed radius gives a unit vector, matching the velocity of 1. For
            // -4 it points back to the centre: a particle at (4, 0, 0) heads along (-1, 0, 0).
            EXPECT_THAT(each->direction, Near(each->position / radius));
        }
    }
}

} // namespace

} // namespace Sparkfield::Testing
