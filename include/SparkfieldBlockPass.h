#pragma once

#include "SparkfieldPurity.h"
#include "SparkfieldVisualParticle.h"

#include <span>
#include <typeinfo>

namespace Sparkfield
{

class ParticleAffector;

/// Live visual particles that follow each other in a technique's walk.
using ParticleBlock = std::span<VisualParticle* const>;

/// An affector's `_affect` as one loop over a block, which spares it a virtual call for each particle. Where nobody can
/// tell the difference, a technique takes a whole block through one step before it begins the next.
struct BlockPass
{
    /// Fewer particles would not pay for the calls, and more would not stay in the cache from step to step.
    static constexpr std::size_t MAX_PARTICLES = 64;

    /// The pass of the class Affector. An object of a subclass gets none, since its `_affect` may be another. Call this
    /// in the source file that defines `_affect`, so that the loop can take its body in.
    template <class Affector>
    static BlockPass of(const Affector& affector, Purity purity = Purity::Pure)
    {
        return typeid(affector) == typeid(Affector) ? BlockPass{purity, &affectEach<Affector>} : BlockPass{};
    }

    Purity purity = Purity::Unknown;
    void (*run)(ParticleAffector&, ParticleTechnique*, ParticleBlock, float timeElapsed) = nullptr;

private:
    template <class Affector>
    [[gnu::flatten]] static void affectEach(ParticleAffector& affector, ParticleTechnique* technique,
                                            ParticleBlock block, float timeElapsed)
    {
        // A type may have a loop of its own, which does what `_affect` does to each particle.
        if constexpr (requires(Affector & each) { each._affectBlock(technique, block, timeElapsed); })
            static_cast<Affector&>(affector)._affectBlock(technique, block, timeElapsed);
        else
            for (VisualParticle* particle : block)
            {
                if (!asVisual(particle))
                    __builtin_unreachable(); // Lets the compiler drop the same test from `_affect`.
                static_cast<Affector&>(affector).Affector::_affect(technique, particle, timeElapsed);
            }
    }
};

} // namespace Sparkfield
