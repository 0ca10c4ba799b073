#include "ParticleAffectors/SparkfieldAlignAffector.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

namespace
{

void align(VisualParticle& particle, const Ogre::Vector3& heading, float distance, bool resize)
{
    if (resize)
        particle.setOwnDimensions(particle.width, distance, particle.depth);
    particle.orientation = {particle.orientation.w, heading.x, heading.y, heading.z};
}

/// For a particle further than the world's limit from the one before: its height is held at the limit. Out of line,
/// since only such distances, or a place that is not a number, come here.
[[gnu::cold, gnu::noinline]] void alignFar(VisualParticle& particle, const Ogre::Vector3& previous, bool resize)
{
    // Half the way cannot overflow, and its direction is that of the whole. Where it is not a number, neither is one of
    // the places, and the particle is left as it is.
    const Ogre::Vector3 halfWay = previous / 2 - particle.position / 2;
    if (isFinite(halfWay))
        align(particle, atUnitReach(halfWay).normalisedCopy(), WORLD_LIMIT, resize);
}

} // namespace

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
        const Ogre::Vector3& previous = mPrevious ? mPrevious->position : *mPreviousPosition;
        Ogre::Vector3 toPrevious = previous - visual->position;
        if (const float distance = toPrevious.normalise(); distance <= WORLD_LIMIT) [[likely]]
            align(*visual, toPrevious, distance, mResize);
        else
            alignFar(*visual, previous, mResize);
    }
    rememberAsPrevious(technique, particle);
}

void AlignAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<AlignAffector*>(affector)->mResize = mResize;
}

} // namespace Sparkfield
