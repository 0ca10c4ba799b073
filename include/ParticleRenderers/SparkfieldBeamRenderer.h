#pragma once

#include "ParticleRenderers/SparkfieldChainRenderer.h"
#include "SparkfieldTypeFamily.h"

#include <OgreSimpleSpline.h>

#include <algorithm>

namespace Sparkfield
{

class VisualParticle;

/// One beam. Its points and its timer carry over from one particle to the next.
class SPARKFIELD_EXPORT BeamRendererVisualData final : public SceneSlot
{
public:
    /// A point on the way from the system to the particle, relative to the system.
    struct Point
    {
        Ogre::Vector3 current{0, 0, 0};
        Ogre::Vector3 target{0, 0, 0};
    };

    BeamRendererVisualData(std::size_t index, const SceneObject& chains, std::size_t numberOfPoints)
        : chainIndex(index), points(numberOfPoints), mChains(chains)
    {
    }

    /// False hides the beam. Showing one takes a width.
    void setVisible(bool visible) override;
    /// Gives every element the width, or 0 to hide it.
    void setVisible(bool visible, float elementWidth);

    const std::size_t chainIndex;
    std::vector<Point> points;
    /// Seconds until new targets are drawn.
    float timer = 0;
    /// Scaled already.
    float width = 0;

private:
    const SceneObject& mChains;
};

/// Draws a jittering beam from the system towards every visual particle. It ends one element short of the particle,
/// and turns with the system's node.
class SPARKFIELD_EXPORT BeamRenderer : public ChainRenderer
{
public:
    static constexpr bool DEFAULT_USE_VERTEX_COLOURS = false;
    static constexpr float DEFAULT_UPDATE_INTERVAL = 0.1f;
    static constexpr float DEFAULT_DEVIATION = 300;
    static constexpr std::size_t DEFAULT_NUMBER_OF_SEGMENTS = 2;
    static constexpr std::size_t MAX_NUMBER_OF_SEGMENTS = 100;
    static constexpr Ogre::BillboardChain::TexCoordDirection DEFAULT_TEXTURE_DIRECTION = Ogre::BillboardChain::TCD_V;

    static const PropertyTable& getPropertyTable();

    BeamRenderer();

    /// A beam has either its particle's colour or texture coordinates, never both.
    bool isUseVertexColours() const { return mSettings.useVertexColours; }
    void setUseVertexColours(bool use);

    /// Seconds until the points of a beam get new targets.
    float getUpdateInterval() const { return mSettings.updateInterval; }
    void setUpdateInterval(float interval) { mSettings.updateInterval = interval; }
    /// How far a target lies from the straight line.
    float getDeviation() const { return mSettings.deviation; }
    void setDeviation(float deviation) { mSettings.deviation = deviation; }
    /// The number of points between the two ends, from the next preparation on.
    std::size_t getNumberOfSegments() const { return mSettings.numberOfSegments; }
    void setNumberOfSegments(std::size_t count)
    {
        mSettings.numberOfSegments = std::min(count, MAX_NUMBER_OF_SEGMENTS);
    }
    /// Whether the points jump to their targets. If not they drift there, and a new beam grows out of the system.
    bool isJump() const { return mSettings.jump; }
    void setJump(bool jump) { mSettings.jump = jump; }

    /// Takes effect at the next preparation.
    Ogre::BillboardChain::TexCoordDirection getTexCoordDirection() const { return mSettings.texCoordDirection; }
    void setTexCoordDirection(Ogre::BillboardChain::TexCoordDirection direction)
    {
        mSettings.texCoordDirection = direction;
    }

    void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                          bool firstParticle) override;
    void particleEmitted(ParticleTechnique* technique, Particle* particle) override;
    void copyAttributesTo(ParticleRenderer* renderer) override;

protected:
    Ogre::BillboardChain* createChains(Ogre::SceneManager& sceneManager) override;
    void makeChainSlots(ParticleTechnique& technique) override;
    void placeSlots(ParticlePool& pool) override;

private:
    struct Settings
    {
        bool useVertexColours = DEFAULT_USE_VERTEX_COLOURS;
        float updateInterval = DEFAULT_UPDATE_INTERVAL;
        float deviation = DEFAULT_DEVIATION;
        std::size_t numberOfSegments = DEFAULT_NUMBER_OF_SEGMENTS;
        bool jump = false;
        Ogre::BillboardChain::TexCoordDirection texCoordDirection = DEFAULT_TEXTURE_DIRECTION;
    };

    float defaultWidthOf(const ParticleTechnique& technique) const;
    void drawTargets(BeamRendererVisualData& beam, const Ogre::Vector3& end) const;
    void shape(BeamRendererVisualData& beam, const VisualParticle& particle, const Ogre::Vector3& end);

    Settings mSettings;
    /// Serves every beam in turn.
    Ogre::SimpleSpline mSpline;
};

using BeamRendererTranslator = TypeTranslator<BeamRenderer>;
using BeamRendererWriter = TypeWriter<BeamRenderer>;
using BeamRendererFactory = TypeFactory<BeamRenderer, "Beam">;

} // namespace Sparkfield
