#pragma once

#include "ParticleRenderers/SparkfieldSlotRenderer.h"
#include "SparkfieldTechniqueListener.h"

#include <OgreBillboardChain.h>

namespace Sparkfield
{

/// The base of the renderers that give each particle one chain of a single `Ogre::BillboardChain`.
class SPARKFIELD_EXPORT ChainRenderer : public SlotRenderer, public TechniqueListener
{
public:
    static constexpr std::size_t DEFAULT_MAX_ELEMENTS = 10;
    /// Fewer elements draw nothing, so a script may give no fewer.
    static constexpr std::size_t MIN_MAX_ELEMENTS = 2;
    /// OGRE's 16-bit indices reach this many elements in all chains together. Particles beyond that are not drawn.
    static constexpr std::size_t ELEMENT_LIMIT = 32768;

    /// The number of elements of each chain, from the next preparation on. Fewer than 2 draw nothing.
    std::size_t getMaxChainElements() const { return mMaxChainElements; }
    void setMaxChainElements(std::size_t maxChainElements) { mMaxChainElements = maxChainElements; }

    void setVisible(bool isVisible) override;
    void copyAttributesTo(ParticleRenderer* renderer) override;

    void particleEmitted(ParticleTechnique*, Particle*) override {}
    void particleExpired(ParticleTechnique* technique, Particle* particle) override;

protected:
    /// Null before preparation, when there is nothing to draw, and when someone else has destroyed it.
    Ogre::BillboardChain* getChains() const { return static_cast<Ogre::BillboardChain*>(mShared.getObject()); }

    virtual Ogre::BillboardChain* createChains(Ogre::SceneManager& sceneManager) = 0;
    /// Sets up the new chains, and makes a slot for each.
    virtual void makeChainSlots(ParticleTechnique& technique) = 0;

    void makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent) override;
    void applyMaterial(Ogre::MovableObject& object, const Ogre::String& name, const Ogre::String& group) override;
    void slotAbandoned(SceneSlot& slot) override { freeSlot(slot); }
    void releaseSlots() override;

    /// The width itself, or 0 when OGRE could not take it.
    static float drawableWidth(float width);

private:
    std::size_t mMaxChainElements = DEFAULT_MAX_ELEMENTS;
    TechniqueSubscription mSubscription;
};

} // namespace Sparkfield
