#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreRadixSort.h>

#include <cmath>

namespace Sparkfield::Testing
{

using SortingTest = EffectTest;

// The spread of the depths decides how many digits the keys differ in.
TEST_F(SortingTest, GivesTheOrderOfOgresRadixSortEvenForEqualKeys)
{
    struct Case
    {
        const char* renderer;
        float spread;
        bool ties;
    };
    // Billboards that face the camera's place are sorted by distance; the others along the camera's direction.
    for (const auto& [renderer, spread, ties] :
         {Case{"", 20, true}, Case{"", 1, false}, Case{"", 1e-3f, false}, Case{"", 0, true},
          Case{"accurate_facing true", 20, true}, Case{"accurate_facing true", 1, false},
          Case{"accurate_facing true", 1e-3f, false}})
    {
        SCOPED_TRACE(std::string(renderer) + ", " + std::to_string(spread));
        const bool byDistance = *renderer != 0;
        Ogre::RadixSort<std::vector<VisualParticle*>, VisualParticle*, float> reference;
        playTechnique("visual_particle_quota 6000\n" + section("renderer Billboard", renderer) + volley("Gun", 0));
        update(0);
        const Ogre::Vector3 eye = camera->getDerivedPosition();
        const Ogre::Vector3 back = -camera->getDerivedDirection();
        const auto keyOf = [&](const VisualParticle* each)
        { return byDistance ? -eye.squaredDistance(each->position) : back.dotProduct(each->position); };

        for (const unsigned int more : {1, 1, 100, 5000})
        {
            technique()->forceEmission(technique()->getEmitter(0), more);
            for (VisualParticle* each : particles())
            {
                // Depths of both signs about the origin, or close together far from it; with ties, half of them
                // coincide with others.
                const float depth = Ogre::Math::RangeRandom(-spread, spread);
                const float offset = spread < 10 ? -3000.0f : 0.0f;
                each->position.z = offset + (ties && Ogre::Math::UnitRandom() < 0.5f ? std::round(depth) : depth);
            }

            // The second time the list is in order already.
            for (int time = 0; time < 2; ++time)
            {
                std::vector<VisualParticle*> expected = particles();
                reference.sort(expected, keyOf);
                technique()->_sortVisualParticles(camera);
                ASSERT_EQ(particles(), expected) << particles().size() << " particles";
            }
        }
    }
}

} // namespace Sparkfield::Testing
