#pragma once

#include "ParticleRenderers/SparkfieldChainRenderer.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// A node that the trail follows while the slot is visible.
///
/// The trail hears of the node only through `follow`. Left to listen by itself it would also take what OGRE works out
/// under a node scaled to 0, and abort.
class SPARKFIELD_EXPORT RibbonTrailRendererVisualData final : public SceneSlot, private Ogre::Node::Listener
{
public:
    RibbonTrailRendererVisualData(Ogre::SceneNode* node, const SceneObject& trail);
    ~RibbonTrailRendererVisualData() override { leaveTrail(); }

    /// Adds the node to the trail, or takes it out.
    void setVisible(bool visible) override;
    /// Lays trail of that width up to a place in the world. The trail ends when OGRE could not get there.
    void follow(const Ogre::Vector3& position, float width);

private:
    Ogre::RibbonTrail* getTrail() const;
    bool isInTrail() const { return mNodeOwner != nullptr; }
    void joinTrail();
    void leaveTrail();
    /// Only the end of a jump longer than the whole trail is ever seen, so OGRE is spared the steps before it.
    void shortenJumpTo(const Ogre::Vector3& head);
    void nodeDestroyed(const Ogre::Node* node) override;

    const SceneObject& mTrail;
    /// The node's own listener, which this slot stands in for while the node is in the trail.
    Ogre::Node::Listener* mNodeOwner = nullptr;
    /// The trail chooses the chain when the node is added.
    std::size_t mChainIndex = 0;
};

/// Draws a fading trail behind every particle, of any type. Colours belong to the chains, not to the particles, and
/// fade by OGRE's frame time. Trail that has been laid moves with the system's node.
///
/// Length and width take effect in the next update, the other settings at the next preparation.
class SPARKFIELD_EXPORT RibbonTrailRenderer : public ChainRenderer
{
public:
    static constexpr bool DEFAULT_USE_VERTEX_COLOURS = true;
    static constexpr float DEFAULT_LENGTH = 400;
    static constexpr float DEFAULT_WIDTH = 5;
    static constexpr bool DEFAULT_RANDOM_INITIAL_COLOUR = true;
    static inline const Ogre::ColourValue DEFAULT_INITIAL_COLOUR{1, 1, 1, 1};
    static inline const Ogre::ColourValue DEFAULT_COLOUR_CHANGE{0.5f, 0.5f, 0.5f, 0.5f};

    static const PropertyTable& getPropertyTable();

    bool isUseVertexColours() const { return mSettings.useVertexColours; }
    void setUseVertexColours(bool use) { mSettings.useVertexColours = use; }

    /// Scaled by the system's y scale. Nothing is drawn unless the result is above 0.
    float getTrailLength() const { return mSettings.length.value_or(DEFAULT_LENGTH); }
    void setTrailLength(float length) { mSettings.length = length; }
    /// Scaled by the system's x scale. A particle with a size of its own uses its own width instead.
    float getTrailWidth() const { return mSettings.width.value_or(DEFAULT_WIDTH); }
    void setTrailWidth(float width) { mSettings.width = width; }

    bool isRandomInitialColour() const { return mSettings.randomInitialColour; }
    void setRandomInitialColour(bool random) { mSettings.randomInitialColour = random; }
    const Ogre::ColourValue& getInitialColour() const { return mSettings.initialColour; }
    void setInitialColour(const Ogre::ColourValue& colour) { mSettings.initialColour = colour; }
    /// What the trail loses per second.
    const Ogre::ColourValue& getColourChange() const { return mSettings.colourChange; }
    void setColourChange(const Ogre::ColourValue& change) { mSettings.colourChange = change; }

    void _notifyRescaled(const Ogre::Vector3& scale) override;
    void copyAttributesTo(ParticleRenderer* renderer) override;

protected:
    Ogre::BillboardChain* createChains(Ogre::SceneManager& sceneManager) override;
    void makeChainSlots(ParticleTechnique& technique) override;
    void placeSlots(ParticlePool& pool) override;

private:
    struct Settings
    {
        bool useVertexColours = DEFAULT_USE_VERTEX_COLOURS;
        std::optional<float> length;
        std::optional<float> width;
        bool randomInitialColour = DEFAULT_RANDOM_INITIAL_COLOUR;
        Ogre::ColourValue initialColour = DEFAULT_INITIAL_COLOUR;
        Ogre::ColourValue colourChange = DEFAULT_COLOUR_CHANGE;
    };

    Ogre::RibbonTrail* getTrail() const;
    Ogre::ColourValue chooseInitialColour() const;
    void applySize(float length, float width);

    Settings mSettings;
    /// Whether the scaled length is above 0.
    bool mHasLength = false;
    /// The scaled width that the chains were last given.
    std::optional<float> mDrawnWidth;
};

using RibbonTrailRendererTranslator = TypeTranslator<RibbonTrailRenderer>;
using RibbonTrailRendererWriter = TypeWriter<RibbonTrailRenderer>;
using RibbonTrailRendererFactory = TypeFactory<RibbonTrailRenderer, "RibbonTrail">;

} // namespace Sparkfield
