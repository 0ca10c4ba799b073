/*
 * Sizes visual particles from a curve of scales over their lifetime. The scale multiplies the
 * original dimensions and not the current ones, so nothing accumulates between updates.
 */
#include "ParticleAffectors/SparkfieldScale2Affector.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void Scale2Affector::_affect(ParticleTechnique*, Particle* particle, float)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual || mScales.empty())
        return;

    // A size past what can be placed is left out.
    const float scale = mScales.valueAt(visual->calculateTimeFraction());
    // Starting from the current sizes lets a left-out dimension keep its value while the others
    // change. An original width of 10 at a scale of 1.5 gives 15, whatever the width was before.
    float width = visual->width;
    float height = visual->height;
    float depth = visual->depth;
    assignUnlessRunaway(width, visual->originalWidth * scale);
    assignUnlessRunaway(height, visual->originalHeight * scale);
    assignUnlessRunaway(depth, visual->originalDepth * scale);
    visual->setOwnDimensions(width, height, depth);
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
