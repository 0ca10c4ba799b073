#include "ParticleAffectors/SparkfieldColourAffector.h"

#include "Model/SparkfieldFloat4.h"
#include "SparkfieldMath.h"
#include "SparkfieldVisualParticle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sparkfield
{

namespace
{

/// Each component held within the world's limit, and NaN at the lower end.
Ogre::ColourValue heldWithinLimit(const Ogre::ColourValue& colour)
{
    static constexpr Float4 LOW{-WORLD_LIMIT, -WORLD_LIMIT, -WORLD_LIMIT, -WORLD_LIMIT};
    static constexpr Float4 HIGH{WORLD_LIMIT, WORLD_LIMIT, WORLD_LIMIT, WORLD_LIMIT};
    Ogre::ColourValue held;
    storeFloat4(held.ptr(), heldBetween(loadFloat4(colour.ptr()), LOW, HIGH));
    return held;
}

/// The blend carried back before the first entry, as the arithmetic gives it, which may be past the world's limit or
/// infinite. An age far below 0, which a life lengthened past its length has, or a first step of the shortest length,
/// takes it past the largest float: there a component that the step leaves as it is keeps its colour rather than
/// becoming NaN.
Ogre::ColourValue blendBefore(const ColourAffector::ColourMap& colours, float age)
{
    const auto& [firstAge, first] = *colours.begin();
    const auto next = colours.begin() + 1;
    if (next == colours.end())
        return first;

    // Only an age of minus infinity before a step longer than the largest float makes a share that is not a number.
    const auto& [nextAge, nextColour] = *next;
    const float share = (age - firstAge) / (nextAge - firstAge);
    Ogre::ColourValue blend =
        first + (nextColour - first) * (std::isnan(share) ? -std::numeric_limits<float>::infinity() : share);
    for (std::size_t component = 0; component < 4; ++component)
        if (std::isnan(blend[component]))
            blend[component] = first[component];
    return blend;
}

/// The carried-back blend, held within the world's limit. Out of line, since only ages before the first entry come
/// here.
[[gnu::cold, gnu::noinline]] Ogre::ColourValue carriedBack(const ColourAffector::ColourMap& colours, float age)
{
    return heldWithinLimit(blendBefore(colours, age));
}

/// Gives the particle the carried-back blend times the colour that it was emitted with, and holds only the product, so
/// that one within the world's limit is the one that the arithmetic gives even where the blend alone is past it. Where
/// the blend overflows a float, the product is worked out in doubles, in which it is finite for every finite age. Out
/// of line, and it stores the colour itself, so that the common path keeps its few steps.
[[gnu::cold, gnu::noinline]] void multiplyCarriedBack(const ColourAffector::ColourMap& colours, float age,
                                                      VisualParticle& particle)
{
    const Ogre::ColourValue& factor = particle.originalColour;
    const Ogre::ColourValue blend = blendBefore(colours, age);
    Ogre::ColourValue product = blend * factor;
    for (std::size_t component = 0; component < 4; ++component)
    {
        if (std::isfinite(blend[component]))
            continue;
        const auto& [firstAge, first] = *colours.begin();
        const auto& [nextAge, nextColour] = *(colours.begin() + 1);
        const double share = (double(age) - firstAge) / (double(nextAge) - firstAge);
        const double exact = first[component] + (double(nextColour[component]) - first[component]) * share;
        // Only an age of minus infinity leaves it infinite; it is then held first, as the colours of `set` are.
        const double held = std::isfinite(exact) ? exact : double(blend[component] < 0 ? -WORLD_LIMIT : WORLD_LIMIT);
        product[component] = float(std::clamp(held * factor[component], -double(WORLD_LIMIT), double(WORLD_LIMIT)));
    }
    particle.colour = heldWithinLimit(product);
}

/// The table's colour at the age, within the world's limit, since the table's colours are. Only before the first entry
/// can the blend run past it.
[[gnu::always_inline]] inline Ogre::ColourValue colourAt(const ColourAffector::ColourMap& colours, float age)
{
    if (age < colours.begin()->first) [[unlikely]]
        return carriedBack(colours, age);
    return colours.valueAt(age);
}

/// `multiply`: the table's colour at the particle's age times the colour that it was emitted with, held within the
/// world's limit after the product.
[[gnu::always_inline]] inline void multiplyColour(const ColourAffector::ColourMap& colours, VisualParticle& particle)
{
    const float age = particle.calculateTimeFraction();
    if (age < colours.begin()->first) [[unlikely]]
        return multiplyCarriedBack(colours, age, particle);
    particle.colour = heldWithinLimit(colours.valueAt(age) * particle.originalColour);
}

} // namespace

void ColourAffector::addColour(float time, const Ogre::ColourValue& colour)
{
    mColours.set(time, heldWithinLimit(colour));
}

void ColourAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual || mColours.empty())
        return;

    if (mColourOperation == ColourOperation::Set)
        visual->colour = colourAt(mColours, visual->calculateTimeFraction());
    else
        multiplyColour(mColours, *visual);
}

void ColourAffector::affectBlock(ParticleAffector& affector, ParticleTechnique*, ParticleBlock block, float)
{
    // Nothing here calls out, so the settings hold for the whole block.
    const auto& self = static_cast<const ColourAffector&>(affector);
    const ColourMap& colours = self.mColours;
    if (colours.empty())
        return;

    if (self.mColourOperation == ColourOperation::Set)
        for (VisualParticle* particle : block)
            particle->colour = colourAt(colours, particle->calculateTimeFraction());
    else
        for (VisualParticle* particle : block)
            multiplyColour(colours, *particle);
}

BlockPass ColourAffector::_getBlockPass() const
{
    return BlockPass::of(*this, Purity::Pure, &affectBlock);
}

void ColourAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<ColourAffector*>(affector);
    target->mColours = mColours;
    target->mColourOperation = mColourOperation;
}

} // namespace Sparkfield
