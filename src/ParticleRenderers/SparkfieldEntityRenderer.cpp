/*
 * Draws particles as copies of a mesh, with an entity and a scene node to a slot. makeSlots loads
 * the mesh, notes its size and creates the entities; placeSlots then takes a slot for each visual
 * particle and moves, turns and scales its node. Scales are particle dimensions divided by
 * mMeshSize, so that size has to be known before a node is scaled. A slot whose particle cannot be
 * placed is hidden.
 */
#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include "Model/SparkfieldResources.h"
#include "ParticleRenderers/SparkfieldSpinTextures.h"
#include "SparkfieldMath.h"
#include "SparkfieldTechnique.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace Sparkfield
{

EntityRendererVisualData::EntityRendererVisualData(Ogre::SceneNode* node) : SceneSlot(node)
{
    // A scale inherited from the parent would multiply the one worked out from the particle's
    // dimensions and the mesh size.
    if (node)
        node->setInheritScale(false);
}

Ogre::Entity* EntityRendererVisualData::getEntity() const
{
    return static_cast<Ogre::Entity*>(scene.getObject());
}

void EntityRenderer::setMeshName(const Ogre::String& meshName)
{
    // The entities in the slots were created from the old mesh, so they cannot be kept. The slots
    // go even if the name is the same as before.
    mMeshName = meshName;
    tearDown();
}

void EntityRenderer::setVisible(bool isVisible)
{
    SlotRenderer::setVisible(isVisible);
    _makeNodesVisible(false); // Those of live particles come back when they are next drawn.
}

void EntityRenderer::makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent)
{
    const Ogre::MeshPtr mesh = loadMesh(mMeshName);

    // A flat mesh has no extent along one axis, and dividing by that would not give a finite
    // scale. A mesh of 10 x 0 x 10 is therefore noted as 10 x 1 x 10.
    const Ogre::Vector3 size = mesh->getBounds().getSize();
    for (std::size_t axis = 0; axis < 3; ++axis)
        mMeshSize[axis] = size[axis] != 0 ? size[axis] : 1;

    // Without a parent the mesh is still loaded and measured, but no slots are made.
    for (std::size_t index = 0; parent && index < technique._getVisualCapacity(); ++index)
    {
        auto& slot = addSlot<EntityRendererVisualData>(makeNode(*parent, index));
        Ogre::SceneManager& scene = *parent->getCreator();
        const Ogre::String name = makeObjectName(scene, Ogre::EntityFactory::FACTORY_TYPE_NAME, mMeshName, index);
        slot.scene.attach(scene.createEntity(name, mesh));
    }
}

void EntityRenderer::applyMaterial(Ogre::MovableObject& object, const Ogre::String& name, const Ogre::String& group)
{
    static_cast<Ogre::Entity&>(object).setMaterialName(name, group);
}

void EntityRenderer::_notifyDefaultDimensions(float width, float height, float depth)
{
    // This covers the nodes of every slot, used or not. The scale lasts until place() sets one
    // from the particle's own width, height and depth.
    const Ogre::Vector3 scale = Ogre::Vector3(width, height, depth) / mMeshSize;
    if (!isPlaceable(scale))
        return;

    announceMoves();
    for (const auto& slot : getSlots())
        if (Ogre::SceneNode* node = slot->scene.getNode())
            node->setScale(scale);
}

void EntityRenderer::placeSlots(ParticlePool& pool)
{
    if (!visible)
        return;

    announceMoves();
    for (VisualParticle* particle : pool.getVisualParticlesList())
    {
        // A particle that gets no slot, or one whose scene objects are no longer intact, is passed
        // over without stopping the rest.
        auto* slot = static_cast<EntityRendererVisualData*>(takeSlot(*particle));
        if (!slot || !slot->scene.isIntact())
            continue;

        // When place() fails, the entity is hidden rather than left standing where it was last
        // drawn.
        slot->setVisible(place(*slot->scene.getNode(), *particle));
        if (mZRotated)
            _rotateTexture(particle, slot->getEntity());
    }
}

bool EntityRenderer::place(Ogre::SceneNode& node, const VisualParticle& particle) const
{
    // A particle 20 wide on a mesh 10 wide gives a scale of 2. The scale is checked first, so a
    // particle with an unusable one leaves the node untouched.
    const Ogre::Vector3 scale = Ogre::Vector3(particle.width, particle.height, particle.depth) / mMeshSize;
    if (!isPlaceable(scale) || !placeInWorld(node, particle.position))
        return false;

    turn(node, particle);
    node.setScale(scale);
    node._update(true, false); // Or it would be culled by where it was.
    return true;
}

void EntityRenderer::turn(Ogre::SceneNode& node, const VisualParticle& particle) const
{
    const auto pointAlong = [&](const Ogre::Vector3& direction)
    {
        // The x axis of the mesh is what gets turned onto the direction. A direction that yields
        // no heading leaves the mesh unturned.
        const auto heading = headingOf(direction);
        node.setOrientation(heading ? Ogre::Vector3::UNIT_X.getRotationTo(*heading) : Ogre::Quaternion::IDENTITY);
    };

    switch (mOrientationType)
    {
    case EntityOrientationType::OrientedSelf:
        return pointAlong(particle.direction);
    case EntityOrientationType::OrientedSelfMirrored:
        return pointAlong(-particle.direction);
    case EntityOrientationType::OrientedShape:
        // The node divides the quaternion by its length.
        const Ogre::Quaternion& orientation = particle.orientation;
        // The dot product is the squared length. A quaternion of zeros gives 0, which is not a
        // normal number, and neither are NaN and infinity, so in those cases the identity is used
        // instead of a division that would spoil the node's orientation.
        return node.setOrientation(std::isnormal(orientation.Dot(orientation)) ? orientation
                                                                               : Ogre::Quaternion::IDENTITY);
    }
}

void EntityRenderer::_rotateTexture(VisualParticle* particle, Ogre::Entity* entity)
{
    for (const Ogre::SubEntity* subEntity : entity->getSubEntities())
        spinTextures(*subEntity->getMaterial(), particle->zRotationSpeed);
}

void EntityRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    SlotRenderer::copyAttributesTo(renderer);
    auto* target = static_cast<EntityRenderer*>(renderer);
    target->mMeshName = mMeshName;
    target->mMeshSize = mMeshSize;
    target->mOrientationType = mOrientationType;
}

} // namespace Sparkfield
