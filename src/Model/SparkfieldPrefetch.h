#pragma once

#include "SparkfieldVisualParticle.h"

#include <span>

// Recycling scatters the walk of a pool all over its memory, so every loop over it fetches ahead of itself.
namespace Sparkfield
{

/// In particles.
inline constexpr std::size_t PREFETCH_DISTANCE = 16;

/// How much of a particle a loop needs. Each includes those before it.
enum class Fields
{
    /// Position, direction and age.
    Motion,
    /// Colour and size.
    Look,
    Orientation,
    All
};

/// The particle may be null.
[[gnu::always_inline]] inline void prefetch(const VisualParticle* particle, Fields fields)
{
    if (!particle)
        return;

    __builtin_prefetch(&particle->position);
    if (fields >= Fields::Look)
        __builtin_prefetch(&particle->colour);
    if (fields >= Fields::Orientation)
        __builtin_prefetch(&particle->orientation);
    if (fields == Fields::All)
    {
        __builtin_prefetch(particle);
        __builtin_prefetch(&particle->mass);
    }
}

/// Fetches what a loop needs to get going.
[[gnu::always_inline]] inline void prefetchFirst(std::span<VisualParticle* const> particles, Fields fields)
{
    for (const VisualParticle* particle : particles.first(std::min(PREFETCH_DISTANCE, particles.size())))
        prefetch(particle, fields);
}

/// Fetches what a loop that has come to the index will soon need.
[[gnu::always_inline]] inline void prefetchBeyond(std::span<VisualParticle* const> particles, std::size_t index,
                                                  Fields fields)
{
    if (index + PREFETCH_DISTANCE < particles.size())
        prefetch(particles[index + PREFETCH_DISTANCE], fields);
}

template <class Visit>
void forEachPrefetched(std::span<VisualParticle* const> particles, Fields fields, Visit visit)
{
    prefetchFirst(particles, fields);
    for (std::size_t index = 0; index < particles.size(); ++index)
    {
        prefetchBeyond(particles, index, fields);
        visit(*particles[index]);
    }
}

} // namespace Sparkfield
