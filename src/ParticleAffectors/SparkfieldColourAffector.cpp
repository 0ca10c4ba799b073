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

BlockPass ColourAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void ColourAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<ColourAffector*>(affector);
    target->mColours = mColours;
    target->mColourOperation = mColourOperation;
}

} // namespace Sparkfield
