#include "SparkfieldAffector.h"

#include "SparkfieldEmitter.h"

#include <algorithm>

namespace Sparkfield
{

void ParticleAffector::addEmitterToExclude(const Ogre::String& emitterName)
{
    if (!hasEmitterToExclude(emitterName))
        mEmittersToExclude.push_back(emitterName);
}

void ParticleAffector::removeEmitterToExclude(const Ogre::String& emitterName)
{
    if (const auto found = std::ranges::find(mEmittersToExclude, emitterName); found != mEmittersToExclude.end())
        mEmittersToExclude.erase(found);
}

bool ParticleAffector::hasEmitterToExclude(const Ogre::String& emitterName) const
{
    return std::ranges::find(mEmittersToExclude, emitterName) != mEmittersToExclude.end();
}

bool ParticleAffector::excludes(const Particle& particle) const
{
    return particle.parentEmitter && hasEmitterToExclude(particle.parentEmitter->getName());
}

const Ogre::Vector3& ParticleAffector::getDerivedPosition()
{
    mDerivedPosition = _isMarkedForEmission() ? position : _toWorld(mAffectorScale * position);
    return mDerivedPosition;
}

void ParticleAffector::_initForEmission()
{
    Particle::_initForEmission();
    _notifyStart();
}

void ParticleAffector::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_initForExpiration(technique, timeElapsed);
    _notifyStop();
}

void ParticleAffector::copyParentAttributesTo(ParticleAffector* affector)
{
    Particle::copyAttributesTo(affector);
    affector->mName = mName;
    _copyParentTechniqueTo(*affector);
    affector->mAffectorScale = mAffectorScale;
    affector->mAffectSpecialisation = mAffectSpecialisation;
    affector->mEmittersToExclude = mEmittersToExclude;
}

} // namespace Sparkfield
