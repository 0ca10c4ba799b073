#include "ParticleAffectors/SparkfieldAlignAffector.h"

#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

inline void AlignAffector::rememberAsPrevious(const ParticleTechnique* technique, Particle* particle)
{
    mPrevious = technique == getParentTechnique() ? particle : nullptr;
    mPreviousPosition = particle->position;
}

void AlignAffector::forgetPrevious()
{
    mPrevious = nullptr;
    mPreviousPosition.reset();
}

void AlignAffector::_firstParticle(ParticleTechnique* technique, Particle* particle, float)
{
    rememberAsPrevious(technique, particle);
}

void AlignAffector::_affect(ParticleTechnique* technique, Particle* particle, float)
{
    if (VisualParticle* visual = asVisual(particle); visual && mPreviousPosition)
    {
        Ogre::Vector3 toPrevious = (mPrevious ? mPrevious->position : *mPreviousPosition) - visual->position;
        const float distance = toPrevious.normalise();
        if (mResize)
            visual->setOwnDimensions(visual->width, distance, visual->depth);
        visual->orientation = {visual->orientation.w, toPrevious.x, toPrevious.y, toPrevious.z};
    }
    rememberAsPrevious(technique, particle);
}

void AlignAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<AlignAffector*>(affector)->mResize = mResize;
}

} // namespace Sparkfield
