/*
 * Carries particles along a spline over their lifetime. Each update adds the stretch of path
 * between the particle's present age and its age after the update, so a particle keeps its own
 * offset from the path.
 */
#include "ParticleAffectors/SparkfieldPathFollower.h"

#include "Model/SparkfieldLimits.h"

#include <OgreException.h>

#include <algorithm>

namespace Sparkfield
{

const Ogre::Vector3& PathFollower::getPoint(unsigned short index) const
{
    // An index equal to the number of points is already out of range, so an empty path throws for
    // every index.
    if (index >= getNumPoints())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: The path has no such point.", "PathFollower::getPoint");
    return mSpline.getPoint(index);
}

inline Ogre::Vector3 PathFollower::pointAt(float share) const
{
    // The spline aborts outside 0 to 1, and a life that was lengthened has a negative age. NaN counts as 0.
    return mSpline.interpolate(share > 0 ? std::min(share, 1.0f) : 0.0f);
}

void PathFollower::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    const float life = particle->totalTimeToLive;
    // The negated test also turns away a NaN life, and no division by zero can follow.
    if (getNumPoints() == 0 || !(life > 0))
        return;

    // With a life of 10, 6 of it left and 1 elapsing, the age is 4 and the step leads from 0.4 to
    // 0.5 of the path.
    const float age = life - particle->timeToLive;
    const Ogre::Vector3 step = mAffectorScale * (pointAt((age + timeElapsed) / life) - pointAt(age / life));
    assignUnlessRunaway(particle->position, particle->position + step);
}

BlockPass PathFollower::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void PathFollower::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<PathFollower*>(affector)->mSpline = mSpline;
}

} // namespace Sparkfield
