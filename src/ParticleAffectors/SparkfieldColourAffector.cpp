#include "ParticleAffectors/SparkfieldColourAffector.h"

#include "Model/SparkfieldFloat4.h"
#include "SparkfieldMath.h"
#include "SparkfieldVisualParticle.h"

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

/// The blend carried back before the first entry, held within the world's limit. An age far below 0, which a life
/// lengthened past its length has, or a first step of the shortest length, takes it past the largest float: there a
/// component that the step leaves as it is keeps its colour rather than becoming NaN. Out of line, since only such ages
/// come here.
[[gnu::cold, gnu::noinline]] Ogre::ColourValue carriedBack(const ColourAffector::ColourMap& colours, float age)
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
    return heldWithinLimit(blend);
}

/// The table's colour at the age, within the world's limit, since the table's colours are. Only before the first entry
/// can the blend run past it.
[[gnu::always_inline]] inline Ogre::ColourValue colourAt(const ColourAffector::ColourMap& colours, float age)
{
    if (age < colours.begin()->first) [[unlikely]]
        return carriedBack(colours, age);
    return colours.valueAt(age);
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

    const Ogre::ColourValue colour = colourAt(mColours, visual->calculateTimeFraction());
    visual->colour =
        mColourOperation == ColourOperation::Set ? colour : heldWithinLimit(colour * visual->originalColour);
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
            particle->colour =
                heldWithinLimit(colourAt(colours, particle->calculateTimeFraction()) * particle->originalColour);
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
