#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreRadixSort.h>

#include <cmath>

namespace Sparkfield::Testing
{

using SortingTest = EffectTest;

TEST_F(SortingTest, GivesTheOrderOfOgresRadixSortEvenForEqualKeys)
{
    Ogre::RadixSort<std::vector<VisualParticle*>, VisualParticle*, float> reference;
    playTechnique("visual_particle_quota 6000\n" + section("renderer Billboard") + volley("Gun", 0));
    update(0);

    for (const unsigned int more : {1, 1, 100, 5000})
    {
        technique()->forceEmission(technique()->getEmitter(0), more);
        for (VisualParticle* each : particles())
        {
            // Depths of both signs, half of which coincide with others.
            const float depth = Ogre::Math::RangeRandom(-20, 20);
            each->position.z = Ogre::Math::UnitRandom() < 0.5f ? depth : std::round(depth);
        }

        // The second time the list is in order already.
        for (int time = 0; time < 2; ++time)
        {
            std::vector<VisualParticle*> expected = particles();
            reference.sort(expected, [&](const VisualParticle* each)
                           { return (-camera->getDerivedDirection()).dotProduct(each->position); });
            technique()->_sortVisualParticles(camera);
            EXPECT_EQ(particles(), expected);
        }
    }
}

} // namespace Sparkfield::Testing
