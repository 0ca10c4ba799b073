/*
 * Gives particles a trail each, as chains of one shared OGRE ribbon trail. makeChainSlots makes a
 * slot with its own node for each chain. In each frame placeSlots finds the slot of an active
 * particle, and the slot's follow moves the node, joins the trail if need be and has OGRE lengthen
 * the chain. The slot, not the trail, listens to a node that has joined; it keeps the former
 * listener to put it back on leaving.
 */
#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldMath.h"
#include "SparkfieldTechnique.h"

#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Sparkfield
{

namespace
{

/// OGRE lays a trail one element's length at a time until it arrives, which is never if rounding swallows a step.
bool canStepAt(const Ogre::RibbonTrail& trail, const Ogre::Vector3& place)
{
    constexpr float SMALLEST_STEP = 1e-6f;
    const float step = trail.getTrailLength() / float(trail.getMaxChainElements());
    return isPlaceable(place) && step >= SMALLEST_STEP * (1 + place.length() + trail.getTrailLength());
}

} // namespace

// One particle's trail

RibbonTrailRendererVisualData::RibbonTrailRendererVisualData(Ogre::SceneNode* node, const SceneObject& trail)
    : SceneSlot(node), mTrail(trail)
{
    if (node)
        node->setInheritOrientation(false);
}

Ogre::RibbonTrail* RibbonTrailRendererVisualData::getTrail() const
{
    return static_cast<Ogre::RibbonTrail*>(mTrail.getObject());
}

void RibbonTrailRendererVisualData::setVisible(bool visible)
{
    if (visible)
        joinTrail();
    else
        leaveTrail();
}

void RibbonTrailRendererVisualData::joinTrail()
{
    Ogre::SceneNode* node = scene.getNode();
    if (isInTrail() || !node || !getTrail())
        return;

    // OGRE refuses to add a node that has a listener, and then makes the trail the listener
    // itself. Both are dealt with here, so the trail hears of moves only through follow.
    mNodeOwner = node->getListener();
    node->setListener(nullptr);
    getTrail()->addNode(node);
    node->setListener(this);
    mChainIndex = getTrail()->getChainIndexForNode(node);
}

void RibbonTrailRendererVisualData::leaveTrail()
{
    if (!isInTrail())
        return;

    // removeNode also takes the listener off the node, so the former one can only be put back
    // afterwards.
    if (getTrail())
        getTrail()->removeNode(scene.getNode());
    scene.getNode()->setListener(std::exchange(mNodeOwner, nullptr));
}

void RibbonTrailRendererVisualData::nodeDestroyed(const Ogre::Node* node)
{
    // Leaving puts the former listener back, so the notice can then be passed on to it.
    leaveTrail();
    node->getListener()->nodeDestroyed(node);
}

void RibbonTrailRendererVisualData::follow(const Ogre::Vector3& position, float width)
{
    Ogre::SceneNode* node = scene.getNode();
    if (!node || !mTrail.isIntact() || !placeInWorld(*node, position))
        return leaveTrail();

    Ogre::RibbonTrail& trail = *getTrail();
    // Chain elements lie in the space of the trail's node, not in the world.
    const Ogre::Vector3 head = mTrail.getNode()->convertWorldToLocalPosition(node->_getDerivedPosition());
    if (!canStepAt(trail, head))
        return leaveTrail();

    // This has to be asked before joining. The width too has to be set before nodeUpdated, as new
    // elements are laid with it.
    const bool isNew = !isInTrail();
    joinTrail();
    trail.setInitialWidth(mChainIndex, width);
    if (isNew)
        trail.clearChain(mChainIndex); // Its first elements were laid with the width of the chain's last user.
    else
        shortenJumpTo(head);
    trail.nodeUpdated(node);
}

void RibbonTrailRendererVisualData::shortenJumpTo(const Ogre::Vector3& head)
{
    Ogre::RibbonTrail& trail = *getTrail();
    // Element 0 is the head and 1 the last one laid. With a length of 100 and 20 elements a step
    // is 5, so a jump of 10000 would take 2000 steps; brought down to 200 it takes 40, still
    // enough to renew the whole chain.
    Ogre::BillboardChain::Element lastLaid = trail.getChainElement(mChainIndex, 1);
    const Ogre::Vector3 back = lastLaid.position - head;
    if (back.length() <= 2 * trail.getTrailLength())
        return;

    lastLaid.position = head + back.normalisedCopy() * (2 * trail.getTrailLength());
    trail.updateChainElement(mChainIndex, 1, lastLaid);
}

// The renderer

Ogre::RibbonTrail* RibbonTrailRenderer::getTrail() const
{
    return static_cast<Ogre::RibbonTrail*>(getChains());
}

Ogre::BillboardChain* RibbonTrailRenderer::createChains(Ogre::SceneManager& sceneManager)
{
    return sceneManager.createRibbonTrail(
        makeObjectName(sceneManager, Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME, "RibbonTrail"));
}

void RibbonTrailRenderer::makeChainSlots(ParticleTechnique& technique)
{
    // A dying trail takes the listeners off its nodes.
    mShared.onObjectLost = [this] { _makeNodesVisible(false); };
    mShared.getNode()->setInheritOrientation(false);

    Ogre::RibbonTrail& trail = *getTrail();
    trail.setUseVertexColours(isUseVertexColours());
    for (std::size_t index = 0; index < trail.getNumberOfChains(); ++index)
    {
        addSlot<RibbonTrailRendererVisualData>(makeNode(*mShared.getNode(), index), mShared);
        trail.setInitialColour(index, chooseInitialColour());
        if (getColourChange() != Ogre::ColourValue::ZERO) // OGRE would search all chains for one that fades.
            trail.setColourChange(index, getColourChange());
    }

    // Without a known width, applySize sets the width on all chains of the new trail.
    mDrawnWidth.reset();
    applySize(mSettings.length.value_or(technique.getDefaultHeight()),
              mSettings.width.value_or(technique.getDefaultWidth()));
}

Ogre::ColourValue RibbonTrailRenderer::chooseInitialColour() const
{
    if (!isRandomInitialColour())
        return clampColour(getInitialColour());

    // Three statements fix the order of the draws, which the arguments of a call would leave open.
    const float blue = Ogre::Math::UnitRandom();
    const float green = Ogre::Math::UnitRandom();
    const float red = Ogre::Math::UnitRandom();
    return Ogre::ColourValue(red, green, blue);
}

void RibbonTrailRenderer::_notifyRescaled(const Ogre::Vector3& scale)
{
    ChainRenderer::_notifyRescaled(scale);
    if (getTrail())
        applySize(getTrailLength(), getTrailWidth());
}

void RibbonTrailRenderer::applySize(float length, float width)
{
    Ogre::RibbonTrail& trail = *getTrail();
    length *= rendererScale.y;
    // A length of zero or less is not handed to OGRE: the slots are hidden instead, and mHasLength
    // keeps placeSlots from showing them.
    if (length > 0)
        trail.setTrailLength(std::min(length, WORLD_LIMIT));
    else if (mHasLength)
        _makeNodesVisible(false);
    mHasLength = length > 0;

    width = drawableWidth(width * rendererScale.x);
    if (std::exchange(mDrawnWidth, width) != width)
        for (std::size_t chain = 0; chain < trail.getNumberOfChains(); ++chain)
            trail.setInitialWidth(chain, width);
}

void RibbonTrailRenderer::placeSlots(ParticlePool& pool)
{
    if (!mShared.isIntact() || !mHasLength)
        return;

    announceMoves();
    pool.forEachActive(
        [this](Particle& particle)
        {
            const VisualParticle* visual = asVisual(&particle);
            const float width = visual && visual->ownDimensions ? drawableWidth(visual->width) : *mDrawnWidth;
            if (auto* slot = static_cast<RibbonTrailRendererVisualData*>(takeSlot(particle)))
                slot->follow(particle.position, width);
        });

    getTrail()->_timeUpdate(0); // A trail whose head has merely moved keeps its old vertices.
    mShared.getNode()->_updateBounds();
}

void RibbonTrailRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    ChainRenderer::copyAttributesTo(renderer);
    // The renderer has to be of this class. An unset length or width is copied as unset, so the
    // copy takes its own technique's defaults.
    static_cast<RibbonTrailRenderer*>(renderer)->mSettings = mSettings;
}

} // namespace Sparkfield
