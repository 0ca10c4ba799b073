/*
 * Resets a visual particle on emission and hides its visual data on expiry. Particles are
 * recycled, so without the reset a texture animation would go on from where the previous life left
 * it.
 */
#include "SparkfieldVisualParticle.h"

#include "SparkfieldEmitter.h"
#include "SparkfieldIVisualData.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

// That is 192 and 320 bytes; a field that changes either size stops the build.
static_assert(sizeof(Particle) == 3 * 64 && sizeof(VisualParticle) == 5 * 64,
              "The hot fields of both classes are meant to fill the third and the fourth cache line.");

void VisualParticle::_initForEmission()
{
    Particle::_initForEmission();
    textureAnimationTimeStep = DEFAULT_TEXTURE_ANIMATION_TIME_STEP;
    textureAnimationTimeStepCount = 0;
    textureCoordinateIndex = 0;
    textureAnimationDirectionUp = true;
}

void VisualParticle::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_initForExpiration(technique, timeElapsed);
    if (visualData)
        visualData->setVisible(false);
}

void VisualParticle::notifyResized() const
{
    // The technique is reached through the emitter, and a particle without one notifies nobody.
    if (ParticleTechnique* technique = parentEmitter ? parentEmitter->getParentTechnique() : nullptr)
        technique->_notifyParticleResized();
}

} // namespace Sparkfield
