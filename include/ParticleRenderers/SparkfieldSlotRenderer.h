#pragma once

#include "ParticleRenderers/SparkfieldSceneObject.h"
#include "SparkfieldIVisualData.h"
#include "SparkfieldRenderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Sparkfield
{

class SceneWatch;

/// What a SlotRenderer keeps for one particle.
class SPARKFIELD_EXPORT SceneSlot : public IVisualData
{
public:
    /// The slot owns the node.
    explicit SceneSlot(Ogre::SceneNode* node = nullptr) { scene.reset(node); }

    void setVisible(bool visible) override { scene.setVisible(visible); }

    SceneObject scene;

private:
    friend class SlotRenderer;

    /// The particle that holds the slot. Only ever compared, since its pool may be gone.
    const Particle* mHolder = nullptr;
    /// Turns null at the end of its life, also when nobody tells the renderer.
    Link<Particle> mLife;
};

/// The base of the renderers that draw through objects in the scene graph. It keeps one slot for each particle that can
/// be drawn, hangs everything under the system's node, and hides it while the technique is not queued.
///
/// Slots are made at preparation. Tearing them down removes the technique's live particles. When OGRE or the host
/// destroys one of the objects, the next update prepares the renderer again: the slots are made anew, and the particles
/// take them up.
class SPARKFIELD_EXPORT SlotRenderer : public ParticleRenderer
{
public:
    ~SlotRenderer() override;

    void setRenderQueueGroup(std::uint8_t queueId) override;

    /// Destroys every slot, node and object, and removes the technique's live particles.
    void _destroyAll();

    void _prepare(ParticleTechnique* technique) override;
    void _unprepare(ParticleTechnique*) override { tearDown(); }
    void _notifyRescaled(const Ogre::Vector3& scale) override;
    void _notifyQueueingChanged() override { concealUnlessQueued(); }
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;
    void _setMaterialName(const Ogre::String& materialName) override;
    void _notifyParticleQuota(std::size_t) override { tearDown(); }
    void _notifyDefaultDimensions(float, float, float) override {}
    void _notifyParticleResized() override {}
    void _updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera,
                            ParticlePool* pool) override;
    Ogre::SortMode _getSortMode() const override { return Ogre::SM_DISTANCE; }

protected:
    /// Makes the slots and their objects. `parent` is the system's node, or null when there is none.
    virtual void makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent) = 0;
    /// Brings the slots up to date for a viewport. OGRE has updated its scene graph already, and is walking it.
    virtual void placeSlots(ParticlePool&) {}
    /// Whether the slots would stand still because OGRE does not queue the system, and so must not show.
    virtual bool isPassedOver() const;
    virtual void applyMaterial(Ogre::MovableObject&, const Ogre::String& /*name*/, const Ogre::String& /*group*/) {}
    /// Called for a slot that is held by a dead particle, which may have been taken out of play without expiring.
    virtual void slotAbandoned(SceneSlot& slot);
    /// Destroys what `makeSlots` made; the particles stay.
    virtual void releaseSlots();

    /// Destroys all, so that the next update prepares the renderer again.
    void tearDown();
    void _makeNodesVisible(bool isVisible);

    /// The prefix followed by the renderer's address, and by the index of a slot when one is given.
    Ogre::String makeName(const Ogre::String& prefix, std::optional<std::size_t> index = {}) const;
    /// The same, followed by `_1`, `_2`, ... when an object of the type holds it in the scene.
    Ogre::String makeObjectName(const Ogre::SceneManager& scene, const Ogre::String& type, const Ogre::String& prefix,
                                std::optional<std::size_t> index = {}) const;
    Ogre::SceneNode* makeNode(Ogre::SceneNode& parent, std::optional<std::size_t> index = {}) const;

    template <class Slot, class... Arguments>
    Slot& addSlot(Arguments&&... arguments)
    {
        mSlots.push_back(std::make_unique<Slot>(std::forward<Arguments>(arguments)...));
        mSlots.back()->scene.setMaker(this);
        return static_cast<Slot&>(*mFreeSlots.emplace_back(mSlots.back().get()));
    }
    const std::vector<std::unique_ptr<SceneSlot>>& getSlots() const { return mSlots; }

    /// The slot that the particle holds, or null.
    SceneSlot* findSlot(const Particle& particle) const;
    /// The same, but a particle without one gets the last free slot.
    SceneSlot* takeSlot(Particle& particle);
    /// Hides the slot and makes it free for any particle.
    void freeSlot(SceneSlot& slot);

    /// Call before moving many slots: a node that is told first need not list each child that has moved.
    void announceMoves();

    /// For a type that draws all its slots with one object. Their nodes then hang under this one.
    SceneObject mShared{this};

private:
    template <class Visit>
    void forEachObject(Visit visit);
    void followSystem();
    /// False when one of them could not follow, because it is gone.
    bool moveSlotsUnder(Ogre::SceneNode* parent);
    void concealUnlessQueued();
    Ogre::SceneNode* getSystemNode() const;

    std::vector<std::unique_ptr<SceneSlot>> mSlots;
    std::vector<SceneSlot*> mFreeSlots;
    /// Whose particles hold the slots; null while there are none to hold.
    Link<ParticleTechnique> mTechnique;
    /// The scene that the slots were made in; null once its destruction has begun.
    Link<SceneWatch> mScene;
    /// The node that they hang under. Only ever compared.
    const Ogre::SceneNode* mParent = nullptr;
    bool mConcealed = false;
};

} // namespace Sparkfield
