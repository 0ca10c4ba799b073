/*
 * Answers a component's questions about its system, the time and world positions by passing them
 * to the parent technique. Without a technique there is no system, the time is 0 and an offset
 * comes back unchanged, so callers need no check of their own.
 */
#include "SparkfieldTechniqueComponent.h"

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void TechniqueComponent::setParentTechnique(ParticleTechnique* technique)
{
    mParentTechnique = technique;
}

ParticleSystem* TechniqueComponent::_getParentSystem() const
{
    return mParentTechnique ? mParentTechnique->getParentSystem() : nullptr;
}

float TechniqueComponent::_getSystemTime() const
{
    const ParticleSystem* system = _getParentSystem();
    return system ? system->getTimeElapsedSinceStart() : 0;
}

Ogre::Vector3 TechniqueComponent::_toWorld(const Ogre::Vector3& offset) const
{
    return mParentTechnique ? mParentTechnique->_toWorld(offset) : offset;
}

Ogre::Vector3 TechniqueComponent::_toWorld(const Ogre::Vector3& offset, KeptPoint& kept) const
{
    // `kept` is left untouched when there is no technique.
    return mParentTechnique ? mParentTechnique->_toWorld(offset, &kept) : offset;
}

} // namespace Sparkfield
