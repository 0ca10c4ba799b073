#pragma once

#include "Model/SparkfieldPrefetch.h"
#include "SparkfieldTechnique.h"

#include <cmath>

namespace Sparkfield
{

/// Switches the technique's spatial hash on or off, whoever else may be using it.
inline void useNeighbours(ParticleTechnique* technique, bool used)
{
    if (technique)
        technique->setSpatialHashingUsed(used);
}

/// Visits the others that stood in the particle's bucket of the spatial hash in the last frame, until `visit` returns
/// true. They can be far away, have expired since, or come more than once.
template <class Visit>
void findNeighbour(const ParticleTechnique* technique, const Particle& particle, Visit visit)
{
    SpatialHashTable<Particle*>* table = technique ? technique->getSpatialHashTable() : nullptr;
    if (!table)
        return;

    const std::vector<Particle*>& bucket = table->getCell(particle.position);
    for (std::size_t index = 0; index < bucket.size(); ++index)
    {
        if (index + PREFETCH_DISTANCE < bucket.size())
            __builtin_prefetch(&bucket[index + PREFETCH_DISTANCE]->position);
        if (bucket[index] != &particle && visit(*bucket[index]))
            return;
    }
}

/// Visits those of them that are nearer than `radius`.
template <class Visit>
void forEachNeighbourWithin(float radius, const ParticleTechnique* technique, const Particle& particle, Visit visit)
{
    findNeighbour(technique, particle,
                  [&](const Particle& other)
                  {
                      // The first test spares most of them the root; the second decides as `distance` would.
                      const float squaredDistance = other.position.squaredDistance(particle.position);
                      if (squaredDistance <= radius * radius && std::sqrt(squaredDistance) < radius)
                          visit(other);
                      return false;
                  });
}

} // namespace Sparkfield
