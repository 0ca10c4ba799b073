/*
 * Draws particles with scene objects kept in a stock of slots, handed out and taken back instead
 * of made per particle. _prepare has the subclass make the slots; after that each
 * _updateRenderQueue hides slots whose particle has ended and lets placeSlots place the rest. A
 * particle's visualData points to its slot and the slot's mHolder points back; findSlot accepts
 * the pair only when they agree. When the system's node belongs to another scene or slots are
 * lost, followSystem releases everything and the next _prepare builds it again.
 */
#include "ParticleRenderers/SparkfieldSlotRenderer.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldUniqueName.h"
#include "Runtime/SparkfieldSceneWatch.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreMaterial.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>

namespace Sparkfield
{

template <class Visit>
void SlotRenderer::forEachObject(Visit visit)
{
    if (Ogre::MovableObject* object = mShared.getObject())
        visit(*object);
    for (const auto& slot : mSlots)
        if (Ogre::MovableObject* object = slot->scene.getObject())
            visit(*object);
}

// Making and destroying

SlotRenderer::~SlotRenderer()
{
    SlotRenderer::releaseSlots();
}

void SlotRenderer::_prepare(ParticleTechnique* technique)
{
    if (!technique || isRendererInitialised())
        return;

    releaseSlots();
    // Has to be set before getSystemNode, which looks for the node through it.
    mTechnique = technique;
    technique->_getParticlePool()->_clearVisualData();
    Ogre::SceneNode* parent = getSystemNode();
    try
    {
        makeSlots(*technique, parent);
        setRenderQueueGroup(getRenderQueueGroup());
        _setMaterialName(technique->getMaterialName());
    }
    catch (...)
    {
        // A half-made stock is dropped and the renderer stays unprepared.
        releaseSlots();
        throw;
    }

    mParent = parent;
    mScene = SceneWatch::of(parent ? parent->getCreator() : nullptr);
    setRendererInitialised(true);
    // releaseSlots has reset mConcealed, so new slots get concealed here if the technique is not
    // queued.
    concealUnlessQueued();
}

Ogre::String SlotRenderer::makeName(const Ogre::String& prefix, std::optional<std::size_t> index) const
{
    return uniqueName(prefix, this) + (index ? std::to_string(*index) : "");
}

Ogre::String SlotRenderer::makeObjectName(const Ogre::SceneManager& scene, const Ogre::String& type,
                                          const Ogre::String& prefix, std::optional<std::size_t> index) const
{
    return freeObjectName(scene, type, makeName(prefix, index));
}

Ogre::SceneNode* SlotRenderer::makeNode(Ogre::SceneNode& parent, std::optional<std::size_t> index) const
{
    return makeChildNode(parent, makeName("Sparkfield", index));
}

void SlotRenderer::releaseSlots()
{
    // The particles' pointers go first, then the list of free slots, then the slots, and the
    // shared object after them, as slots may still use it while they are destroyed, like those of
    // a ribbon trail.
    if (mTechnique)
        mTechnique->_getParticlePool()->_clearVisualData();
    mTechnique = nullptr;
    mFreeSlots.clear();
    mSlots.clear();
    mShared.reset();
    mScene = nullptr;
    mParent = nullptr;
    mConcealed = false;
}

void SlotRenderer::_destroyAll()
{
    // Removing the particles can reach listeners, so it comes last.
    releaseSlots();
    if (ParticleTechnique* technique = getParentTechnique())
        technique->initVisualDataInPool();
}

void SlotRenderer::tearDown()
{
    setRendererInitialised(false);
    _destroyAll();
}

// Handing slots out

SceneSlot* SlotRenderer::findSlot(const Particle& particle) const
{
    // A particle may still point to a slot that has since gone to another. The check of mHolder
    // turns that pointer into null.
    auto* slot = mTechnique ? static_cast<SceneSlot*>(particle.visualData) : nullptr;
    return slot && slot->mHolder == &particle ? slot : nullptr;
}

SceneSlot* SlotRenderer::takeSlot(Particle& particle)
{
    SceneSlot* slot = findSlot(particle);
    // If no slot is free, the particle gets null and goes undrawn.
    if (!slot && !mFreeSlots.empty())
    {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
        slot->mHolder = &particle;
    }
    // Hiding ends what the slot drew before; a ribbon trail leaves its chain, so no line runs from
    // the old life's end to the new start.
    if (slot && !slot->mLife)
    {
        slot->setVisible(false); // The life before may have ended unnoticed.
        slot->mLife = &particle;
    }
    particle.visualData = slot;
    return slot;
}

void SlotRenderer::freeSlot(SceneSlot& slot)
{
    slot.setVisible(false);
    // The particle keeps its pointer, which findSlot rejects from now on. A slot must not be freed
    // twice, or two particles would share it.
    slot.mHolder = nullptr;
    slot.mLife = nullptr;
    mFreeSlots.push_back(&slot);
}

void SlotRenderer::slotAbandoned(SceneSlot& slot)
{
    if (slot.scene.isVisible())
        slot.setVisible(false);
}

// Settings

void SlotRenderer::setRenderQueueGroup(std::uint8_t queueId)
{
    ParticleRenderer::setRenderQueueGroup(queueId);
    forEachObject([=](Ogre::MovableObject& object) { object.setRenderQueueGroup(limitRenderQueueGroup(queueId)); });
}

void SlotRenderer::_setMaterialName(const Ogre::String& materialName)
{
    if (mSlots.empty())
        return;

    Ogre::String name = materialName;
    Ogre::String group = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    // The technique's own material is passed with its group, so a material of the same name in
    // another group is not picked.
    if (mTechnique && name == mTechnique->getMaterialName() &&
        ParticleSystemManager::getSingleton().isAutoLoadMaterials())
    {
        const Ogre::MaterialPtr material = mTechnique->getMaterial();
        name = material->getName();
        group = material->getGroup();
    }
    forEachObject([&](Ogre::MovableObject& object) { applyMaterial(object, name, group); });
}

// Where the slots hang, and whether they show

Ogre::SceneNode* SlotRenderer::getSystemNode() const
{
    const ParticleSystem* system = mTechnique ? mTechnique->getParentSystem() : nullptr;
    return system ? system->getParentSceneNode() : nullptr;
}

void SlotRenderer::_notifyAttached(Ogre::Node*, bool)
{
    followSystem();
}

void SlotRenderer::_notifyRescaled(const Ogre::Vector3& scale)
{
    ParticleRenderer::_notifyRescaled(scale);
    followSystem(); // A system on a bone is not told when the entity of that bone changes its node.
}

void SlotRenderer::followSystem()
{
    Ogre::SceneNode* parent = getSystemNode();
    if (parent && parent->getCreator() != SceneWatch::sceneOf(mScene))
    {
        // The slots belong to another scene, or there was no node to make them under.
        releaseSlots();
        setRendererInitialised(false);
    }
    else if (std::exchange(mParent, parent) != parent)
    {
        // Hidden before the move, so that trails do not stretch from the old node to the new. With
        // no new node the slots are kept, concealed, for a later one.
        _makeNodesVisible(false);
        if (!moveSlotsUnder(parent) && parent)
        {
            // Some are gone, as after a clear of their scene, which tells nobody. The next update makes all anew.
            releaseSlots();
            setRendererInitialised(false);
        }
    }
    concealUnlessQueued();
}

bool SlotRenderer::moveSlotsUnder(Ogre::SceneNode* parent)
{
    if (mShared.getNode())
        return mShared.moveUnder(parent);

    bool followed = true;
    // No short cut after a failure: &= moves the remaining slots as well.
    for (const auto& slot : mSlots)
        followed &= slot->scene.moveUnder(parent);
    return followed;
}

bool SlotRenderer::isPassedOver() const
{
    const ParticleSystem* system = _getParentSystem();
    return system && !system->isVisible();
}

void SlotRenderer::concealUnlessQueued()
{
    const bool concealed = !mParent || !mTechnique || !mTechnique->_isQueued() || isPassedOver();
    // Only a change goes on to the objects, as this runs in each frame.
    if (std::exchange(mConcealed, concealed) == concealed)
        return;

    mShared.setConcealed(concealed);
    for (const auto& slot : mSlots)
        slot->scene.setConcealed(concealed);
}

void SlotRenderer::_makeNodesVisible(bool isVisible)
{
    for (const auto& slot : mSlots)
        slot->setVisible(isVisible);
}

// The frame

void SlotRenderer::announceMoves()
{
    if (Ogre::SceneNode* parent = mShared.getNode() ? mShared.getNode() : getSystemNode())
        parent->needUpdate();
}

void SlotRenderer::_updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera,
                                      ParticlePool* pool)
{
    ParticleRenderer::_updateRenderQueue(queue, camera, lodCamera, pool);
    concealUnlessQueued();
    // This runs even with an empty pool, so that the slots of the last particles are hidden.
    for (const auto& slot : mSlots)
        if (slot->mHolder && !slot->mLife)
            slotAbandoned(*slot);

    if (mParent && !pool->isEmpty())
        placeSlots(*pool);
}

} // namespace Sparkfield
