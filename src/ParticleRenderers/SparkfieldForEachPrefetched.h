#pragma once

#include "SparkfieldVisualParticle.h"

#include <span>

namespace Sparkfield
{

/// Visits the particles in order while those further on are fetched: recycling scatters a pool all over its memory.
template <class Visit>
void forEachPrefetched(std::span<VisualParticle* const> particles, bool readsOrientation, Visit visit)
{
    constexpr std::size_t DISTANCE = 16;
    const auto prefetch = [readsOrientation](const VisualParticle* particle)
    {
        __builtin_prefetch(&particle->position);
        __builtin_prefetch(&particle->colour);
        if (readsOrientation)
            __builtin_prefetch(&particle->orientation);
    };

    for (const VisualParticle* particle : particles.first(std::min(DISTANCE, particles.size())))
        prefetch(particle);
    for (std::size_t i = 0; i < particles.size(); ++i)
    {
        if (i + DISTANCE < particles.size())
            prefetch(particles[i + DISTANCE]);
        visit(*particles[i]);
    }
}

} // namespace Sparkfield
