#pragma once

#include "SparkfieldTechnique.h"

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

    for (Particle* other : table->getCell(particle.position))
        if (other != &particle && visit(*other))
            return;
}

/// Visits those of them that are nearer than `radius`.
template <class Visit>
void forEachNeighbourWithin(float radius, const ParticleTechnique* technique, const Particle& particle, Visit visit)
{
    findNeighbour(technique, particle,
                  [&](const Particle& other)
                  {
                      if (other.position.distance(particle.position) < radius)
                          visit(other);
                      return false;
                  });
}

} // namespace Sparkfield
