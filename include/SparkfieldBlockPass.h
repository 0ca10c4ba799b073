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

    using Run = void (*)(ParticleAffector&, ParticleTechnique*, ParticleBlock, float timeElapsed);

    /// The same, for a class with a loop of its own, which does to each particle of the block what `_affect` does.
    template <class Affector>
    static BlockPass of(const Affector& affector, Purity purity, Run run)
    {
        BlockPass pass = of(affector, purity);
        if (pass.run)
            pass.run = run;
        return pass;
    }

    Purity purity = Purity::Unknown;
    Run run = nullptr;

private:
    template <class Affector>
    [[gnu::flatten]] static void affectEach(ParticleAffector& affector, ParticleTechnique* technique,
                                            ParticleBlock block, float timeElapsed)
    {
        for (VisualParticle* particle : block)
        {
            if (!asVisual(particle))
                __builtin_unreachable(); // Lets the compiler drop the same test from `_affect`.
            static_cast<Affector&>(affector).Affector::_affect(technique, particle, timeElapsed);
        }
    }
};

} // namespace Sparkfield
