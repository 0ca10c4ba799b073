#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldBehaviour.h"
#include "SparkfieldComponentList.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldExtern.h"
#include "SparkfieldListenerList.h"
#include "SparkfieldObserver.h"
#include "SparkfieldParticlePool.h"
#include "SparkfieldRenderer.h"
#include "SparkfieldSpatialHashing.h"
#include "SparkfieldTechniqueBounds.h"
#include "SparkfieldTechniqueListener.h"

#include <optional>

namespace Sparkfield
{

/// One effect within a system: a pool of particles, the components that work on them, and one renderer. A technique can
/// itself be emitted.
///
/// It owns what is added to it; `remove...` hands a component back to the caller. Adding null or a component that is
/// held already does nothing, and neither does removing or destroying one that is not held. A lookup that finds nothing
/// gives null.
class SPARKFIELD_EXPORT ParticleTechnique : public Particle, public IAlias, public IElement
{
public:
    static constexpr bool DEFAULT_ENABLED = true;
    static inline const Ogre::Vector3 DEFAULT_POSITION{0, 0, 0};
    static constexpr bool DEFAULT_KEEP_LOCAL = false;
    static constexpr std::size_t DEFAULT_VISUAL_PARTICLE_QUOTA = 500;
    static constexpr std::size_t DEFAULT_EMITTED_EMITTER_QUOTA = 50;
    static constexpr std::size_t DEFAULT_EMITTED_TECHNIQUE_QUOTA = 10;
    static constexpr std::size_t DEFAULT_EMITTED_AFFECTOR_QUOTA = 10;
    static constexpr std::size_t DEFAULT_EMITTED_SYSTEM_QUOTA = 10;
    static constexpr unsigned short DEFAULT_LOD_INDEX = 0;
    static constexpr float DEFAULT_WIDTH = 50;
    static constexpr float DEFAULT_HEIGHT = 50;
    static constexpr float DEFAULT_DEPTH = 50;
    static constexpr unsigned short DEFAULT_SPATIAL_HASHING_CELL_DIM = 15;
    static constexpr unsigned short DEFAULT_SPATIAL_HASHING_CELL_OVERLAP = 0;
    static constexpr std::size_t DEFAULT_SPATIAL_HASHING_TABLE_SIZE = 50;
    static constexpr float DEFAULT_SPATIAL_HASHING_INTERVAL = 0.05f;
    static constexpr float DEFAULT_MAX_VELOCITY = 9999;
    static constexpr const char* DEFAULT_MATERIAL_NAME = "BaseWhite";

    ParticleTechnique();
    ParticleTechnique(const ParticleTechnique&) = delete;
    ParticleTechnique& operator=(const ParticleTechnique&) = delete;
    ~ParticleTechnique() override;

    // Identity and place

    const Ogre::String& getName() const { return mSettings.name; }
    void setName(const Ogre::String& name) { mSettings.name = name; }

    ParticleSystem* getParentSystem() const { return mParentSystem; }
    void setParentSystem(ParticleSystem* system);

    /// Works out the technique's position in the world.
    const Ogre::Vector3& getDerivedPosition();
    /// Where a point given relative to the technique, in its system's turn, lies in the world. Answered from `kept`,
    /// and kept there, when the placement and the offset are the same as for it.
    Ogre::Vector3 _toWorld(const Ogre::Vector3& offset, TechniqueComponent::KeptPoint* kept = nullptr);

    void setEnabled(bool enabled) override;

    /// Which of its system's LOD bands the camera has to be in for the technique to run.
    unsigned short getLodIndex() const { return mSettings.lodIndex; }
    void setLodIndex(unsigned short lodIndex) { mSettings.lodIndex = lodIndex; }

    float getCameraSquareDistance() const { return mCameraSquareDistance; }
    void setCameraSquareDistance(float squareDistance) { mCameraSquareDistance = squareDistance; }

    const Ogre::Vector3& getParticleSystemScale() const { return mSettings.systemScale; }
    /// The system's, held within the world's limit.
    float getParticleSystemScaleVelocity() const { return mSystemScaleVelocity; }

    /// Whether the system is fading out.
    bool isStopFade() const;

    // Quotas. The pool grows to them in the next update; it never shrinks.

    std::size_t getVisualParticleQuota() const { return quota(ParticleType::Visual); }
    void setVisualParticleQuota(std::size_t size) { setQuota(ParticleType::Visual, size); }
    std::size_t getEmittedEmitterQuota() const { return quota(ParticleType::Emitter); }
    void setEmittedEmitterQuota(std::size_t size) { setQuota(ParticleType::Emitter, size); }
    std::size_t getEmittedTechniqueQuota() const { return quota(ParticleType::Technique); }
    void setEmittedTechniqueQuota(std::size_t size) { setQuota(ParticleType::Technique, size); }
    std::size_t getEmittedAffectorQuota() const { return quota(ParticleType::Affector); }
    void setEmittedAffectorQuota(std::size_t size) { setQuota(ParticleType::Affector, size); }
    std::size_t getEmittedSystemQuota() const { return quota(ParticleType::System); }
    void setEmittedSystemQuota(std::size_t size) { setQuota(ParticleType::System, size); }

    /// How many visual particles can be alive once the technique is prepared. A renderer makes room for this many.
    std::size_t _getVisualCapacity() const;

    // Appearance

    const Ogre::String& getMaterialName() const { return mSettings.materialName; }
    void setMaterialName(const Ogre::String& materialName);
    /// The loaded material: from the system's resource group, else from any group, else a new blank one.
    Ogre::MaterialPtr getMaterial() const;

    /// The size of particles that have none of their own.
    float getDefaultWidth() const { return mSettings.dimensions.x; }
    void setDefaultWidth(float width) { setDefaultDimension(0, width); }
    float getDefaultHeight() const { return mSettings.dimensions.y; }
    void setDefaultHeight(float height) { setDefaultDimension(1, height); }
    float getDefaultDepth() const { return mSettings.dimensions.z; }
    void setDefaultDepth(float depth) { setDefaultDimension(2, depth); }

    /// These scale the default size by the camera's distance. Thresholds are squared distances.
    CameraDependency* getWidthCameraDependency() const { return mSettings.dependencies[0].get(); }
    void setWidthCameraDependency(CameraDependency* dependency) { mSettings.dependencies[0].set(dependency); }
    void setWidthCameraDependency(float threshold, bool increase)
    {
        mSettings.dependencies[0].set(threshold, increase);
    }
    CameraDependency* getHeightCameraDependency() const { return mSettings.dependencies[1].get(); }
    void setHeightCameraDependency(CameraDependency* dependency) { mSettings.dependencies[1].set(dependency); }
    void setHeightCameraDependency(float threshold, bool increase)
    {
        mSettings.dependencies[1].set(threshold, increase);
    }
    CameraDependency* getDepthCameraDependency() const { return mSettings.dependencies[2].get(); }
    void setDepthCameraDependency(CameraDependency* dependency) { mSettings.dependencies[2].set(dependency); }
    void setDepthCameraDependency(float threshold, bool increase)
    {
        mSettings.dependencies[2].set(threshold, increase);
    }

    void setRenderQueueGroup(std::uint8_t queueId);

    // Motion

    /// Whether particles follow the technique when it moves.
    bool isKeepLocal() const { return mSettings.keepLocal; }
    void setKeepLocal(bool keepLocal) { mSettings.keepLocal = keepLocal; }
    /// Moves the particle as the technique has moved since its last update. False when particles do not follow it.
    bool makeParticleLocal(Particle* particle);

    /// There is no limit until one is set.
    float getMaxVelocity() const { return mSettings.maxVelocity.value_or(DEFAULT_MAX_VELOCITY); }
    /// A cap below 0 is a cap of 0, which stops every particle that has a speed; scripts refuse one. NaN is no cap.
    void setMaxVelocity(float maxVelocity);
    bool isMaxVelocitySet() const { return mSettings.maxVelocity.has_value(); }

    // Spatial hashing, for the affectors that look at neighbours. The shape of the table is fixed by its first use.

    bool isSpatialHashingUsed() const { return mHashing.settings.used; }
    void setSpatialHashingUsed(bool used) { mHashing.settings.used = used; }
    unsigned short getSpatialHashingCellDimension() const { return mHashing.settings.cellDimension; }
    void setSpatialHashingCellDimension(unsigned short dimension) { mHashing.settings.cellDimension = dimension; }
    unsigned short getSpatialHashingCellOverlap() const { return mHashing.settings.cellOverlap; }
    void setSpatialHashingCellOverlap(unsigned short overlap) { mHashing.settings.cellOverlap = overlap; }
    unsigned int getSpatialHashTableSize() const { return mHashing.settings.tableSize; }
    void setSpatialHashTableSize(unsigned int size) { mHashing.settings.tableSize = size; }
    /// Once set, the table is filled only this often, and is empty in the frames between.
    float getSpatialHashingInterval() const { return mHashing.settings.interval; }
    void setSpatialHashingInterval(float interval);
    bool isSpatialHashingIntervalSet() const { return mHashing.settings.intervalSet; }
    /// The table that was filled in the last frame; null until hashing has been prepared.
    SpatialHashTable<Particle*>* getSpatialHashTable() const { return mHashing.getCurrentTable(); }

    // Components

    ParticleEmitter* createEmitter(const Ogre::String& emitterType);
    void addEmitter(ParticleEmitter* emitter);
    void removeEmitter(ParticleEmitter* emitter);
    ParticleEmitter* getEmitter(std::size_t index) const { return mEmitters.at(index); }
    ParticleEmitter* getEmitter(const Ogre::String& name) const { return mEmitters.named(name); }
    std::size_t getNumEmitters() const { return mEmitters.size(); }
    /// How many of the emitters are themselves emitted.
    std::size_t getNumEmittedEmitters() const { return mEmitters.countMarkedForEmission(); }
    void destroyEmitter(ParticleEmitter* emitter);
    void destroyEmitter(std::size_t index) { destroyEmitter(getEmitter(index)); }
    void destroyAllEmitters();

    ParticleAffector* createAffector(const Ogre::String& affectorType);
    void addAffector(ParticleAffector* affector);
    void removeAffector(ParticleAffector* affector);
    ParticleAffector* getAffector(std::size_t index) const { return mAffectors.at(index); }
    ParticleAffector* getAffector(const Ogre::String& name) const { return mAffectors.named(name); }
    std::size_t getNumAffectors() const { return mAffectors.size(); }
    /// How many of the affectors are emitted.
    std::size_t getNumEmittedAffectors() const { return mAffectors.countMarkedForEmission(); }
    void destroyAffector(ParticleAffector* affector);
    void destroyAffector(std::size_t index) { destroyAffector(getAffector(index)); }
    void destroyAllAffectors();

    ParticleObserver* createObserver(const Ogre::String& observerType);
    void addObserver(ParticleObserver* observer);
    void removeObserver(ParticleObserver* observer);
    ParticleObserver* getObserver(std::size_t index) const { return mObservers.at(index); }
    ParticleObserver* getObserver(const Ogre::String& name) const { return mObservers.named(name); }
    std::size_t getNumObservers() const { return mObservers.size(); }
    void destroyObserver(ParticleObserver* observer);
    void destroyObserver(std::size_t index) { destroyObserver(getObserver(index)); }
    void destroyAllObservers();

    /// Every particle that the pool makes from now on gets a clone of the behaviour.
    void _addBehaviourTemplate(ParticleBehaviour* behaviour);
    void _removeBehaviourTemplate(ParticleBehaviour* behaviour);
    ParticleBehaviour* _getBehaviourTemplate(std::size_t index) const { return mBehaviourTemplates.at(index); }
    ParticleBehaviour* _getBehaviourTemplate(const Ogre::String& behaviourType) const;
    std::size_t _getNumBehaviourTemplates() const { return mBehaviourTemplates.size(); }
    void _destroyBehaviourTemplate(ParticleBehaviour* behaviour);
    void _destroyAllBehaviourTemplates();

    Extern* createExtern(const Ogre::String& externType);
    void addExtern(Extern* externObject);
    void removeExtern(Extern* externObject);
    Extern* getExtern(std::size_t index) const { return mExterns.at(index); }
    Extern* getExtern(const Ogre::String& name) const { return mExterns.named(name); }
    /// The first extern of that type.
    Extern* getExternType(const Ogre::String& externType) const;
    std::size_t getNumExterns() const { return mExterns.size(); }
    void destroyExtern(Extern* externObject);
    void destroyExtern(std::size_t index) { destroyExtern(getExtern(index)); }
    void destroyAllExterns();

    ParticleRenderer* getRenderer() const { return mRenderer.get(); }
    /// Destroys the renderer, then installs a new one of that type; none for the empty name.
    void setRenderer(const Ogre::String& rendererType);
    /// Destroys the renderer and installs this one. Null changes nothing.
    void setRenderer(ParticleRenderer* renderer);
    void removeRenderer(ParticleRenderer* renderer);
    void destroyRenderer();

    // Listeners and events

    void addTechniqueListener(TechniqueListener* listener) { mListeners.add(listener); }
    void removeTechniqueListener(TechniqueListener* listener) { mListeners.remove(listener); }

    /// Hands the event to the system's listeners.
    void pushEvent(SparkfieldEvent& event);
    void _pushTechniqueEvent(EventType eventType);

    // Particles

    /// Emits at once, if both the technique and the emitter are enabled. Before the first update the pool is still
    /// empty.
    void forceEmission(ParticleEmitter* emitter, unsigned int requested);
    /// The same with the first emitter that emits that type.
    void forceEmission(ParticleType emitsType, unsigned int requested);

    /// The active particles, with those of emitted techniques.
    std::size_t getNumberOfEmittedParticles() const;
    std::size_t getNumberOfEmittedParticles(ParticleType type) const;

    /// Ends the life of every particle, as listeners and the renderer are told. No observer runs.
    void _initAllParticlesForExpiration();
    /// Frees every particle without telling listeners or the renderer. Emitted techniques and systems are stopped.
    void lockAllParticles();
    /// Frees every particle and takes the renderer's data off it.
    void initVisualDataInPool();

    ParticlePool* _getParticlePool() { return &mPool; }
    const Ogre::AxisAlignedBox& getWorldBoundingBox() const { return mBounds.getBox(); }

    /// Logs the highest number of particles seen so far, to size quotas by.
    void logDebug() const;

    using Particle::copyAttributesTo;
    /// Replaces the target's settings and components with clones of these, and empties its pool.
    virtual void copyAttributesTo(ParticleTechnique* technique);

    // Which components are patterns for emitted copies. Those do not act themselves.

    void suppressNotifyEmissionChange(bool suppress) { mSuppressNotifyEmissionChange = suppress; }
    void _notifyEmissionChange();
    void _markForEmission();
    /// Marks what the emitter emits.
    void _markForEmission(ParticleEmitter* emitter, bool mark);
    void _resetMarkForEmission();

    // Preparation. It is lazy: every update begins with `_prepare`, whose steps make whatever is missing.

    void _prepare();
    void _prepareExterns();
    void _prepareRenderer();
    void _prepareBehaviours();
    void _prepareEmitters();
    void _prepareAffectors();
    void _prepareTechnique();
    void _prepareSystem();
    void _prepareVisualParticles();

    void _unprepare();
    void _unprepareVisualParticles();
    void _unprepareSystem();
    void _unprepareTechnique();
    void _unprepareAffectors();
    void _unprepareEmitters();
    void _unprepareBehaviours();
    void _unprepareRenderer();
    void _unprepareExterns();

    // What the system, or the technique that emits this one, tells it.

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;
    void _notifyStart();
    void _notifyStop();
    void _notifyPause();
    void _notifyResume();
    void _notifyRescaled(const Ogre::Vector3& scale);
    void _notifyVelocityRescaled(float scaleVelocity);
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false);
    /// Unprepares the technique, ends the subscriptions to it, and forgets its system.
    void _leaveSystem();

    void _notifyParticleResized()
    {
        if (mRenderer)
            mRenderer->_notifyParticleResized();
    }

    /// Drops every pointer into the pool.
    void _notifyPooledParticlesDestroyed();

    /// The technique in whose pool this one lives, or null.
    ParticleTechnique* _getPoolOwner() const { return mPoolOwner; }
    void _setPoolOwner(ParticleTechnique* owner) { mPoolOwner = owner; }

    /// A `Link<ParticleTechnique>` lasts as long as the technique exists, through all its lives as a particle.
    Anchor& _anchor() { return mAnchor; }

    // The frame

    /// Whether `_update` would do anything: the technique is enabled, or has particles left to die out under smooth
    /// LOD.
    bool _isRunning() const;
    /// Runs one frame. A call from inside this technique's own update does nothing.
    void _update(float timeElapsed);
    static bool _isExpired(const Particle* particle, float timeElapsed) { return timeElapsed > particle->timeToLive; }

    /// Has the next update gather the bounds.
    void _notifyUpdateBounds();
    void _resetBounds() { mBounds.reset(); }

    /// Whether the renderer is asked to draw when a camera sees the system.
    bool _isQueued() const;
    /// Tells the renderer, and those of the emitted techniques, that the answer of `_isQueued` may have changed.
    void _notifyQueueingChanged();
    void _updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera);
    /// Sorts back to front. The next update walks the particles in that order too.
    void _sortVisualParticles(Ogre::Camera* camera);

protected:
    void _notifyStartPooledComponents();
    void _notifyStopPooledComponents();
    void _notifyPausePooledComponents();
    void _notifyResumePooledComponents();
    void _notifyAttachedPooledTechniques(Ogre::Node* parent, bool isTagPoint);
    void _updateRenderQueuePooledTechniques(Ogre::RenderQueue* queue, Ogre::Camera* camera,
                                            const Ogre::Camera* lodCamera);

private:
    friend class TechniquePipeline;
    friend class TechniqueSubscription;

    template <class T>
    using ByParticleType = std::array<T, 5>;

    /// What a clone takes over.
    struct Settings
    {
        Ogre::String name;
        Ogre::String materialName = DEFAULT_MATERIAL_NAME;
        ByParticleType<std::size_t> quotas{DEFAULT_VISUAL_PARTICLE_QUOTA, DEFAULT_EMITTED_TECHNIQUE_QUOTA,
                                           DEFAULT_EMITTED_EMITTER_QUOTA, DEFAULT_EMITTED_AFFECTOR_QUOTA,
                                           DEFAULT_EMITTED_SYSTEM_QUOTA};
        Ogre::Vector3 dimensions{DEFAULT_WIDTH, DEFAULT_HEIGHT, DEFAULT_DEPTH};
        std::array<OptionalCameraDependency, 3> dependencies;
        Ogre::Vector3 systemScale{1, 1, 1};
        std::optional<float> maxVelocity;
        unsigned short lodIndex = DEFAULT_LOD_INDEX;
        bool keepLocal = DEFAULT_KEEP_LOCAL;
    };

    /// A list of components, and whether the next update has to prepare them.
    template <class Component>
    struct Components : ComponentList<Component>
    {
        bool needPreparation = false;
    };

    std::size_t quota(ParticleType type) const { return mSettings.quotas[std::size_t(type)]; }
    /// Whether `_prepare` would find nothing to make.
    bool isPrepared() const;
    void setQuota(ParticleType type, std::size_t size);
    void setDefaultDimension(std::size_t axis, float size);
    void passDimensionsToRenderer(const Ogre::Vector3& dimensions);
    Ogre::MaterialPtr findMaterial() const;
    bool hasSmoothLod() const;
    /// How far particles follow the technique in this update; nothing when they do not.
    std::optional<Ogre::Vector3> localShift();

    template <class Component>
    bool adopt(Components<Component> ParticleTechnique::*list, Component* component);
    template <class Component>
    Component* giveUp(Components<Component>& list, Component* component);
    template <class Component>
    void destroyAll(Components<Component>& list);
    Owned<ParticleRenderer> giveUpRenderer();
    void destroyAllComponents();

    template <class Component>
    void prepareAll(Components<Component>& list);
    template <class Component>
    void unprepareAll(Components<Component>& list);
    void preparePool(ParticleType type);
    void unpreparePool(ParticleType type);

    template <class Notify>
    void notifyActing(Notify notify);
    template <class Notify>
    void notifyPooled(Notify notify, void (ParticleSystem::*notifySystem)());

    /// What the derived position is worked out from.
    struct Placement
    {
        Ogre::Vector3 origin;
        Ogre::Quaternion orientation;
        Ogre::Vector3 offset;
    };

    Anchor mAnchor;
    ParentLink<ParticleSystem> mParentSystem;
    /// The latest placement that the derived position was worked out from, and the result.
    std::optional<std::pair<Placement, Ogre::Vector3>> mPlacement;
    /// Tells this placement from every other that any technique has had.
    std::uint64_t mPlacementStamp = 0;
    Link<ParticleTechnique> mPoolOwner;
    Settings mSettings;
    float mSystemScaleVelocity = 1;
    float mCameraSquareDistance = 0;
    bool mSuppressNotifyEmissionChange = true;

    Components<ParticleEmitter> mEmitters;
    Components<ParticleAffector> mAffectors;
    Components<ParticleObserver> mObservers;
    Components<ParticleBehaviour> mBehaviourTemplates;
    Components<Extern> mExterns;
    Owned<ParticleRenderer> mRenderer;
    /// The default size that the renderer was last told.
    std::optional<Ogre::Vector3> mRendererDimensions;

    ListenerList<TechniqueListener> mListeners;
    std::vector<TechniqueSubscription*> mSubscriptions;

    SpatialHashing mHashing{{DEFAULT_SPATIAL_HASHING_CELL_DIM, DEFAULT_SPATIAL_HASHING_CELL_OVERLAP,
                             DEFAULT_SPATIAL_HASHING_TABLE_SIZE, DEFAULT_SPATIAL_HASHING_INTERVAL}};
    TechniqueBounds mBounds;
    std::vector<ParticleAffector*> mActiveEmittedAffectors;
    ParticlePool mPool;
    ByParticleType<bool> mPoolPrepared{};
    ByParticleType<std::size_t> mMaxEmitted{};

    bool mPrepared = false;
    bool mUpdating = false;
    /// How often the technique was stopped or unprepared. An update that sees this change goes no further.
    std::uint32_t mInterruptions = 0;
};

} // namespace Sparkfield
