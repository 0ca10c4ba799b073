#include "SparkfieldTechniqueComponent.h"

#include "SparkfieldMath.h"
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
    if (!mParentTechnique)
        return offset;

    ParticleSystem* system = mParentTechnique->getParentSystem();
    return mParentTechnique->getDerivedPosition() + (system ? turn(system->getDerivedOrientation(), offset) : offset);
}

} // namespace Sparkfield
