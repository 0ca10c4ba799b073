#include "ParticleAffectors/SparkfieldScale2Affector.h"

#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void Scale2Affector::_affect(ParticleTechnique*, Particle* particle, float)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual || mScales.empty())
        return;

    const float scale = mScales.valueAt(visual->calculateTimeFraction());
    visual->setOwnDimensions(visual->originalWidth * scale, visual->originalHeight * scale,
                             visual->originalDepth * scale);
}

BlockPass Scale2Affector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void Scale2Affector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<Scale2Affector*>(affector)->mScales = mScales;
}

} // namespace Sparkfield
