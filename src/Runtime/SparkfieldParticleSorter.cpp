#include "Runtime/SparkfieldParticleSorter.h"

#include <OgreRadixSort.h>

namespace Sparkfield
{

namespace
{

/// One for all techniques, so that its buffers exist once.
Ogre::RadixSort<std::vector<VisualParticle*>, VisualParticle*, float> sorter;

} // namespace

void sortAlong(std::vector<VisualParticle*>& particles, const Ogre::Vector3& direction)
{
    sorter.sort(particles, [&](const VisualParticle* particle) { return direction.dotProduct(particle->position); });
}

void sortTowards(std::vector<VisualParticle*>& particles, const Ogre::Vector3& point)
{
    sorter.sort(particles, [&](const VisualParticle* particle) { return -point.squaredDistance(particle->position); });
}

} // namespace Sparkfield
