// How a technique is prepared, and how it passes the events of its system on.

#include "SparkfieldTechnique.h"

#include "Model/SparkfieldLimits.h"
#include "Runtime/SparkfieldTechniquePipeline.h"
#include "SparkfieldSystem.h"

#include <new>
#include <stdexcept>

namespace Sparkfield
{

// One flag covers the whole list, so a single added component has all of them prepared again. It
// is cleared last: if a component throws, the list still counts as unprepared.
template <class Component>
void ParticleTechnique::prepareAll(Components<Component>& list)
{
    if (!list.needPreparation)
        return;

    list.forEach([this](Component& component) { component._prepare(this); });
    list.needPreparation = false;
}

template <class Component>
void ParticleTechnique::unprepareAll(Components<Component>& list)
{
    list.forEach([this](Component& component) { component._unprepare(this); });
    list.needPreparation = true;
}

// The pool gets this technique's behaviour templates along with the quota, so the behaviours must
// be prepared first. The flag is set after the pool has grown, so that a failed allocation does
// not pass for a prepared pool.
void ParticleTechnique::preparePool(ParticleType type)
{
    if (mPoolPrepared[std::size_t(type)])
        return;

    std::vector<ParticleBehaviour*> behaviours;
    mBehaviourTemplates.forEach([&](ParticleBehaviour& behaviour) { behaviours.push_back(&behaviour); });
    mPool.increasePool(type, quota(type), behaviours, this);
    mPoolPrepared[std::size_t(type)] = true;
}

void ParticleTechnique::unpreparePool(ParticleType type)
{
    mPool.destroyParticles(type);
    mPoolPrepared[std::size_t(type)] = false;
}

// The system pool is required only where the parent system can hold systems; elsewhere
// _prepareSystem does not fill it, and every update would go through all the steps in vain.
// Observers have no preparation and are left out.
bool ParticleTechnique::isPrepared() const
{
    const auto poolPrepared = [this](ParticleType type) { return mPoolPrepared[std::size_t(type)]; };
    return poolPrepared(ParticleType::Visual) && poolPrepared(ParticleType::Emitter) &&
           poolPrepared(ParticleType::Affector) && poolPrepared(ParticleType::Technique) &&
           (poolPrepared(ParticleType::System) || !mParentSystem || !mParentSystem->_canHoldSystems()) &&
           !mExterns.needPreparation && !mBehaviourTemplates.needPreparation && !mEmitters.needPreparation &&
           !mAffectors.needPreparation && mHashing.isPrepared() && (!mRenderer || !mRenderer->_needsPreparation());
}

void ParticleTechnique::_prepare()
{
    const CallScope scope;
    mPrepared = true;
    // Every update comes here, and in nearly all of them there is nothing left to make.
    if (isPrepared())
        return _notifyRescaled(mSettings.systemScale);

    try
    {
        // Behaviours come before the pools, which are given their templates. The renderer comes
        // before the visual particles because its step compares the new quota with the capacity
        // that the pool still has.
        _prepareExterns();
        _prepareRenderer();
        _prepareBehaviours();
        _prepareEmitters();
        _prepareAffectors();
        _prepareTechnique();
        _prepareSystem();
        _prepareVisualParticles();
    }
    catch (const std::bad_alloc&)
    {
        // An allocation that fails may leave some pools filled and others not, so everything is
        // undone and the next call starts from the beginning. Other exceptions pass without this.
        _unprepare();
        throw;
    }
    catch (const std::length_error&)
    {
        _unprepare();
        throw;
    }
    // A component prepared just now may not know the scale yet. The value itself is unchanged, so
    // the pooled copies are skipped.
    _notifyRescaled(mSettings.systemScale);
}

void ParticleTechnique::_prepareExterns()
{
    prepareAll(mExterns);
}

void ParticleTechnique::_prepareRenderer()
{
    const CallScope scope;
    ParticleRenderer* renderer = getRenderer();
    if (!renderer)
        return;

    // With a quota of 500 and a capacity of 200, a renderer in use is told of the 500 before the
    // visual pool grows.
    const bool poolGrows = !mPoolPrepared[std::size_t(ParticleType::Visual)] &&
                           getVisualParticleQuota() > mPool.getCapacity(ParticleType::Visual);
    if (poolGrows && renderer->isRendererInitialised())
        renderer->_notifyParticleQuota(getVisualParticleQuota());

    if (renderer == getRenderer() && renderer->_needsPreparation())
    {
        // The flag stays false during _prepare, so a renderer whose preparation throws is not
        // used. The dimensions are forgotten afterwards so that the next frame passes them on
        // again.
        renderer->setRendererInitialised(false);
        renderer->_prepare(this);
        renderer->setRendererInitialised(true);
        mRendererDimensions.reset();
    }
}

void ParticleTechnique::_prepareBehaviours()
{
    prepareAll(mBehaviourTemplates);
}

void ParticleTechnique::_prepareEmitters()
{
    prepareAll(mEmitters);
    preparePool(ParticleType::Emitter);
}

void ParticleTechnique::_prepareAffectors()
{
    prepareAll(mAffectors);
    preparePool(ParticleType::Affector);
}

void ParticleTechnique::_prepareTechnique()
{
    preparePool(ParticleType::Technique);
    mHashing.prepare();
}

void ParticleTechnique::_prepareSystem()
{
    if (!mPoolPrepared[std::size_t(ParticleType::System)] && mParentSystem && mParentSystem->_canHoldSystems())
        preparePool(ParticleType::System);
}

void ParticleTechnique::_prepareVisualParticles()
{
    preparePool(ParticleType::Visual);
}

// Undoes _prepare in exactly the reverse order, so that the visual particles go before the
// behaviours and the renderer they were made for. It may run in the middle of an update; clearing
// mPrepared makes run() leave out its post-processing.
void ParticleTechnique::_unprepare()
{
    const CallScope scope;
    mPrepared = false;
    ++mInterruptions;
    _unprepareVisualParticles();
    _unprepareSystem();
    _unprepareTechnique();
    _unprepareAffectors();
    _unprepareEmitters();
    _unprepareBehaviours();
    _unprepareRenderer();
    _unprepareExterns();
}

void ParticleTechnique::_unprepareVisualParticles()
{
    unpreparePool(ParticleType::Visual);
}

void ParticleTechnique::_unprepareSystem()
{
    unpreparePool(ParticleType::System);
}

void ParticleTechnique::_unprepareTechnique()
{
    unpreparePool(ParticleType::Technique);
}

void ParticleTechnique::_unprepareAffectors()
{
    unprepareAll(mAffectors);
    unpreparePool(ParticleType::Affector);
}

void ParticleTechnique::_unprepareEmitters()
{
    unprepareAll(mEmitters);
    unpreparePool(ParticleType::Emitter);
}

void ParticleTechnique::_unprepareBehaviours()
{
    unprepareAll(mBehaviourTemplates);
}

void ParticleTechnique::_unprepareRenderer()
{
    const CallScope scope;
    if (ParticleRenderer* renderer = getRenderer(); renderer && renderer->isRendererInitialised())
    {
        renderer->_unprepare(this);
        renderer->setRendererInitialised(false);
    }
}

void ParticleTechnique::_unprepareExterns()
{
    unprepareAll(mExterns);
}

// Both refer to pooled particles and would be left with dangling pointers. A running
// forEachEmittedAffector walks by index and simply ends when the list is empty.
void ParticleTechnique::_notifyPooledParticlesDestroyed()
{
    mHashing.clear();
    mActiveEmittedAffectors.clear();
}

/// Tells the affectors, then the emitters, that are not patterns for emitted copies.
template <class Notify>
void ParticleTechnique::notifyActing(Notify notify)
{
    mAffectors.forEachActing(notify);
    mEmitters.forEachActing(notify);
}

/// Tells the emitted components that are alive.
template <class Notify>
void ParticleTechnique::notifyPooled(Notify notify, void (ParticleSystem::*notifySystem)())
{
    mPool.forEachActive<ParticleEmitter>(ParticleType::Emitter, notify);
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique, notify);
    mPool.forEachActive<ParticleAffector>(ParticleType::Affector, notify);
    mPool.forEachActive<ParticleSystem>(ParticleType::System,
                                        [&](ParticleSystem& system) { (system.*notifySystem)(); });
}

namespace
{

constexpr auto START = [](auto& component) { component._notifyStart(); };
constexpr auto STOP = [](auto& component) { component._notifyStop(); };
constexpr auto PAUSE = [](auto& component) { component._notifyPause(); };
constexpr auto RESUME = [](auto& component) { component._notifyResume(); };

} // namespace

void ParticleTechnique::_notifyStart()
{
    const CallScope scope;
    latestPosition = getDerivedPosition();
    if (mRenderer)
        mRenderer->_notifyStart();
    mExterns.forEach(START);
    mObservers.forEach(START);
    notifyActing(START);
    _notifyStartPooledComponents();
    // Comes last so that the original state holds, whatever the handlers above have set.
    setEnabled(_getOriginalEnabled());
}

// Components hear of the stop while the particles are still in play. Only then do the particles
// expire and leave the pool, and the bounds are reset at the end because nothing is left to
// enclose.
void ParticleTechnique::_notifyStop()
{
    const CallScope scope;
    ++mInterruptions;
    if (mRenderer)
        mRenderer->_notifyStop();
    mExterns.forEach(STOP);
    mObservers.forEach(STOP);
    notifyActing(STOP);
    _notifyStopPooledComponents();
    _initAllParticlesForExpiration();
    _resetBounds();
}

// Only the acting affectors and emitters and the live emitted components hear of a pause; the
// renderer, externs and observers do not, unlike on start and stop.
void ParticleTechnique::_notifyPause()
{
    const CallScope scope;
    notifyActing(PAUSE);
    _notifyPausePooledComponents();
}

void ParticleTechnique::_notifyResume()
{
    const CallScope scope;
    notifyActing(RESUME);
    _notifyResumePooledComponents();
}

void ParticleTechnique::_notifyStartPooledComponents()
{
    notifyPooled(START, &ParticleSystem::start);
}

void ParticleTechnique::_notifyStopPooledComponents()
{
    notifyPooled(STOP, &ParticleSystem::stop);
}

void ParticleTechnique::_notifyPausePooledComponents()
{
    notifyPooled(PAUSE, &ParticleSystem::pause);
}

void ParticleTechnique::_notifyResumePooledComponents()
{
    notifyPooled(RESUME, &ParticleSystem::resume);
}

void ParticleTechnique::_notifyRescaled(const Ogre::Vector3& scale)
{
    const bool changed = scale != mSettings.systemScale;
    mSettings.systemScale = scale;

    const auto rescale = [this](auto& component) { component._notifyRescaled(mSettings.systemScale); };
    // Listed components are told each time, even without a change, since one may have been added
    // after the last call. Going through the whole pool is kept for a real change, such as from
    // (1, 1, 1) to (2, 2, 2).
    mEmitters.forEach(rescale);
    mAffectors.forEach(rescale);
    if (mRenderer)
        rescale(*mRenderer);
    mObservers.forEach(rescale);
    for (const auto& behaviour : mBehaviours)
        rescale(*behaviour);
    mExterns.forEach(rescale);

    if (changed)
    {
        mPool.forEachPooled<ParticleEmitter>(ParticleType::Emitter, rescale);
        mPool.forEachPooled<ParticleTechnique>(ParticleType::Technique, rescale);
        mPool.forEachPooled<ParticleAffector>(ParticleType::Affector, rescale);
    }
}

void ParticleTechnique::_notifyVelocityRescaled(float scaleVelocity)
{
    // A particle moves by its direction times this. Both are held within the world's limit, so that the step is finite.
    mSystemScaleVelocity = heldWithinLimit(scaleVelocity);
    mPool.forEachPooled<ParticleTechnique>(ParticleType::Technique, [&](ParticleTechnique& pooled)
                                           { pooled._notifyVelocityRescaled(scaleVelocity); });
}

void ParticleTechnique::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    const CallScope scope;
    if (mRenderer && mRenderer->isRendererInitialised())
        mRenderer->_notifyAttached(parent, isTagPoint);
    _notifyAttachedPooledTechniques(parent, isTagPoint);
    mExterns.forEach([](Extern& each) { each._notifySystemAttached(); });

    // Detaching gives a null node, and the pool of systems is then kept. If the systems cannot be
    // moved under a new node they are destroyed, which marks their pool unprepared, so that
    // _prepare goes through its steps again.
    Ogre::SceneNode* node = parent && mParentSystem ? mParentSystem->getParentSceneNode() : nullptr;
    if (!mPool._moveSystemsUnder(node) && node)
        _unprepareSystem(); // The next update makes them anew.
}

void ParticleTechnique::_notifyAttachedPooledTechniques(Ogre::Node* parent, bool isTagPoint)
{
    mPool.forEachPooled<ParticleTechnique>(ParticleType::Technique, [&](ParticleTechnique& pooled)
                                           { pooled._notifyAttached(parent, isTagPoint); });
}

void ParticleTechnique::_initForEmission()
{
    const CallScope scope;
    Particle::_initForEmission();
    _notifyStart();
    // A copy from the pool may still hold particles of an earlier life, so it begins the new one
    // with an empty pool.
    lockAllParticles();
}

void ParticleTechnique::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_initForExpiration(technique, timeElapsed);
    _notifyStop();
}

void ParticleTechnique::_initAllParticlesForExpiration()
{
    const CallScope scope;
    // Expiry comes first, so that listeners still get each particle before it is locked. The
    // elapsed time is 0, since no frame passes.
    TechniquePipeline(*this, 0).expireAll();
    lockAllParticles();
}

void ParticleTechnique::lockAllParticles()
{
    const CallScope scope;
    // The flag tells a copy, and whatever it holds, that it is out of play. One that has it has been stopped already.
    const auto endLife = [](Particle& emitted)
    {
        // For example, expireAll sets the flag on an emitted technique and then stops it through
        // _initForExpiration. When lockAllParticles comes to it later, the answer here is false
        // and it is not stopped twice.
        const bool alive = !emitted.hasEventFlags(Expired);
        emitted.addEventFlags(Expired);
        return alive;
    };
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique,
                                           [&](ParticleTechnique& emitted)
                                           {
                                               if (endLife(emitted))
                                                   emitted._notifyStop();
                                           });
    mPool.forEachActive<ParticleSystem>(ParticleType::System,
                                        [&](ParticleSystem& emitted)
                                        {
                                            if (endLife(emitted))
                                                emitted.stop();
                                        });
    // Emitted copies are stopped before this, while the pool still lists them as active. The hash
    // table is cleared as well because it still refers to the particles just locked.
    mPool.lockAllParticles();
    mHashing.clear();
}

void ParticleTechnique::initVisualDataInPool()
{
    const CallScope scope;
    // No particle may be in play while its visual data is taken away.
    lockAllParticles();
    mPool._clearVisualData();
}

} // namespace Sparkfield
