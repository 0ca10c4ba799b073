#pragma once

#include "SparkfieldEvent.h"
#include "SparkfieldSystemController.h"
#include "SparkfieldTechnique.h"

#include <OgreMovableObject.h>

namespace Sparkfield
{

class SceneWatch;

/// An effect in the scene: a list of techniques that the host attaches to a node, and starts, pauses and stops. A
/// system can itself be emitted.
///
/// Times are in seconds. A timeout or interval that is not above 0 is off.
class SPARKFIELD_EXPORT ParticleSystem : public Ogre::MovableObject, public Particle, public IElement
{
public:
    enum ParticleSystemState
    {
        /// The next update prepares the techniques, and leaves the system stopped.
        STATE_PREPARED,
        STATE_STARTED,
        STATE_STOPPED,
        STATE_PAUSED
    };

    static inline const Ogre::Vector3 DEFAULT_SCALE{1, 1, 1};
    static constexpr float DEFAULT_SCALE_VELOCITY = 1;
    static constexpr float DEFAULT_SCALE_TIME = 1;
    static constexpr bool DEFAULT_KEEP_LOCAL = false;
    static constexpr bool DEFAULT_SMOOTH_LOD = false;
    static constexpr bool DEFAULT_TIGHT_BOUNDINGBOX = false;
    static constexpr float DEFAULT_ITERATION_INTERVAL = 0;
    static constexpr float DEFAULT_FIXED_TIMEOUT = 0;
    static constexpr float DEFAULT_NON_VISIBLE_UPDATE_TIMEOUT = 0;
    static constexpr float DEFAULT_FAST_FORWARD_TIME = 0;
    /// No call from the host runs more fast-forward steps than this, over every system that fast-forwards inside it,
    /// with each update of a technique or system emitted as a particle inside them. OGRE's updates of one frame count
    /// as one call.
    static constexpr std::uint32_t MAX_FAST_FORWARD_STEPS = 100000;
    /// No update runs more steps of the iteration interval than this; the whole steps past them are dropped.
    static constexpr std::uint32_t MAX_UPDATE_STEPS = 1000;
    static constexpr const char* DEFAULT_MAIN_CAMERA_NAME = "";

    /// Systems that are to be played come from `ParticleSystemManager::createParticleSystem`.
    explicit ParticleSystem(const Ogre::String& name);
    ParticleSystem(const Ogre::String& name, const Ogre::String& resourceGroupName);
    ParticleSystem(const ParticleSystem&) = delete;
    ~ParticleSystem() override;

    /// Takes over clones of the other's techniques, its settings, its state and its time. The system keeps its name,
    /// its place in the scene, its listeners, its bounds settings and whether it uses a controller.
    ParticleSystem& operator=(const ParticleSystem& other);
    /// The same, but the system is left stopped, with none of the other's state and time: for a template, and for each
    /// system made from one.
    void _copySettingsFrom(ParticleSystem& other);

    // Playing

    ParticleSystemState getState() const { return mRun.state; }
    /// In the system's own, scaled time.
    float getTimeElapsedSinceStart() const { return mRun.timeElapsedSinceStart; }

    /// Has the next update make the pools and the renderers, so that a later start costs little.
    void prepare() { mRun.state = STATE_PREPARED; }

    /// Starts from any state. A running system keeps its living particles.
    void start();
    /// Starts, and stops at once after that time.
    void start(float stopTime);
    /// Starts, and begins to fade out after that time.
    void startAndStopFade(float stopTime);

    /// Stops at once; the particles vanish.
    void stop();
    /// Stops at that time after the latest start, and after every later one.
    void stop(float stopTime) { setFixedTimeout(stopTime); }
    /// Switches the emitters off, and stops once no particle is left.
    void stopFade();
    /// The same, from that time after the latest start.
    void stopFade(float stopTime);
    /// Whether the fade has begun, rather than merely being set for later.
    bool isStopFade() const;

    void pause();
    /// Resumes by itself after that time, as does every later `pause()`.
    void pause(float pauseTime);
    void resume();

    float getPauseTime() const { return mSettings.pauseTime.value_or(0); }
    void setPauseTime(float pauseTime) { mSettings.pauseTime = pauseTime; }

    /// Starts or stops the system.
    void setEnabled(bool enabled) override;

    /// Every start first runs `time` seconds, in steps of `interval`. The system has to be attached by then. A time of
    /// 0 runs none. A time of more than MAX_FAST_FORWARD_STEPS intervals is cut to that many; any other time or
    /// interval that is NaN, infinite or not above 0 means no fast-forward, and is kept as `0 0`. Either hold is
    /// logged. An emitted system that its owner emits or starts while the owner fast-forwards runs none of its own,
    /// and a start that finds the steps of its call spent runs none either; the first such end is logged.
    void setFastForward(float time, float interval);
    float getFastForwardTime() const { return mSettings.fastForwardTime; }
    float getFastForwardInterval() const { return mSettings.fastForwardInterval; }
    /// Runs a fast-forward that has been set, or re-armed by a start, and has not run yet.
    void fastForward();

    // Time

    float getFixedTimeout() const { return mSettings.fixedTimeout.seconds; }
    void setFixedTimeout(float timeout) { mSettings.fixedTimeout.set(timeout); }

    /// Updates the techniques in steps of exactly this length, MAX_UPDATE_STEPS of them in one update at most.
    float getIterationInterval() const { return mSettings.iterationInterval.seconds; }
    void setIterationInterval(float interval) { mSettings.iterationInterval.set(interval); }

    /// The system stands still once it has been out of sight for this long.
    float getNonVisibleUpdateTimeout() const { return mSettings.nonVisibleTimeout.seconds; }
    void setNonVisibleUpdateTimeout(float timeout) { mSettings.nonVisibleTimeout.set(timeout); }

    /// Without a controller the host calls `_update` itself. Switching it on takes effect at the next attachment.
    void setUseController(bool useController);

    // Scale. The scale of the node has no effect on particles.

    const Ogre::Vector3& getScale() const { return mSettings.scale; }
    void setScale(const Ogre::Vector3& scale);
    const float& getScaleVelocity() const { return mSettings.scaleVelocity; }
    void setScaleVelocity(float scaleVelocity);
    const float& getScaleTime() const { return mSettings.scaleTime; }
    void setScaleTime(float scaleTime) { mSettings.scaleTime = scaleTime; }

    // Place

    virtual Ogre::Vector3 getDerivedPosition();
    virtual Ogre::Quaternion getDerivedOrientation();
    /// The orientation at the end of the last update.
    const Ogre::Quaternion& getLatestOrientation() const { return mLatestOrientation; }
    bool hasRotatedBetweenUpdates() { return mLatestOrientation != getDerivedOrientation(); }

    /// Turns a position as the system has turned since its last update.
    void rotationOffset(Ogre::Vector3& point) const
    {
        if (_hasRotationOffset())
            point = mRotationCentre + mRotationOffset * (point - mRotationCentre);
    }

    /// Whether particles move and turn with the system.
    bool isKeepLocal() const { return mSettings.keepLocal; }
    void setKeepLocal(bool keepLocal) { mSettings.keepLocal = keepLocal; }
    /// Moves the particle as the system has moved since its last update. False when particles do not follow it.
    bool makeParticleLocal(Particle* particle);

    // Bounds

    /// Whether the box also shrinks. Otherwise it only grows, until the next start or stop.
    bool hasTightBoundingBox() const { return mSettings.tightBoundingBox; }
    void setTightBoundingBox(bool tight) { mSettings.tightBoundingBox = tight; }
    /// Without automatic updates, the box follows the particles only for `stopIn` seconds after each start.
    void setBoundsAutoUpdated(bool autoUpdate, float stopIn = 0);
    void _resetBounds() { setLocalBox(Ogre::AxisAlignedBox::BOX_NULL); }

    // Cameras and level of detail

    /// With a main camera, only that one decides the level of detail and the camera dependencies.
    void setMainCamera(Ogre::Camera* camera);
    void setMainCameraName(const Ogre::String& cameraName);
    bool hasMainCamera() const { return mSettings.mainCameraNameSet; }
    const Ogre::String& getMainCameraName() const { return mSettings.mainCameraName; }
    Ogre::Camera* getMainCamera() const;
    /// The camera that last drew the system or was last made its main one; null once that is destroyed.
    Ogre::Camera* getCurrentCamera() const;

    /// The distances at which the next level begins, in ascending order. They are kept, and given back, squared.
    const std::vector<float>& getLodDistances() const { return mSettings.lodDistances; }
    void setLodDistances(const std::vector<float>& distances);
    void addLodDistance(float distance) { mSettings.lodDistances.push_back(distance * distance); }
    void clearLodDistances() { mSettings.lodDistances.clear(); }
    unsigned short _getLodIndex(float distance) const { return _getLodIndexSquaredDistance(distance * distance); }
    unsigned short _getLodIndexSquaredDistance(float squaredDistance) const;

    /// Whether the particles of a technique that is switched off die out, rather than vanish.
    bool isSmoothLod() const { return mSettings.smoothLod; }
    void setSmoothLod(bool smoothLod);

    // Techniques. The system owns those that are added; the rules are those of a technique's components.

    ParticleTechnique* createTechnique();
    void addTechnique(ParticleTechnique* technique);
    void removeTechnique(ParticleTechnique* technique);
    ParticleTechnique* getTechnique(std::size_t index) const { return mTechniques.at(index); }
    ParticleTechnique* getTechnique(const Ogre::String& name) const { return mTechniques.named(name); }
    std::size_t getNumTechniques() const { return mTechniques.size(); }
    /// How many of the techniques are emitted.
    std::size_t getNumEmittedTechniques() const { return mTechniques.countMarkedForEmission(); }
    void destroyTechnique(ParticleTechnique* technique);
    void destroyTechnique(std::size_t index) { destroyTechnique(getTechnique(index)); }
    void destroyAllTechniques();

    bool hasExternType(const Ogre::String& externType) const;
    /// The particles that are alive now, those of emitted techniques included.
    std::size_t getNumberOfEmittedParticles() const;
    std::size_t getNumberOfEmittedParticles(ParticleType type) const;

    /// A system built in code works out which of its components are emitted only once this is switched off.
    void suppressNotifyEmissionChange(bool suppress) { mSuppressNotifyEmissionChange = suppress; }
    void _notifyEmissionChange();
    /// Works out anew which techniques, emitters and affectors are the patterns of emitted copies.
    void _markForEmission();
    void _resetMarkForEmission();

    // Listeners and events

    void addParticleSystemListener(ParticleSystemListener* listener) { mListeners.add(listener); }
    void removeParticleSystemListener(ParticleSystemListener* listener) { mListeners.remove(listener); }
    void pushEvent(SparkfieldEvent& event);
    /// Pushes the events that arose where no listener could be called.
    void _pushOwedEvents();

    // Where the system comes from

    const Ogre::String& getTemplateName() const { return mSettings.templateName; }
    void setTemplateName(const Ogre::String& templateName) { mSettings.templateName = templateName; }
    const Ogre::String& getResourceGroupName() const { return mSettings.resourceGroupName; }
    void setResourceGroupName(const Ogre::String& groupName) { mSettings.resourceGroupName = groupName; }
    /// Free text for tools.
    const Ogre::String& getCategory() const { return mSettings.category; }
    void setCategory(const Ogre::String& category) { mSettings.category = category; }
    /// Null once OGRE has begun to destroy the scene.
    Ogre::SceneManager* getSceneManager() const;
    void setSceneManager(Ogre::SceneManager* sceneManager);

    // The frame

    /// Runs one frame of an attached system. A call from inside the update of its techniques does nothing.
    void _update(float timeElapsed);
    /// Returns the number of particles that are alive afterwards.
    std::size_t _updateTechniques(float timeElapsed);
    /// Picks the level of detail and queues the techniques.
    virtual void _updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera);

    void _notifyRescaled();
    void _notifyVelocityRescaled();
    /// How far particles follow the system in this update; nothing when they do not.
    std::optional<Ogre::Vector3> _localShift();
    /// How the system has turned since its last update.
    const Ogre::Quaternion& _getRotationOffset() const { return mRotationOffset; }
    bool _hasRotationOffset() const { return mRotationOffset != Ogre::Quaternion::IDENTITY; }

    // As an OGRE object

    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return mLocalBox; }
    Ogre::Real getBoundingRadius() const override { return mBoundingRadius; }
    void setRenderQueueGroup(Ogre::uint8 queueId) override;
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    void _notifyManager(Ogre::SceneManager* sceneManager) override;
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;

    // As a particle

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;
    void _process(ParticleTechnique* technique, float timeElapsed) override;
    /// Starts a pooled system, once its emitter has placed it.
    void _startAsParticle();
    /// Attaches a pooled system to a node that its pool has made, from inside OGRE's attachment of the pool's owner.
    /// The events are owed: OGRE goes on with the node once the system has heard of it, and a listener may destroy it.
    void _attachOwingEvents(Ogre::SceneNode& node);

    /// The technique in whose pool this system lives, or null.
    ParticleTechnique* _getPoolOwner() const { return mPoolOwner; }
    void _setPoolOwner(ParticleTechnique* owner) { mPoolOwner = owner; }
    /// Whether there is a scene and a node to put emitted systems into.
    bool _canHoldSystems() const { return mScene && getParentSceneNode(); }
    /// Each copy of itself that the effect has emitted, at any depth, holds one of these.
    const std::shared_ptr<const void>& _getRepeatTicket() const { return mRepeatTicket; }

    /// A `Link<ParticleSystem>` lasts as long as the system exists, through all its lives as a particle.
    Anchor& _anchor() { return mAnchor; }

protected:
    void _pushSystemEvent(EventType eventType);
    /// Works out the turn that `rotationOffset` applies in this step.
    void calulateRotationOffset();

private:
    friend class SystemRegistry;

    /// Marks an operation that can reach a listener.
    class Call
    {
    public:
        explicit Call(ParticleSystem& system) : mSystem(system) { ++mSystem.mOpenCalls; }
        ~Call() { --mSystem.mOpenCalls; }

    private:
        CallScope mScope;
        ParticleSystem& mSystem;
    };

    struct Timeout
    {
        void set(float newSeconds)
        {
            on = newSeconds > 0;
            seconds = on ? newSeconds : 0;
        }

        float seconds = 0;
        bool on = false;
    };

    /// An assignment copies these two.
    struct Settings
    {
        Ogre::String resourceGroupName;
        Ogre::String templateName;
        Ogre::String category;
        Ogre::String mainCameraName = DEFAULT_MAIN_CAMERA_NAME;
        bool mainCameraNameSet = false;
        std::vector<float> lodDistances;
        bool smoothLod = DEFAULT_SMOOTH_LOD;
        bool keepLocal = DEFAULT_KEEP_LOCAL;
        bool tightBoundingBox = DEFAULT_TIGHT_BOUNDINGBOX;
        Ogre::Vector3 scale = DEFAULT_SCALE;
        float scaleVelocity = DEFAULT_SCALE_VELOCITY;
        float scaleTime = DEFAULT_SCALE_TIME;
        Timeout fixedTimeout;
        Timeout iterationInterval;
        Timeout nonVisibleTimeout;
        std::optional<float> pauseTime;
        bool fastForwardSet = false;
        float fastForwardTime = DEFAULT_FAST_FORWARD_TIME;
        float fastForwardInterval = 0;
    };

    struct Run
    {
        ParticleSystemState state = STATE_STOPPED;
        float timeElapsedSinceStart = 0;
        float timeSinceLastUpdate = 0;
        float pauseTimeElapsed = 0;
        bool fastForwardDue = false;
        bool stopFadeSet = false;
    };

    /// What the techniques report after a step.
    struct Population
    {
        std::size_t all = 0;
        /// Without the particles of techniques that stand still, which would never let a fade end.
        std::size_t ageing = 0;
    };

    struct OwedEvent
    {
        EventType type;
        Link<ParticleTechnique> technique;
    };

    /// Ends the updates and the drawing for good.
    void retire();
    /// For a scene whose destruction is beginning: the system takes itself off the scene's nodes and the bones of its
    /// entities, so that nothing of it is made in there while OGRE destroys what is.
    void leaveScene(const Ogre::SceneManager& scene);
    /// Everything of the destruction but freeing the memory, which may have to wait.
    void shutDown();

    /// For an event that arises while OGRE walks its lists of nodes and objects, which nearly anything that a listener
    /// does may change. It is pushed when the frame ends, or else at the system's next update or event.
    void oweEvent(EventType eventType, ParticleTechnique* technique = nullptr);
    ParticleSystem* emittingSystem() const;
    bool isOutOfSight(float timeElapsed);
    bool hasTimedOut() const;
    void play(float timeElapsed);
    /// What the last step reported; nothing when none was due.
    std::optional<Population> runSteps(float timeElapsed);
    /// Drops the whole steps that are due past MAX_UPDATE_STEPS, logs that the first time, and gives the time kept.
    double dropSteps(double due, double interval);
    /// Whether a start is about to fast-forward, or to have its fast-forward run once the update around it is over.
    bool willFastForward() const;
    /// For a fast-forward that the bound of its call's steps ends after `done` seconds, 0 when it ran none.
    void logEndOfFastForward(float done);
    Population step(float timeElapsed);
    void runPreparation();
    void runPauseTimer(float timeElapsed);
    void rememberPlace();
    void updateBounds(const Ogre::AxisAlignedBox& worldBox);
    /// Of the parent node's full transform. Inverting it again in every update would cost more than the rest of the
    /// bounds.
    const Ogre::Affine3& inverseNodeTransform();
    void setLocalBox(const Ogre::AxisAlignedBox& box);
    void selectLevelOfDetail(const Ogre::Camera& camera);

    Anchor mAnchor;
    Settings mSettings;
    Run mRun;
    ComponentList<ParticleTechnique> mTechniques;
    ListenerList<ParticleSystemListener> mListeners;
    std::vector<OwedEvent> mOwedEvents;
    bool mSuppressNotifyEmissionChange = true;

    Link<SceneWatch> mScene;
    SystemController mController;
    bool mUseController = true;
    Link<ParticleTechnique> mPoolOwner;
    std::shared_ptr<const void> mRepeatTicket = std::make_shared<char>();

    Ogre::Quaternion mLatestOrientation{1, 0, 0, 0};
    Ogre::Quaternion mRotationOffset{1, 0, 0, 0};
    Ogre::Vector3 mRotationCentre{0, 0, 0};

    struct NodeInverse
    {
        Ogre::Affine3 of;
        Ogre::Affine3 inverse;
    };

    Ogre::AxisAlignedBox mLocalBox;
    std::optional<NodeInverse> mNodeInverse;
    float mBoundingRadius = 0;
    bool mBoundsAutoUpdate = true;
    float mBoundsUpdateTime = 10;
    float mOriginalBoundsUpdateTime = 10;

    /// May dangle, but for the moment in which OGRE queues the system.
    Ogre::Camera* mCurrentCamera = nullptr;
    std::uint32_t mLastVisibleFrame = 0;
    float mTimeSinceLastVisible = 0;
    unsigned short mLastLodIndex = 0;

    bool mParticlesPresent = false;
    bool mFirstStep = false;

    // Listeners and handlers may call back into the system from the middle of its operations.
    int mOpenCalls = 0;
    /// How often the system was stopped. A step that sees this change goes no further.
    std::uint32_t mStops = 0;
    /// How often the system was started. A run of steps that sees this change leaves the time due to the new run.
    std::uint32_t mStarts = 0;
    bool mStopping = false;
    bool mStepping = false;
    bool mFastForwarding = false;
    bool mFastForwardPostponed = false;
    bool mStepsDroppedLogged = false;
    bool mFastForwardEndLogged = false;
    bool mRetired = false;
    bool mShutDown = false;
    /// Its node or bone is about to go with its scene. The events of the detachment are owed, as they are when OGRE
    /// destroys a node, or not told at all when the system goes with the scene too.
    bool mLeavingScene = false;
    bool mAttachingOwingEvents = false;
};

} // namespace Sparkfield
