// The structure of a system, its states and its events.

#include "SparkfieldSystem.h"

#include "Model/SparkfieldFastForward.h"
#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldScopedValue.h"
#include "Runtime/SparkfieldSceneWatch.h"
#include "Runtime/SparkfieldStepBudget.h"
#include "Runtime/SparkfieldSystemLog.h"
#include "SparkfieldOwnedNode.h"
#include "SparkfieldSystemFactory.h"
#include "SparkfieldSystemManager.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTagPoint.h>

#include <array>
#include <limits>

namespace Sparkfield
{

namespace
{

/// A node does not know that an ancestor has moved until OGRE updates the scene graph.
void refreshFromTheTop(Ogre::Node* node)
{
    if (!node)
        return;

    // Ancestors come first, since a node derives its place from its parent's. The qualified call
    // below skips what a derived node class adds to the update, and its arguments leave the
    // children alone and treat the parent as changed.
    refreshFromTheTop(node->getParent());
    node->Ogre::Node::_update(false, true);
}

/// The entity on one of whose bones the object is, or null.
const Ogre::Entity* entityOfBone(const Ogre::MovableObject& object)
{
    // The cast holds only because `isParentTagPoint` has been asked first; the parent may
    // otherwise be a scene node.
    return object.isParentTagPoint() ? static_cast<const Ogre::TagPoint*>(object.getParentNode())->getParentEntity()
                                     : nullptr;
}

/// A node that is being emptied or destroyed keeps an object listed while it lets go of it. An entity does so whenever
/// it lets go of what is on a bone.
bool isStillListed(const Ogre::MovableObject& object)
{
    // An object on a bone is listed by the entity. `getParentSceneNode` would lead on to the
    // entity's own node, whose list does not have it, so the bone must be tested first.
    if (const Ogre::Entity* entity = entityOfBone(object))
        return std::ranges::count(entity->getAttachedObjects(), &object) > 0;

    const Ogre::SceneNode* node = object.getParentSceneNode();
    return node && std::ranges::count(node->getAttachedObjects(), &object) > 0;
}

/// The scenes whose end takes the object's place away: that of its node, and that of the entity whose bone it is on,
/// which need not have a node yet.
std::array<Ogre::SceneManager*, 2> scenesOfPlace(const Ogre::MovableObject& object)
{
    const Ogre::SceneNode* node = object.getParentSceneNode();
    const Ogre::Entity* entity = entityOfBone(object);
    // Either entry can be null, and the two can be the same scene.
    return {node ? node->getCreator() : nullptr, entity ? entity->_getManager() : nullptr};
}

void logHeldFastForward(const Ogre::String& systemName, const FastForward& given, const FastForward& played)
{
    const std::string held = played.time > 0 ? "cut to " + toText(played.time) + " seconds, " +
                                                   std::to_string(ParticleSystem::MAX_FAST_FORWARD_STEPS) + " steps"
                                             : "not run";
    logWarning("Sparkfield: The fast-forward of system '" + systemName + "', " + toText(given.time) +
               " seconds in steps of " + toText(given.interval) + ", is " + held + ".");
}

} // namespace

ParticleSystem::ParticleSystem(const Ogre::String& name)
    : ParticleSystem(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME)
{
}

ParticleSystem::ParticleSystem(const Ogre::String& name, const Ogre::String& resourceGroupName)
    : Ogre::MovableObject(name), Particle(ParticleType::System)
{
    mSettings.resourceGroupName = resourceGroupName;
}

ParticleSystem::~ParticleSystem()
{
    // Does nothing when `shutDown` has run before.
    shutDown();
}

// Ends the system's use for good: `start` returns early from now on, `_notifyAttached` makes no
// controller, and the raised stop count makes a `start` that is under way pass over its remaining
// techniques.
void ParticleSystem::retire()
{
    mRetired = true;
    ++mStops;
    mController.release();
    setVisible(false);
}

void ParticleSystem::shutDown()
{
    if (std::exchange(mShutDown, true))
        return;

    const Call call(*this);
    retire();
    // The last event goes out while the techniques and the node are still in place. Once the
    // listeners are cleared below, `_pushSystemEvent` returns at once, so the rest of the teardown
    // reports nothing.
    _pushSystemEvent(EVENT_DELETING);
    // Its end reaches other listeners, of emitted systems for one. Those must not find it again, to listen to it.
    if (ParticleTechnique* owner = mPoolOwner)
        owner->_getParticlePool()->_withdrawSystem(this);
    mListeners.clear();
    mRun.state = STATE_STOPPED;
    destroyAllTechniques();
    detachFromParent();

    // The pool hears of the end twice: it withdraws the system before the techniques go, and
    // forgets it only after they are gone and the node is left.
    if (ParticleTechnique* owner = mPoolOwner)
        owner->_getParticlePool()->_forgetSystem(this);
    mPoolOwner = nullptr;
    parentEmitter = nullptr;
    mScene = nullptr;
    Particle::_anchor().cut();
}

// Copies the settings and the state of the run, and replaces the techniques by clones of the
// other's. The clones are made before anything here changes, so that an exception while cloning
// leaves the settings and techniques as they were.
ParticleSystem& ParticleSystem::operator=(const ParticleSystem& other)
{
    if (this == &other)
        return *this;

    const Call call(*this);
    std::vector<Owned<ParticleTechnique>> clones;
    other.mTechniques.forEach(
        [&](ParticleTechnique& technique)
        { clones.emplace_back(ParticleSystemManager::getSingleton().cloneTechnique(&technique)); });

    mSettings = other.mSettings;
    mRun = other.mRun;
    destroyAllTechniques();
    // Each `addTechnique` would mark all techniques anew. Three clones now lead to one marking,
    // after the last is in, instead of three over an incomplete list.
    mSuppressNotifyEmissionChange = true;
    for (Owned<ParticleTechnique>& clone : clones)
        addTechnique(clone.release());
    mSuppressNotifyEmissionChange = false;
    _notifyEmissionChange();
    return *this;
}

void ParticleSystem::_copySettingsFrom(ParticleSystem& other)
{
    const Call call(*this);
    *this = other;
    other.copyAttributesTo(this);
    // The assignment has also brought over how far the other had played. The copy is to begin with
    // a fresh run.
    mRun = {};
}

// Playing

void ParticleSystem::start()
{
    const Call call(*this);
    if (!mRetired)
        _pushSystemEvent(EVENT_STARTING);
    // Asked a second time because a listener may have retired the system during the event.
    if (mRetired)
        return;

    setVisible(true);
    // Members that are not named here fall back to their defaults, so a pause, a fade or elapsed
    // time of the last run does not carry over. The fast-forward becomes due again on each start
    // if one is set.
    mRun = {.state = STATE_STARTED, .fastForwardDue = mSettings.fastForwardSet};
    mLastVisibleFrame = 0;
    mTimeSinceLastVisible = 0;
    mLastLodIndex = 0;
    mParticlesPresent = false;
    mFirstStep = true;
    mEnabled.current = true;
    mBoundsUpdateTime = mOriginalBoundsUpdateTime;
    setLocalBox({Ogre::Vector3::ZERO, Ogre::Vector3::ZERO});

    // An emitted system keeps its position, by which `_startAsParticle` has just placed its node.
    // Any other begins at the origin of its node.
    if (!_isMarkedForEmission())
        position = Ogre::Vector3::ZERO;
    // Without the refresh, `rememberPlace` could take a place from before an ancestor moved.
    refreshFromTheTop(getParentNode());
    rememberPlace();

    ++mStarts;
    // A technique's start can reach code that stops or retires this system, and both raise
    // `mStops`. If it was 4 here and the first technique's start leads to a stop, it is 5, and the
    // second technique is not started.
    const std::uint32_t stops = mStops;
    {
        // The copies that live on in the pools start again here, and run no fast-forward of their own when this one
        // is about to run.
        const StepBudget::FastForwarding ahead(willFastForward());
        mTechniques.forEach(
            [&](ParticleTechnique& technique)
            {
                if (mStops == stops)
                    technique._notifyStart();
            });
    }
    fastForward();
    _pushSystemEvent(EVENT_STARTED);
}

void ParticleSystem::start(float stopTime)
{
    const Call call(*this);
    start();
    stop(stopTime);
}

void ParticleSystem::startAndStopFade(float stopTime)
{
    const Call call(*this);
    // The order matters: `start` resets the run, and with it the mark that `stopFade` sets.
    start();
    stopFade(stopTime);
}

void ParticleSystem::stop()
{
    // The state changes only near the end, so a listener or technique that calls `stop` again
    // meanwhile is caught by `mStopping` instead.
    if (mRun.state == STATE_STOPPED || mStopping)
        return;

    const Call call(*this);
    {
        const ScopedFlag stopping(mStopping);
        _pushSystemEvent(EVENT_STOPPING);
        // Tells a `start` that is still going through its techniques to start no more of them.
        ++mStops;
        setVisible(false);
        mTechniques.forEach([](ParticleTechnique& technique) { technique._notifyStop(); });
    }
    _resetBounds();
    mRun.state = STATE_STOPPED;
    mRun.stopFadeSet = false;
    mEnabled.current = false;
    // Comes last, with the state set and `mStopping` lowered, so that a listener may call `start`
    // from here without the lines above undoing it.
    _pushSystemEvent(EVENT_STOPPED);
}

void ParticleSystem::stopFade()
{
    // Only the emitters are switched off. The particles already out are not touched here, and the
    // system keeps its state.
    mTechniques.forEach(
        [](ParticleTechnique& technique)
        {
            for (std::size_t index = 0; index < technique.getNumEmitters(); ++index)
                technique.getEmitter(index)->_setEnabledForNow(false);
        });
    mRun.stopFadeSet = true;
}

void ParticleSystem::stopFade(float stopTime)
{
    // The emitters stay on for now. The timeout is a setting and outlasts the next `start`, while
    // the mark belongs to the run and is reset by it.
    setFixedTimeout(stopTime);
    mRun.stopFadeSet = true;
}

bool ParticleSystem::hasTimedOut() const
{
    return mSettings.fixedTimeout.on && mRun.timeElapsedSinceStart >= mSettings.fixedTimeout.seconds;
}

bool ParticleSystem::isStopFade() const
{
    // Without a fixed timeout the mark alone decides. With one of 5 seconds the answer is still
    // false at 3 seconds since the start, and true from 5 on.
    return mRun.stopFadeSet && (!mSettings.fixedTimeout.on || hasTimedOut());
}

void ParticleSystem::pause()
{
    const Call call(*this);
    if (mRun.state != STATE_STOPPED)
        _pushSystemEvent(EVENT_PAUSING);
    // A listener may have stopped the system during the event, and a stopped system must not
    // become a paused one.
    if (mRun.state == STATE_STOPPED)
        return;

    // Only the change into the pause sets the clock to zero. A second `pause` after 2 seconds
    // leaves it at 2, though the techniques and listeners are told again.
    if (std::exchange(mRun.state, STATE_PAUSED) != STATE_PAUSED)
        mRun.pauseTimeElapsed = 0;
    mTechniques.forEach([](ParticleTechnique& technique) { technique._notifyPause(); });
    _pushSystemEvent(EVENT_PAUSED);
}

void ParticleSystem::pause(float pauseTime)
{
    const Call call(*this);
    pause();
    setPauseTime(pauseTime);
}

void ParticleSystem::resume()
{
    const Call call(*this);
    if (mRun.state != STATE_STOPPED)
        _pushSystemEvent(EVENT_RESUMING);
    // As in `pause`, the event may have led to a stop. Without this test the system would be
    // marked as started with its techniques stopped.
    if (mRun.state == STATE_STOPPED)
        return;

    mRun.state = STATE_STARTED;
    mTechniques.forEach([](ParticleTechnique& technique) { technique._notifyResume(); });
    _pushSystemEvent(EVENT_RESUMED);
}

void ParticleSystem::setEnabled(bool enabled)
{
    Particle::setEnabled(enabled);
    // Enabling a paused system starts it from the beginning and does not resume it; one that is
    // already started plays on.
    if (!enabled)
        stop();
    else if (mRun.state != STATE_STARTED)
        start();
}

void ParticleSystem::setFastForward(float time, float interval)
{
    const FastForward given{time, interval};
    const FastForward played = given.held();
    if (!given.isPlayable())
        logHeldFastForward(getName(), given, played);

    // The setting serves later starts, and the flag of the run makes the fast-forward due in the
    // present one too. What is stored are the held values, not the given ones.
    mSettings.fastForwardSet = mRun.fastForwardDue = true;
    mSettings.fastForwardTime = played.time;
    mSettings.fastForwardInterval = played.interval;
}

void ParticleSystem::setUseController(bool useController)
{
    mUseController = useController;
    // Switching it on makes no controller here; `_notifyAttached` does that when the system is
    // next attached.
    if (!useController)
        mController.release();
}

// Scale

void ParticleSystem::setScale(const Ogre::Vector3& scale)
{
    mSettings.scale = scale;
    _notifyRescaled();
}

void ParticleSystem::setScaleVelocity(float scaleVelocity)
{
    mSettings.scaleVelocity = scaleVelocity;
    _notifyVelocityRescaled();
}

void ParticleSystem::_notifyRescaled()
{
    mTechniques.forEach([this](ParticleTechnique& technique) { technique._notifyRescaled(getScale()); });
}

void ParticleSystem::_notifyVelocityRescaled()
{
    mTechniques.forEach([this](ParticleTechnique& technique)
                        { technique._notifyVelocityRescaled(getScaleVelocity()); });
}

// Techniques

ParticleTechnique* ParticleSystem::createTechnique()
{
    ParticleTechnique* technique = ParticleSystemManager::getSingleton().createTechnique();
    // Ownership passes to the system, so the pointer returned is only borrowed.
    addTechnique(technique);
    return technique;
}

void ParticleSystem::addTechnique(ParticleTechnique* technique)
{
    // Null, a technique that a pool owns and one that a system already holds are turned away
    // silently, and ownership stays where it was. Past these tests the system owns the technique.
    if (!technique || technique->_getPoolOwner())
        return;

    // A clone names a parent that does not hold it.
    for (const ParticleSystem* holder : {this, technique->getParentSystem()})
        if (holder && holder->mTechniques.contains(technique))
            return;

    mTechniques.add(Owned<ParticleTechnique>(technique));
    technique->setParentSystem(this);
    // The technique may come with other scales, so it takes on the system's at once instead of at
    // their next change.
    technique->_notifyRescaled(getScale());
    technique->_notifyVelocityRescaled(getScaleVelocity());
    _notifyEmissionChange();
}

void ParticleSystem::removeTechnique(ParticleTechnique* technique)
{
    const Call call(*this);
    // `release` gives up ownership without destroying the technique, which from then on is the
    // caller's to destroy.
    if (ParticleTechnique* removed = mTechniques.take(technique).release())
        removed->_leaveSystem();
    _notifyEmissionChange();
}

void ParticleSystem::destroyTechnique(ParticleTechnique* technique)
{
    // A technique that this system does not hold is left alone, and only the marks are renewed.
    if (mTechniques.contains(technique))
        ParticleSystemManager::getSingleton().destroyTechnique(technique);
    else
        _notifyEmissionChange();
}

void ParticleSystem::destroyAllTechniques()
{
    const Call call(*this);
    // Takes the first until none is left, so no iterator spans a technique's leaving. The
    // temporary owner lives to the end of the statement: the technique leaves the system first and
    // is destroyed right after.
    while (!mTechniques.empty())
        mTechniques.take(mTechniques.at(0))->_leaveSystem();
}

bool ParticleSystem::hasExternType(const Ogre::String& externType) const
{
    return mTechniques.find([&](const ParticleTechnique& technique) { return technique.getExternType(externType); });
}

std::size_t ParticleSystem::getNumberOfEmittedParticles() const
{
    std::size_t count = 0;
    mTechniques.forEach([&](const ParticleTechnique& technique) { count += technique.getNumberOfEmittedParticles(); });
    return count;
}

std::size_t ParticleSystem::getNumberOfEmittedParticles(ParticleType type) const
{
    std::size_t count = 0;
    mTechniques.forEach([&](const ParticleTechnique& technique)
                        { count += technique.getNumberOfEmittedParticles(type); });
    return count;
}

void ParticleSystem::_notifyEmissionChange()
{
    if (!mSuppressNotifyEmissionChange)
        _markForEmission();
}

void ParticleSystem::_markForEmission()
{
    // The marks of all techniques go before the first new one is set, so that clearing cannot wipe
    // a mark made in this pass.
    _resetMarkForEmission();
    mTechniques.forEach(
        [](ParticleTechnique& technique)
        {
            technique.suppressNotifyEmissionChange(false);
            technique._markForEmission();
        });
}

void ParticleSystem::_resetMarkForEmission()
{
    mTechniques.forEach([](ParticleTechnique& technique) { technique._setMarkedForEmission(false); });
}

// Events

void ParticleSystem::pushEvent(SparkfieldEvent& event)
{
    const Call call(*this);
    // Owed events are older than this one, so listeners must hear them first.
    _pushOwedEvents();
    mListeners.notify([&](ParticleSystemListener& listener) { listener.particleSystemEvent(this, event); });
}

void ParticleSystem::oweEvent(EventType eventType, ParticleTechnique* technique)
{
    ParticleSystemManager* manager = ParticleSystemManager::getSingletonPtr();
    // Without a listener nothing is owed, and one that is added later does not hear of it.
    if (mListeners.empty() || !manager)
        return;

    mOwedEvents.push_back({eventType, technique});
    manager->_pushOwedEventsAtFrameEnd(this);
}

void ParticleSystem::_pushOwedEvents()
{
    const Call call(*this);
    // The list is emptied before the first event goes out. Each event comes back here through
    // `pushEvent`, finds nothing owed and ends the recursion; what a listener causes to be owed
    // meanwhile goes to the new list. A technique may have left since its change of detail was
    // noted, so its pointer is looked up before it is used.
    for (const OwedEvent& owed : std::exchange(mOwedEvents, {}))
        if (owed.type != EVENT_LOD_CHANGED)
            _pushSystemEvent(owed.type);
        else if (mTechniques.contains(owed.technique))
            owed.technique->_pushTechniqueEvent(owed.type);
}

void ParticleSystem::_pushSystemEvent(EventType eventType)
{
    if (mListeners.empty())
        return;

    // The event lives only for this call, so a listener must copy what it wants to keep.
    SparkfieldEvent event{eventType, COMPONENT_SYSTEM, getName(), nullptr, nullptr};
    pushEvent(event);
}

// As an OGRE object

const Ogre::String& ParticleSystem::getMovableType() const
{
    return ParticleSystemFactory::SF_FACTORY_TYPE_NAME;
}

void ParticleSystem::setRenderQueueGroup(Ogre::uint8 queueId)
{
    Ogre::MovableObject::setRenderQueueGroup(limitRenderQueueGroup(queueId));
    mTechniques.forEach([queueId](ParticleTechnique& technique) { technique.setRenderQueueGroup(queueId); });
}

Ogre::SceneManager* ParticleSystem::getSceneManager() const
{
    // The link leads to the scene's watch, not to the scene, so this can turn null without a call
    // to `setSceneManager`.
    return SceneWatch::sceneOf(mScene);
}

void ParticleSystem::setSceneManager(Ogre::SceneManager* sceneManager)
{
    mScene = SceneWatch::of(sceneManager);
}

void ParticleSystem::_notifyManager(Ogre::SceneManager* sceneManager)
{
    Ogre::MovableObject::_notifyManager(sceneManager);
    setSceneManager(sceneManager);
}

void ParticleSystem::leaveScene(const Ogre::SceneManager& scene)
{
    if (std::ranges::count(scenesOfPlace(*this), &scene) == 0)
        return;

    // `detachFromParent` leads to `_notifyAttached`, which reads this flag to hold the events back
    // or drop them.
    const ScopedFlag leaving(mLeavingScene);
    detachFromParent();
}

void ParticleSystem::_attachOwingEvents(Ogre::SceneNode& node)
{
    // `attachObject` calls `_notifyAttached` before it returns, so the flag need only last for
    // this call.
    const ScopedFlag owing(mAttachingOwingEvents);
    node.attachObject(this);
}

void ParticleSystem::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    const Call call(*this);
    // Must be found out before the base class is told, as `isStillListed` looks through the parent
    // that the object is about to lose. Listeners called while a node or entity is letting go
    // could change the very list it is working on, so their events wait.
    const bool owed = mAttachingOwingEvents || (!parent && (isStillListed(*this) || mLeavingScene));
    // A system that goes with the scene hears only of its own end, as when OGRE destroys it on its node.
    const bool silent = mLeavingScene && !mScene;
    // If the scene that ends is only that of its place, `mScene` is still set, and the events are
    // owed instead of dropped.
    const auto report = [&](EventType eventType)
    {
        if (!silent)
            owed ? oweEvent(eventType) : _pushSystemEvent(eventType);
    };

    report(EVENT_ATTACHING);
    Ogre::MovableObject::_notifyAttached(parent, isTagPoint);
    for (Ogre::SceneManager* scene : scenesOfPlace(*this))
        SceneWatch::of(scene); // Its end takes the system off its place before anything is destroyed.
    // OGRE dates the list by a counter of the scene, which in another scene may match by chance.
    mLightList.clear();
    // The greatest value serves as a date that the counter will hardly reach, so OGRE gathers the
    // lights afresh.
    mLightListUpdated = std::numeric_limits<Ogre::ulong>::max();

    if (!parent)
        mController.release();
    else if (!mController.exists())
    {
        // Time spent detached does not count as time out of sight. A system that moves between
        // nodes without losing its controller keeps its count.
        mTimeSinceLastVisible = 0;
        mLastVisibleFrame = std::uint32_t(Ogre::Root::getSingleton().getNextFrameNumber());
        if (mUseController && !mRetired)
            mController.create(*this);
    }

    mTechniques.forEach([&](ParticleTechnique& technique) { technique._notifyAttached(parent, isTagPoint); });
    report(EVENT_ATTACHED);
}

// As a particle

void ParticleSystem::_initForEmission()
{
    Particle::_initForEmission();
    // A pooled system waits for `_startAsParticle`, which places its node first.
    if (!mPoolOwner)
        start();
}

void ParticleSystem::_startAsParticle()
{
    if (hasEventFlags(Expired))
        return; // A listener that heard of its emission has emptied the pool.
    // The node must be in place before `start`, which remembers the place it finds.
    if (Ogre::Node* node = getParentNode())
        placeInWorld(*node, position);
    start();
}

void ParticleSystem::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_initForExpiration(technique, timeElapsed);
    stop();
}

void ParticleSystem::_process(ParticleTechnique* technique, float timeElapsed)
{
    Particle::_process(technique, timeElapsed);
    StepBudget::countEmitted();

    const ParticleSystem* owner = technique ? technique->getParentSystem() : nullptr;
    // Moves the node after the particle at each update. Nothing moves if the system has no node,
    // or if the technique's own system is absent or not attached.
    if (getParentNode() && owner && owner->isAttached())
        placeInWorld(*getParentNode(), position);
}

} // namespace Sparkfield
