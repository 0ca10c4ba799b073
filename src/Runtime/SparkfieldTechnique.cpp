// The settings of a technique, and how it is copied.

#include "SparkfieldTechnique.h"

#include "Model/SparkfieldBits.h"
#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldResources.h"
#include "Model/SparkfieldSoftMaterial.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sparkfield
{

ParticleTechnique::ParticleTechnique() : Particle(ParticleType::Technique), IAlias(AliasType::Technique)
{
    mPool.setParentTechnique(this);
}

// The technique leaves its system while its components still exist, because _unprepare runs as
// part of leaving; they are destroyed afterwards.
ParticleTechnique::~ParticleTechnique()
{
    _leaveSystem();
    destroyAllComponents();
}

void ParticleTechnique::setParentSystem(ParticleSystem* system)
{
    mParentSystem = system;
}

// The loop relies on end() taking the subscription out of mSubscriptions; otherwise it would not
// finish. The parent is cleared last, so that it can still be reached during the steps before.
void ParticleTechnique::_leaveSystem()
{
    _unprepare();
    while (!mSubscriptions.empty())
        mSubscriptions.back()->end();
    mParentSystem = nullptr;
}

// An emitted technique uses its own position as it stands. Otherwise the position is an offset
// from the parent system, scaled and then turned. With neither, the last derived position is
// returned unchanged. For a system at (10, 0, 0) without a turn, scale 2 and position (1, 0, 0),
// the offset is (2, 0, 0) and the result (12, 0, 0).
const Ogre::Vector3& ParticleTechnique::getDerivedPosition()
{
    if (_isMarkedForEmission())
        mDerivedPosition = position;
    else if (ParticleSystem* system = mParentSystem)
    {
        // Asked for several times in every update, nearly always with the same place.
        // The offset is held within the world's limit, so that turning it stays finite whatever the scale.
        const Placement placement{system->getDerivedPosition(), system->getDerivedOrientation(),
                                  heldWithinLimit(mSettings.systemScale * position)};
        // Origin, orientation and offset must all match, since a change in any one of them moves
        // the result.
        const auto isKept = [&](const Placement& kept)
        {
            return sameBits(placement.origin, kept.origin) && sameBits(placement.orientation, kept.orientation) &&
                   sameBits(placement.offset, kept.offset);
        };
        if (!mPlacement || !isKept(mPlacement->first))
        {
            // One counter serves all techniques, so a point kept under one technique's stamp
            // cannot match the placement of another. Stamps begin at 1.
            static std::uint64_t latestStamp = 0; // Every technique lives on the render thread.
            mPlacement.emplace(placement, placement.origin + turn(placement.orientation, placement.offset));
            mPlacementStamp = ++latestStamp;
        }
        mDerivedPosition = mPlacement->second;
    }
    return mDerivedPosition;
}

// Turns an offset from the technique into a world position. Without a system the offset is added
// unturned. With an origin of (12, 0, 0), no turn and an offset of (0, 1, 0), the result is (12,
// 1, 0).
Ogre::Vector3 ParticleTechnique::_toWorld(const Ogre::Vector3& offset, TechniqueComponent::KeptPoint* kept)
{
    // This call has to come first: it refreshes mPlacement and mPlacementStamp, which the steps
    // below read.
    const Ogre::Vector3& origin = getDerivedPosition();
    ParticleSystem* system = mParentSystem;
    if (!system)
        return origin + offset;
    // An emitted technique keeps a place of its own.
    if (_isMarkedForEmission())
        return origin + turn(system->getDerivedOrientation(), offset);

    // The system's turn has just been asked for, and with the origin it makes up the placement.
    const auto place = [&] { return origin + turn(mPlacement->first.orientation, offset); };
    if (!kept)
        return place();
    // The kept point is worked out again only if the placement or the offset has changed. Without
    // a place to keep it, the sum is done on every call.
    if (kept->placement != mPlacementStamp || !sameBits(kept->offset, offset))
        *kept = {mPlacementStamp, offset, place()};
    return kept->world;
}

bool ParticleTechnique::isStopFade() const
{
    return mParentSystem && mParentSystem->isStopFade();
}

bool ParticleTechnique::hasSmoothLod() const
{
    return mParentSystem && mParentSystem->isSmoothLod();
}

// NaN removes the limit, while a negative value such as -5 becomes a limit of 0, which is not the
// same as none. NaN is tested first because std::max(NaN, 0) would return NaN.
void ParticleTechnique::setMaxVelocity(float maxVelocity)
{
    if (std::isnan(maxVelocity))
        mSettings.maxVelocity.reset();
    else
        mSettings.maxVelocity = std::max(maxVelocity, 0.0f);
}

void ParticleTechnique::setQuota(ParticleType type, std::size_t size)
{
    mSettings.quotas[std::size_t(type)] = size;
    // Only the pool of this type is marked as unprepared; the other types keep their state.
    mPoolPrepared[std::size_t(type)] = false;
}

// The pool can be larger than the quota after the quota is lowered: with a quota of 100 and a
// capacity of 500 this gives 500.
std::size_t ParticleTechnique::_getVisualCapacity() const
{
    return std::max(getVisualParticleQuota(), mPool.getCapacity(ParticleType::Visual));
}

void ParticleTechnique::setMaterialName(const Ogre::String& materialName)
{
    // The name is stored before the early return, so it is kept even when there is no renderer or
    // materials are not loaded automatically.
    mSettings.materialName = materialName;
    if (!mRenderer || !ParticleSystemManager::getSingleton().isAutoLoadMaterials())
        return;

    // A blank is made only when something is about to be drawn: a script that is read later may still define the
    // material.
    if (mRenderer->isRendererInitialised() || findMaterial())
        getMaterial();
    mRenderer->_setMaterialName(mSettings.materialName);
}

// Searches the system's resource group first and then all groups, so a material in the system's
// own group wins over one of the same name elsewhere. Null means that neither search found it.
Ogre::MaterialPtr ParticleTechnique::findMaterial() const
{
    const Ogre::String name = getMaterialName().empty() ? DEFAULT_MATERIAL_NAME : getMaterialName();
    auto& materials = Ogre::MaterialManager::getSingleton();
    const Ogre::MaterialPtr material = materials.getByName(name, resourceGroupOf(mParentSystem));
    return material ? material : materials.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

// Though const, this may add a material to Ogre's manager. A blank goes into the group that
// findMaterial searches first, so the next call for that name finds it instead of creating it
// twice.
Ogre::MaterialPtr ParticleTechnique::getMaterial() const
{
    Ogre::MaterialPtr material = findMaterial();
    if (!material)
        material = Ogre::MaterialManager::getSingleton().create(getMaterialName(), resourceGroupOf(mParentSystem));
    material->load();
    return material;
}

// The axis is 0, 1 or 2. The size is stored unscaled and multiplied only on its way to the
// renderer: 100 at scale 2 is passed on as 200, and a later change of scale starts from 100 again.
void ParticleTechnique::setDefaultDimension(std::size_t axis, float size)
{
    mSettings.dimensions[axis] = size;
    passDimensionsToRenderer(mSettings.dimensions * mSettings.systemScale);
}

void ParticleTechnique::passDimensionsToRenderer(const Ogre::Vector3& dimensions)
{
    if (!mRenderer)
        return;

    // Reached only with a renderer, so mRendererDimensions records what a renderer has actually
    // been told.
    mRendererDimensions = dimensions;
    mRenderer->_notifyDefaultDimensions(dimensions.x, dimensions.y, dimensions.z);
}

// Goes down through the pooled techniques, and through theirs in turn, even if this one has no
// renderer.
void ParticleTechnique::setRenderQueueGroup(std::uint8_t queueId)
{
    if (mRenderer)
        mRenderer->setRenderQueueGroup(queueId);
    mPool.forEachPooled<ParticleTechnique>(ParticleType::Technique,
                                           [&](ParticleTechnique& pooled) { pooled.setRenderQueueGroup(queueId); });
}

// How far the technique has moved since latestPosition: from (1, 0, 0) to (4, 0, 0) gives (3, 0,
// 0). An empty result means that particles are not kept local or the technique has expired, which
// differs from a shift of zero.
std::optional<Ogre::Vector3> ParticleTechnique::localShift()
{
    if (!mSettings.keepLocal || hasEventFlags(Expired))
        return std::nullopt;
    return getDerivedPosition() - latestPosition;
}

// True means that nothing is left to do: the particle was shifted, or there was none. False means
// that localShift gave no shift and the particle is untouched.
bool ParticleTechnique::makeParticleLocal(Particle* particle)
{
    const auto shift = localShift();
    if (particle && shift)
        particle->position += *shift;
    return !particle || shift;
}

void ParticleTechnique::setSpatialHashingInterval(float interval)
{
    mHashing.settings.interval = interval;
    mHashing.settings.intervalSet = true;
}

void ParticleTechnique::pushEvent(SparkfieldEvent& event)
{
    if (mParentSystem)
        mParentSystem->pushEvent(event);
}

// The event names the technique as its source and carries no particle. Without a parent system
// pushEvent drops it.
void ParticleTechnique::_pushTechniqueEvent(EventType eventType)
{
    SparkfieldEvent event{eventType, COMPONENT_TECHNIQUE, getName(), this, nullptr};
    pushEvent(event);
}

// Emitted techniques are counted with their contents, to any depth. If the own pool reports 12 and
// two active techniques report 5 each, the result is 22.
std::size_t ParticleTechnique::getNumberOfEmittedParticles() const
{
    std::size_t count = mPool.getSize();
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique, [&](const ParticleTechnique& emitted)
                                           { count += emitted.getNumberOfEmittedParticles(); });
    return count;
}

std::size_t ParticleTechnique::getNumberOfEmittedParticles(ParticleType type) const
{
    std::size_t count = mPool.getSize(type);
    mPool.forEachActive<ParticleTechnique>(ParticleType::Technique, [&](const ParticleTechnique& emitted)
                                           { count += emitted.getNumberOfEmittedParticles(type); });
    return count;
}

void ParticleTechnique::logDebug() const
{
    Ogre::LogManager& log = Ogre::LogManager::getSingleton();
    const auto line = [&](const Ogre::String& label, const Ogre::String& value, bool evenIfEmpty = false)
    {
        if (evenIfEmpty || !value.empty())
            log.logMessage("Sparkfield - " + label + ": " + value);
    };
    const auto maximum = [&](const Ogre::String& what, ParticleType type)
    {
        // A count of 0 is left out, except for visual particles, which always get their line.
        if (const std::size_t count = mMaxEmitted[std::size_t(type)]; count > 0 || type == ParticleType::Visual)
            line("Maximum number of " + what + " emitted", std::to_string(count));
    };

    log.logMessage("\n");
    if (mParentSystem)
    {
        line("System name", mParentSystem->getName());
        line("System templatename", mParentSystem->getTemplateName());
    }
    line("Technique name", getName());
    line("Material name", getMaterialName(), true);
    maximum("visual particles", ParticleType::Visual);
    maximum("emitter particles", ParticleType::Emitter);
    maximum("technique particles", ParticleType::Technique);
    maximum("affector particles", ParticleType::Affector);
    maximum("particle systems", ParticleType::System);
}

void ParticleTechnique::copyAttributesTo(ParticleTechnique* technique)
{
    // The target's components are destroyed before the source's are read, so a copy onto itself
    // would lose them all.
    if (technique == this)
        return;

    const CallScope scope;
    technique->_unprepare();
    technique->destroyAllComponents();

    Particle::copyAttributesTo(technique);
    technique->mSettings = mSettings;
    // Has to follow the copy of mSettings, which would otherwise overwrite this name.
    technique->mSettings.materialName = SoftMaterial::lastingNameOf(*this);
    technique->mHashing.settings = mHashing.settings;
    // Only the pointer is copied; the system's own list is not touched. This is why
    // destroyTechnique checks for a parent a second time.
    technique->mParentSystem = mParentSystem;

    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    // The settings are in place before the components arrive. Each component is cloned through the
    // manager, so the two techniques do not share them.
    technique->setRenderer(manager.cloneRenderer(mRenderer.get()));
    mEmitters.forEach([&](ParticleEmitter& each) { technique->addEmitter(manager.cloneEmitter(&each)); });
    mAffectors.forEach([&](ParticleAffector& each) { technique->addAffector(manager.cloneAffector(&each)); });
    mObservers.forEach([&](ParticleObserver& each) { technique->addObserver(manager.cloneObserver(&each)); });
    mBehaviourTemplates.forEach([&](ParticleBehaviour& each)
                                { technique->_addBehaviourTemplate(manager.cloneBehaviour(&each)); });
    mExterns.forEach([&](Extern& each) { technique->addExtern(manager.cloneExtern(&each)); });

    // A target in a running system has to have its marks worked out with all its components in place.
    technique->_notifyEmissionChange();
}

} // namespace Sparkfield
