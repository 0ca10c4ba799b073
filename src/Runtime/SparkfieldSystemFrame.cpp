// What a system does in every frame: update its techniques, keep its bounds, and pick the level of detail.

#include "SparkfieldSystem.h"

#include "Model/SparkfieldBits.h"
#include "Model/SparkfieldFastForward.h"
#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldScopedValue.h"
#include "Runtime/SparkfieldStepBudget.h"
#include "Runtime/SparkfieldSystemLog.h"
#include "SparkfieldMath.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <cmath>

namespace Sparkfield
{

namespace
{

/// OGRE keeps a box as centre and half size, which beyond this size lose the end near the origin to rounding.
constexpr float LARGEST_EXACT_BOX = 1e7f;

std::uint32_t nextFrameNumber()
{
    return std::uint32_t(Ogre::Root::getSingleton().getNextFrameNumber());
}

/// The box around a world box in the space of a node, given the inverse of the node's transform; nothing when OGRE
/// could not take it.
std::optional<Ogre::AxisAlignedBox> toLocal(const Ogre::AxisAlignedBox& worldBox, const Ogre::Affine3& inverse)
{
    const Ogre::Vector3 worldHalf = worldBox.getHalfSize();

    Ogre::Vector3 centre = inverse * worldBox.getCenter();
    Ogre::Vector3 half(0, 0, 0);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            half[row] += std::abs(inverse[row][column]) * worldHalf[column];
    if (!isFinite(centre) || !isFinite(half))
        return std::nullopt;

    // One runaway particle must not hide the others.
    if (!(half.length() <= LARGEST_EXACT_BOX) || !isPlaceable(centre))
        return Ogre::AxisAlignedBox(Ogre::Vector3(-WORLD_LIMIT), Ogre::Vector3(WORLD_LIMIT));
    return Ogre::AxisAlignedBox(centre - half, centre + half);
}

} // namespace

// The update

void ParticleSystem::_update(float timeElapsed)
{
    const Call call(*this);
    if (!mOwedEvents.empty()) // A host that updates by hand may never tell OGRE that a frame has ended.
        _pushOwedEvents();
    if (!isAttached() || mRetired || mStepping)
        return;

    if (mRun.state == STATE_STARTED)
        play(timeElapsed);
    else
    {
        if (mRun.state == STATE_PREPARED)
            runPreparation();
        else if (mRun.state == STATE_PAUSED)
            runPauseTimer(timeElapsed);
        rememberPlace();
    }

    if (!mFastForwarding && std::exchange(mFastForwardPostponed, false))
        fastForward();
}

void ParticleSystem::play(float timeElapsed)
{
    if (isOutOfSight(timeElapsed))
        return;

    // A huge time scale makes long frames, but never an infinite one.
    timeElapsed = heldWithinLimit(timeElapsed * mSettings.scaleTime);
    mRun.timeElapsedSinceStart += timeElapsed;
    if (hasTimedOut())
    {
        if (!mRun.stopFadeSet)
            return stop();
        stopFade();
        mSettings.fixedTimeout.on = false;
    }
    if (!mBoundsAutoUpdate && mBoundsUpdateTime > 0)
        mBoundsUpdateTime -= timeElapsed;

    const std::optional<Population> population = runSteps(timeElapsed);
    if (!population || mRetired)
        return;

    if (std::exchange(mParticlesPresent, population->all > 0) && population->all == 0)
        _pushSystemEvent(EVENT_NO_PARTICLES_LEFT);
    if (population->ageing == 0 && isStopFade())
        stop();
}

bool ParticleSystem::isOutOfSight(float timeElapsed)
{
    if (!mSettings.nonVisibleTimeout.on || nextFrameNumber() - mLastVisibleFrame <= 1)
        return false;

    mTimeSinceLastVisible += timeElapsed;
    return mTimeSinceLastVisible >= mSettings.nonVisibleTimeout.seconds;
}

std::optional<ParticleSystem::Population> ParticleSystem::runSteps(float timeElapsed)
{
    // Each step takes up the movement of the system since the step before it, so that none counts twice or is lost.
    const auto takeStep = [this](float length)
    {
        calulateRotationOffset();
        const Population population = step(length);
        rememberPlace();
        return population;
    };
    if (!mSettings.iterationInterval.on)
        return StepBudget::takeStep() ? std::optional(takeStep(timeElapsed)) : std::nullopt;

    // The steps are counted first, as an interval may be too small to take away from the time due.
    const double interval = mSettings.iterationInterval.seconds;
    const double due = double(mRun.timeSinceLastUpdate) + double(timeElapsed);
    if (!(due >= interval)) // A negative time scale runs none, and NaN counts as none due.
    {
        mRun.timeSinceLastUpdate = std::isnan(due) ? 0 : float(due);
        return std::nullopt;
    }
    const double whole = std::floor(due / interval);
    const std::uint32_t steps = whole > MAX_UPDATE_STEPS ? MAX_UPDATE_STEPS : std::uint32_t(whole);
    const double rest = whole > MAX_UPDATE_STEPS ? dropSteps(due, interval) : std::max(due - whole * interval, 0.0);

    std::optional<Population> population;
    const std::uint32_t stops = mStops;
    const std::uint32_t starts = mStarts;
    std::uint32_t taken = 0;
    for (; taken < steps && mStops == stops && mStarts == starts && isAttached(); ++taken)
    {
        if (!StepBudget::takeStep())
            break;
        population = takeStep(float(interval));
    }
    // After a restart the time due is the new run's. Otherwise the steps not taken stay due.
    if (mStarts == starts)
        mRun.timeSinceLastUpdate = float(rest + double(steps - taken) * interval);
    return population;
}

double ParticleSystem::dropSteps(double due, double interval)
{
    // As the time left is whole steps and a part of one, the steps keep their phase.
    const double kept = std::fmod(due, interval);
    if (!std::exchange(mStepsDroppedLogged, true))
        logWarning("Sparkfield: An update of system '" + getName() + "' takes " + std::to_string(MAX_UPDATE_STEPS) +
                   " steps of " + toText(float(interval)) + " seconds at most; " +
                   toText(float(due - kept - MAX_UPDATE_STEPS * interval)) +
                   " seconds past them are dropped. Later drops are not logged.");
    return kept;
}

std::size_t ParticleSystem::_updateTechniques(float timeElapsed)
{
    const Call call(*this);
    return step(timeElapsed).all;
}

ParticleSystem::Population ParticleSystem::step(float timeElapsed)
{
    const ScopedFlag stepping(mStepping);
    const std::uint32_t stops = mStops;

    // A technique may place particles into one that is listed after it, from its very first frame.
    if (std::exchange(mFirstStep, false))
        mTechniques.forEachActing(
            [](ParticleTechnique& technique)
            {
                if (technique.isEnabled())
                    technique._prepare();
            });

    const bool boundsWanted = mBoundsAutoUpdate || mBoundsUpdateTime > 0;
    Ogre::AxisAlignedBox worldBox;
    Population population;
    mTechniques.forEachActing(
        [&](ParticleTechnique& technique)
        {
            if (mStops != stops)
                return;

            const bool running = technique._isRunning();
            if (boundsWanted)
                technique._notifyUpdateBounds();
            technique._update(timeElapsed);
            worldBox.merge(technique.getWorldBoundingBox());

            const std::size_t count = technique.getNumberOfEmittedParticles();
            population.all += count;
            population.ageing += running ? count : 0;
        });

    if (mStops != stops && mRun.state == STATE_STOPPED)
    {
        // The handlers that ran after the stop may have emitted again.
        mTechniques.forEach([](ParticleTechnique& technique) { technique._initAllParticlesForExpiration(); });
        population = {};
    }

    if (mRun.state == STATE_STOPPED)
        _resetBounds();
    else if (boundsWanted)
        updateBounds(worldBox);
    return population;
}

void ParticleSystem::runPreparation()
{
    _pushSystemEvent(EVENT_PREPARING);
    mTechniques.forEach([](ParticleTechnique& technique) { technique._prepare(); });
    if (mRun.state == STATE_PREPARED)
        mRun.state = STATE_STOPPED;
    _pushSystemEvent(EVENT_PREPARED);
}

void ParticleSystem::runPauseTimer(float timeElapsed)
{
    if (!mSettings.pauseTime)
        return;

    mRun.pauseTimeElapsed += timeElapsed;
    if (mRun.pauseTimeElapsed > *mSettings.pauseTime)
    {
        mRun.pauseTimeElapsed = 0;
        resume();
    }
}

void ParticleSystem::fastForward()
{
    // After a restart from inside an update, the steps wait until that update is over.
    mFastForwardPostponed = mRun.fastForwardDue && (mStepping || mFastForwarding);
    if (mFastForwardPostponed || !std::exchange(mRun.fastForwardDue, false))
        return;
    // A copy that its owner emits or starts again while the owner fast-forwards would otherwise run a fast-forward of
    // its own, inside which its own copies would run theirs: the steps would go to the copies, not to the effect.
    if (StepBudget::isFastForwarding() && mPoolOwner)
        return;

    const Call call(*this);
    const std::uint32_t steps = FastForward{mSettings.fastForwardTime, mSettings.fastForwardInterval}.steps();
    const float interval = mSettings.fastForwardInterval;
    const ScopedFlag fastForwarding(mFastForwarding);
    const StepBudget::FastForwarding running;
    for (std::uint32_t done = 0; done < steps; ++done)
    {
        if (mFastForwardPostponed || mRun.state == STATE_STOPPED || !isAttached())
            return;
        if (StepBudget::isSpent())
            return logEndOfFastForward(float(double(done) * interval));
        _update(interval);
    }
}

bool ParticleSystem::willFastForward() const
{
    const bool copyInsideOne = StepBudget::isFastForwarding() && mPoolOwner;
    return mRun.fastForwardDue && isAttached() && !copyInsideOne && !StepBudget::isSpent() &&
           FastForward{mSettings.fastForwardTime, mSettings.fastForwardInterval}.steps() > 0;
}

void ParticleSystem::logEndOfFastForward(float done)
{
    if (std::exchange(mFastForwardEndLogged, true))
        return;
    const std::string bound = "the " + std::to_string(MAX_FAST_FORWARD_STEPS) + " steps that one call may take";
    logWarning("Sparkfield: The fast-forward of system '" + getName() + "' " +
               (done > 0 ? "ends after " + toText(done) + " of its " + toText(mSettings.fastForwardTime) +
                               " seconds, at " + bound
                         : "is not run, as " + bound + " are spent") +
               "; the system plays on from there. Later ends are not logged.");
}

// Place

ParticleSystem* ParticleSystem::emittingSystem() const
{
    return parentEmitter ? parentEmitter->_getParentSystem() : nullptr;
}

Ogre::Vector3 ParticleSystem::getDerivedPosition()
{
    if (_isMarkedForEmission())
        mDerivedPosition = position;
    else
        mDerivedPosition = mParentNode ? mParentNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
    return mDerivedPosition;
}

Ogre::Quaternion ParticleSystem::getDerivedOrientation()
{
    if (!_isMarkedForEmission())
        return mParentNode ? mParentNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;

    ParticleSystem* owner = emittingSystem();
    return owner ? owner->getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

void ParticleSystem::rememberPlace()
{
    latestPosition = getDerivedPosition();
    mLatestOrientation = getDerivedOrientation();
}

void ParticleSystem::calulateRotationOffset()
{
    ParticleSystem* owner = _isMarkedForEmission() ? emittingSystem() : nullptr;
    mRotationCentre = (owner ? owner : this)->getDerivedPosition();

    // Exactly the identity at rest, or rounding would make particles creep.
    mRotationOffset = hasRotatedBetweenUpdates() ? getDerivedOrientation() * mLatestOrientation.Inverse()
                                                 : Ogre::Quaternion::IDENTITY;
}

std::optional<Ogre::Vector3> ParticleSystem::_localShift()
{
    if (!mSettings.keepLocal || hasEventFlags(Expired))
        return std::nullopt;
    return getDerivedPosition() - latestPosition;
}

bool ParticleSystem::makeParticleLocal(Particle* particle)
{
    const auto shift = _localShift();
    if (particle && shift)
        particle->position += *shift;
    return !particle || shift;
}

// Bounds

void ParticleSystem::setBoundsAutoUpdated(bool autoUpdate, float stopIn)
{
    mBoundsAutoUpdate = autoUpdate;
    mBoundsUpdateTime = mOriginalBoundsUpdateTime = stopIn;
}

void ParticleSystem::updateBounds(const Ogre::AxisAlignedBox& worldBox)
{
    if (!mParentNode || !isFinite(mParentNode->_getDerivedPosition()))
        return;

    Ogre::AxisAlignedBox withNode = worldBox;
    withNode.merge(mParentNode->_getDerivedPosition());
    std::optional<Ogre::AxisAlignedBox> box = toLocal(withNode, inverseNodeTransform());
    if (!box)
        return;

    if (!mSettings.tightBoundingBox)
        box->merge(mLocalBox);
    setLocalBox(*box);
}

const Ogre::Affine3& ParticleSystem::inverseNodeTransform()
{
    const Ogre::Affine3& transform = mParentNode->_getFullTransform();
    if (!mNodeInverse || !sameBits(transform, mNodeInverse->of))
        mNodeInverse = NodeInverse{transform, transform.inverse()};
    return mNodeInverse->inverse;
}

void ParticleSystem::setLocalBox(const Ogre::AxisAlignedBox& box)
{
    if (box == mLocalBox)
        return;

    mLocalBox = box;
    mBoundingRadius = box.isNull() ? 0 : Ogre::Math::boundingRadiusFromAABB(box);
    if (mParentNode)
        mParentNode->needUpdate();
}

// Cameras and level of detail

void ParticleSystem::setMainCamera(Ogre::Camera* camera)
{
    if (!camera)
        return;

    setMainCameraName(camera->getName());
    mCurrentCamera = camera;
}

void ParticleSystem::setMainCameraName(const Ogre::String& cameraName)
{
    mSettings.mainCameraName = cameraName;
    mSettings.mainCameraNameSet = true;
    if (getSceneManager())
        mCurrentCamera = getMainCamera();
}

Ogre::Camera* ParticleSystem::getMainCamera() const
{
    const Ogre::String& name = mSettings.mainCameraName;
    Ogre::SceneManager* scene = getSceneManager();
    return scene && scene->hasCamera(name) ? scene->getCamera(name) : nullptr;
}

Ogre::Camera* ParticleSystem::getCurrentCamera() const
{
    if (const Ogre::SceneManager* scene = getSceneManager())
        for (const auto& [name, camera] : scene->getCameras())
            if (camera == mCurrentCamera)
                return camera;
    return nullptr;
}

void ParticleSystem::setLodDistances(const std::vector<float>& distances)
{
    mSettings.lodDistances = distances;
    for (float& distance : mSettings.lodDistances)
        distance *= distance;
}

void ParticleSystem::setSmoothLod(bool smoothLod)
{
    mSettings.smoothLod = smoothLod;
    mTechniques.forEach([](ParticleTechnique& technique) { technique._notifyQueueingChanged(); });
}

unsigned short ParticleSystem::_getLodIndexSquaredDistance(float squaredDistance) const
{
    const std::vector<float>& limits = mSettings.lodDistances;
    const auto beyond = std::ranges::find_if(limits, [=](float limit) { return limit > squaredDistance; });
    return static_cast<unsigned short>(beyond - limits.begin());
}

void ParticleSystem::_notifyCurrentCamera(Ogre::Camera* camera)
{
    Ogre::MovableObject::_notifyCurrentCamera(camera);
    mCurrentCamera = camera;

    // This is the only sign that OGRE is about to pass over the system: hidden, too far away or masked out.
    if (!isVisible())
        mTechniques.forEach([](ParticleTechnique& technique) { technique._notifyQueueingChanged(); });
}

void ParticleSystem::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (mCurrentCamera)
        _updateRenderQueue(queue, mCurrentCamera, mCurrentCamera->getLodCamera());
}

void ParticleSystem::_updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera)
{
    if (!isAttached() || mRetired)
        return;

    const Call call(*this);
    mCurrentCamera = camera;
    mLastVisibleFrame = nextFrameNumber();
    mTimeSinceLastVisible = 0;

    if (!hasMainCamera() || camera->getName() == mSettings.mainCameraName)
        selectLevelOfDetail(*camera);
    mTechniques.forEach([&](ParticleTechnique& technique) { technique._updateRenderQueue(queue, camera, lodCamera); });
}

void ParticleSystem::selectLevelOfDetail(const Ogre::Camera& camera)
{
    const Ogre::Vector3 eye = camera.getDerivedPosition();
    const Ogre::Vector3 here = mParentNode->_getDerivedPosition();
    mTechniques.forEach(
        [&](ParticleTechnique& technique)
        {
            const float squaredDistance =
                eye.squaredDistance(technique._isMarkedForEmission() ? technique.position : here);
            technique.setCameraSquareDistance(squaredDistance);
            if (mSettings.lodDistances.empty())
                return;

            const unsigned short level = _getLodIndexSquaredDistance(squaredDistance);
            const bool onLevel = technique.getLodIndex() == level;
            technique._setEnabledForNow(onLevel);
            if (onLevel && std::exchange(mLastLodIndex, level) != level)
                oweEvent(EVENT_LOD_CHANGED, &technique);
        });
}

} // namespace Sparkfield
