/*
 * Draws particles through one chain object that the slots share, on a single node of its own.
 * makeSlots subscribes to the technique, creates the chains and then the slots; particleExpired
 * gives back a slot when its particle ends, and releaseSlots ends the subscription before the
 * slots go.
 */
#include "ParticleRenderers/SparkfieldChainRenderer.h"

#include "SparkfieldMath.h"
#include "SparkfieldTechnique.h"

#include <OgreSceneNode.h>

namespace Sparkfield
{

void ChainRenderer::setVisible(bool isVisible)
{
    SlotRenderer::setVisible(isVisible);
    mShared.setVisible(isVisible);
}

void ChainRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    SlotRenderer::copyAttributesTo(renderer);
    static_cast<ChainRenderer*>(renderer)->mMaxChainElements = mMaxChainElements;
}

void ChainRenderer::particleExpired(ParticleTechnique*, Particle* particle)
{
    if (SceneSlot* slot = findSlot(*particle))
        freeSlot(*slot);
    particle->visualData = nullptr;
}

void ChainRenderer::makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent)
{
    const std::size_t elements = std::min(mMaxChainElements, ELEMENT_LIMIT);
    if (!parent || elements < MIN_MAX_ELEMENTS || technique._getVisualCapacity() == 0)
        return;

    mSubscription.start(&technique, this);
    mShared.reset(makeNode(*parent));
    mShared.attach(createChains(*parent->getCreator()));
    mShared.setVisible(visible);
    getChains()->setMaxChainElements(elements);
    // Chains times elements must not exceed ELEMENT_LIMIT, so long chains leave room for fewer of
    // them. Were the limit 1000, with 300 elements to a chain, a capacity of 50 would still give 3
    // chains.
    getChains()->setNumberOfChains(std::min(technique._getVisualCapacity(), ELEMENT_LIMIT / elements));
    makeChainSlots(technique);
}

void ChainRenderer::applyMaterial(Ogre::MovableObject& object, const Ogre::String& name, const Ogre::String& group)
{
    static_cast<Ogre::BillboardChain&>(object).setMaterialName(name, group);
}

void ChainRenderer::releaseSlots()
{
    mSubscription.end();
    SlotRenderer::releaseSlots();
}

float ChainRenderer::drawableWidth(float width)
{
    // Written so that NaN fails the comparison and becomes 0 too, just as an infinite width does.
    return std::abs(width) <= WORLD_LIMIT ? width : 0;
}

} // namespace Sparkfield
