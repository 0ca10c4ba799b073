// What a technique does in every frame: update, and hand its particles to the renderer.

#include "SparkfieldTechnique.h"

#include "Model/SparkfieldScopedValue.h"
#include "Runtime/SparkfieldParticleSorter.h"
#include "Runtime/SparkfieldTechniquePipeline.h"
#include "SparkfieldSystem.h"

#include <OgreCamera.h>

namespace Sparkfield
{

// A disabled technique with smooth LOD keeps running until its last particle has gone;
// _emitParticles makes no new ones for it meanwhile.
bool ParticleTechnique::_isRunning() const
{
    return isEnabled() || (hasSmoothLod() && !mPool.isEmpty());
}

void ParticleTechnique::_update(float timeElapsed)
{
    // mUpdating stops a handler that is called during the update from starting a second one inside
    // it.
    if (mUpdating || !_isRunning())
        return;

    const CallScope scope;
    const ScopedFlag updating(mUpdating);
    TechniquePipeline pipeline(*this, timeElapsed);
    _prepare();
    // A tight box starts from nothing in each frame, so that it can shrink as well as grow.
    if (mParentSystem && mParentSystem->hasTightBoundingBox())
        _resetBounds();
    pipeline.run();

    latestPosition = getDerivedPosition();
    const ByParticleType<std::size_t> sizes = mPool._getSizes();
    // Keeps the highest count per type: 40 visual particles in one frame and 25 in the next leave
    // 40.
    for (std::size_t type = 0; type < mMaxEmitted.size(); ++type)
        mMaxEmitted[type] = std::max(mMaxEmitted[type], sizes[type]);
}

void ParticleTechnique::forceEmission(ParticleEmitter* emitter, unsigned int requested)
{
    const CallScope scope;
    if (!emitter || !emitter->isEnabled())
        return;
    // With no elapsed time the step between particles is 0 / requested = 0, so none is moved ahead
    // along its direction.
    TechniquePipeline(*this, 0)._executeEmitParticles(*emitter, requested);

    // A host's clone names this technique too, but nobody would tell the pool of its end.
    bool held = mEmitters.contains(emitter);
    // An emitter that was itself emitted lives in the pool, not in mEmitters.
    if (!held)
        mPool.forEachPooled<ParticleEmitter>(ParticleType::Emitter,
                                             [&](const ParticleEmitter& pooled) { held |= &pooled == emitter; });
    if (!held)
        mPool._forgetEmitter(emitter);
}

void ParticleTechnique::forceEmission(ParticleType emitsType, unsigned int requested)
{
    // No match gives null, which the overload above ignores.
    forceEmission(mEmitters.find([&](const ParticleEmitter& emitter) { return emitter.getEmitsType() == emitsType; }),
                  requested);
}

// A box is gathered only while there are particles; an empty pool clears it, so that no stale box
// stays behind.
void ParticleTechnique::_notifyUpdateBounds()
{
    mBounds.setCollecting(!mPool.isEmpty());
    if (!mBounds.isCollecting())
        _resetBounds();
}

void ParticleTechnique::setEnabled(bool enabled)
{
    const bool changed = enabled != isEnabled();
    Particle::setEnabled(enabled);
    if (changed)
        _notifyQueueingChanged();
}

bool ParticleTechnique::_isQueued() const
{
    if (!mRenderer || !mRenderer->isRendererInitialised() || !(isEnabled() || hasSmoothLod()))
        return false;
    // An emitted technique asks the one whose pool holds it, and so on up to the one whose
    // system's visibility decides.
    return mPoolOwner ? mPoolOwner->_isQueued() : mParentSystem && mParentSystem->getVisible();
}

void ParticleTechnique::_notifyQueueingChanged()
{
    if (mRenderer)
        mRenderer->_notifyQueueingChanged();
    // Passed down because an emitted technique's _isQueued depends on this one.
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique,
                                           [](ParticleTechnique& emitted) { emitted._notifyQueueingChanged(); });
}

void ParticleTechnique::_updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera,
                                           const Ogre::Camera* lodCamera)
{
    // Without a ready renderer the emitted techniques are not queued either.
    if (!mRenderer || !mRenderer->isRendererInitialised())
        return;

    if (mRenderer->isSorted())
        _sortVisualParticles(camera);
    if (isEnabled() || hasSmoothLod())
    {
        mRenderer->_updateRenderQueue(queue, camera, lodCamera, &mPool);
        _updateRenderQueuePooledTechniques(queue, camera, lodCamera);
    }
}

void ParticleTechnique::_updateRenderQueuePooledTechniques(Ogre::RenderQueue* queue, Ogre::Camera* camera,
                                                           const Ogre::Camera* lodCamera)
{
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique, [&](ParticleTechnique& emitted)
                                           { emitted._updateRenderQueue(queue, camera, lodCamera); });
}

void ParticleTechnique::_sortVisualParticles(Ogre::Camera* camera)
{
    if (!mRenderer)
        return;

    // Direction mode orders by depth along one axis, against the viewing direction; distance mode
    // orders by how far each particle is from the camera's position.
    switch (mRenderer->_getSortMode())
    {
    case Ogre::SM_DIRECTION:
        sortAlong(mPool.getVisualParticlesList(), -camera->getDerivedDirection());
        break;
    case Ogre::SM_DISTANCE:
        sortTowards(mPool.getVisualParticlesList(), camera->getDerivedPosition());
        break;
    }
}

} // namespace Sparkfield
