#pragma once

#include "ParticleRenderers/SparkfieldSlotRenderer.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

class VisualParticle;

class SPARKFIELD_EXPORT EntityRendererVisualData final : public SceneSlot
{
public:
    explicit EntityRendererVisualData(Ogre::SceneNode* node);

    Ogre::Entity* getEntity() const;
};

/// Draws every visual particle as a copy of one mesh, stretched to the particle's size, in the technique's material.
class SPARKFIELD_EXPORT EntityRenderer : public SlotRenderer
{
public:
    /// How a mesh is turned, relative to the system's node.
    enum class EntityOrientationType : std::int32_t
    {
        /// Its x axis points along the particle's direction.
        OrientedSelf,
        /// Its x axis points against it.
        OrientedSelfMirrored,
        /// By the particle's orientation.
        OrientedShape
    };

    static constexpr EntityOrientationType DEFAULT_ORIENTATION_TYPE = EntityOrientationType::OrientedShape;

    static const PropertyTable& getPropertyTable();

    EntityRenderer() { rendererRotatesWithNode = true; }

    const Ogre::String& getMeshName() const { return mMeshName; }
    /// Removes the technique's live particles. A mesh that cannot be loaded raises an exception out of every update.
    void setMeshName(const Ogre::String& meshName);

    const EntityOrientationType& getEntityOrientationType() const { return mOrientationType; }
    void setEntityOrientationType(const EntityOrientationType& type) { mOrientationType = type; }

    void setVisible(bool isVisible) override;
    void _notifyDefaultDimensions(float width, float height, float depth) override;
    void _notifyParticleZRotated() override { mZRotated = true; }
    virtual void _notifyCurrentCamera(Ogre::Camera*) {}
    void copyAttributesTo(ParticleRenderer* renderer) override;

    /// Sets the textures of the entity's materials turning, unless they turn already. This changes the materials for
    /// good, and for all their users; the particle's radians per second become turns per second.
    void _rotateTexture(VisualParticle* particle, Ogre::Entity* entity);

protected:
    void makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent) override;
    void placeSlots(ParticlePool& pool) override;
    void applyMaterial(Ogre::MovableObject& object, const Ogre::String& name, const Ogre::String& group) override;

private:
    /// False when the particle's place or size is beyond what OGRE can take.
    bool place(Ogre::SceneNode& node, const VisualParticle& particle) const;
    void turn(Ogre::SceneNode& node, const VisualParticle& particle) const;

    Ogre::String mMeshName;
    EntityOrientationType mOrientationType = DEFAULT_ORIENTATION_TYPE;
    /// Of the mesh's bounding box; 1 along an axis where that is flat.
    Ogre::Vector3 mMeshSize{1, 1, 1};
    bool mZRotated = false;
};

using EntityRendererTranslator = TypeTranslator<EntityRenderer>;
using EntityRendererWriter = TypeWriter<EntityRenderer>;
using EntityRendererFactory = TypeFactory<EntityRenderer, "Entity">;

} // namespace Sparkfield
