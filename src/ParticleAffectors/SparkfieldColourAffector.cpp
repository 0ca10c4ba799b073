#include "ParticleAffectors/SparkfieldColourAffector.h"

#include "Model/SparkfieldFloat4.h"
#include "SparkfieldMath.h"
#include "SparkfieldVisualParticle.h"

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

/// Whether an age, which is never below 0, can come before the first entry, where the blend is carried back and can run
/// past the limit. Any other blend lies between two of the table's colours, which are held when they are set, and so
/// within the limit as they are.
bool isCarriedBack(const ColourAffector::ColourMap& colours)
{
    return colours.begin()->first > 0;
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

    const Ogre::ColourValue colour = mColours.valueAt(visual->calculateTimeFraction());
    if (mColourOperation != ColourOperation::Set)
        visual->colour = heldWithinLimit(colour * visual->originalColour);
    else if (isCarriedBack(mColours))
        visual->colour = heldWithinLimit(colour);
    else
        visual->colour = colour;
}

void ColourAffector::affectBlock(ParticleAffector& affector, ParticleTechnique*, ParticleBlock block, float)
{
    // Nothing here calls out, so the settings hold for the whole block.
    const auto& self = static_cast<const ColourAffector&>(affector);
    const ColourMap& colours = self.mColours;
    if (colours.empty())
        return;

    if (self.mColourOperation != ColourOperation::Set)
        for (VisualParticle* particle : block)
            particle->colour =
                heldWithinLimit(colours.valueAt(particle->calculateTimeFraction()) * particle->originalColour);
    else if (isCarriedBack(colours))
        for (VisualParticle* particle : block)
            particle->colour = heldWithinLimit(colours.valueAt(particle->calculateTimeFraction()));
    else
        for (VisualParticle* particle : block)
            particle->colour = colours.valueAt(particle->calculateTimeFraction());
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
