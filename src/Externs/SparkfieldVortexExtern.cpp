/*
 * Swirls particles around a world axis, more weakly the farther they are from the extern. The axis
 * is worked out once per update, before the particles, and each particle in reach then gets its
 * own mRotation just ahead of _affect.
 */
#include "Externs/SparkfieldVortexExtern.h"

namespace Sparkfield
{

void VortexExtern::_preProcessParticles(ParticleTechnique* technique, float)
{
    followNode(technique);
    const Ogre::Node* node = getParentNode();
    mWorldAxis = node ? node->_getDerivedOrientation() * getRotationVector() : getRotationVector();
}

void VortexExtern::_interface(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    const float reach = getDistanceThreshold();
    // The negated comparison also turns away a NaN reach, and it keeps the division below from
    // meeting 0.
    if (!isAttached() || !isDistanceThresholdSet() || !(reach > 0))
        return;

    const float distance = distanceTo(*particle);
    if (distance > reach)
        return;

    // Falls in a straight line from 1 at the centre to 0 at the edge: at distance 5 with a reach
    // of 20 it is 0.75.
    const float strength = 1 - distance / reach;
    mRotation.FromAngleAxis(_calculateRotationSpeed() * timeElapsed * strength, mWorldAxis);
    _affect(technique, particle, timeElapsed);
}

} // namespace Sparkfield
