/*
 * Covers what affectors have in common: their place in the world, their start and stop when they
 * are themselves emitted or expired as particles, and the filtering of particle blocks. A block
 * loses its excluded particles first and then goes to the affector's block pass.
 */
#include "SparkfieldAffector.h"

#include <algorithm>
#include <array>

namespace Sparkfield
{

const Ogre::Vector3& ParticleAffector::getDerivedPosition()
{
    // An affector still marked for emission uses its position as it is; otherwise the position is
    // scaled first and then taken to the world. The returned reference is to a member that the
    // next call overwrites.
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

void ParticleAffector::_processBlock(ParticleTechnique* technique, ParticleBlock block, float timeElapsed)
{
    // Declared outside the branch because the narrowed block points into it until the pass has
    // run. Filtering copies pointers here, so the caller's block stays as it was.
    std::array<VisualParticle*, BlockPass::MAX_PARTICLES> admitted;
    if (!mExcluded.empty())
    {
        const auto isExcluded = [this](const Particle* particle) { return mExcluded.containsParentOf(*particle); };
        block = {admitted.begin(), std::remove_copy_if(block.begin(), block.end(), admitted.begin(), isExcluded)};
    }
    _getBlockPass().run(*this, technique, block, timeElapsed);
}

void ParticleAffector::copyParentAttributesTo(ParticleAffector* affector)
{
    Particle::copyAttributesTo(affector);
    affector->mName = mName;
    _copyParentTechniqueTo(*affector);
    affector->mAffectorScale = mAffectorScale;
    affector->mAffectSpecialisation = mAffectSpecialisation;
    affector->mExcluded = mExcluded;
}

} // namespace Sparkfield
