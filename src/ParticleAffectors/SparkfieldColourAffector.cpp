#include "ParticleAffectors/SparkfieldColourAffector.h"

#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void ColourAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual || mColours.empty())
        return;

    const Ogre::ColourValue colour = mColours.valueAt(visual->calculateTimeFraction());
    visual->colour = mColourOperation == ColourOperation::Set ? colour : colour * visual->originalColour;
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
            particle->colour = colours.valueAt(particle->calculateTimeFraction());
    else
        for (VisualParticle* particle : block)
            particle->colour = colours.valueAt(particle->calculateTimeFraction()) * particle->originalColour;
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
