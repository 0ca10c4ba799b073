#pragma once

#include "SparkfieldTechniqueComponent.h"

#include <OgreCommon.h>

#include <cstdint>
#include <vector>

namespace Sparkfield
{

class Particle;
class ParticlePool;

/// Turns the visual particles of a technique into something that OGRE draws.
class SPARKFIELD_EXPORT ParticleRenderer : public TechniqueComponent, public Linkable
{
public:
    static constexpr std::uint8_t DEFAULT_RENDER_QUEUE_GROUP = 50;
    static constexpr bool DEFAULT_SORTED = false;
    static constexpr std::uint8_t DEFAULT_TEXTURECOORDS_ROWS = 1;
    static constexpr std::uint8_t DEFAULT_TEXTURECOORDS_COLUMNS = 1;
    static constexpr bool DEFAULT_USE_SOFT_PARTICLES = false;
    static constexpr float DEFAULT_SOFT_PARTICLES_CONTRAST_POWER = 0.8f;
    static constexpr float DEFAULT_SOFT_PARTICLES_SCALE = 1;
    static constexpr float DEFAULT_SOFT_PARTICLES_DELTA = -1;

    ParticleRenderer() : TechniqueComponent(AliasType::Renderer) {}
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;
    ~ParticleRenderer() override;

    const Ogre::String& getRendererType() const { return mRendererType; }
    void setRendererType(Ogre::String rendererType) { mRendererType = std::move(rendererType); }

    /// Whether `_prepare` has run. A renderer clears this to be prepared again in the next update.
    bool isRendererInitialised() const { return mRendererInitialised; }
    void setRendererInitialised(bool initialised)
    {
        mRendererInitialised = initialised;
        mPreparationRequested &= initialised; // A request made while `_prepare` runs stands.
    }
    /// Has the next update prepare the renderer again, which keeps all it holds until then. This only takes a note,
    /// so it may come while OGRE walks its lists.
    void _requestPreparation() { mPreparationRequested = true; }
    /// Whether the next update prepares the renderer: it has not been prepared, or it asked to be again.
    bool _needsPreparation() const { return !mRendererInitialised || mPreparationRequested; }

    /// Whether the technique sorts its particles back to front before they are drawn.
    bool isSorted() const { return mSorted; }
    void setSorted(bool sorted) { mSorted = sorted; }

    virtual std::uint8_t getRenderQueueGroup() const { return mRenderQueueGroup; }
    virtual void setRenderQueueGroup(std::uint8_t queueId) { mRenderQueueGroup = queueId; }

    /// What `setVisible` was last given.
    virtual bool isVisible() const { return visible; }
    virtual void setVisible(bool isVisible) { visible = isVisible; }

    /// The texture as a regular atlas, counted row by row from the top left.
    std::uint8_t getTextureCoordsRows() const { return mTextureCoordsRows; }
    void setTextureCoordsRows(std::uint8_t rows);
    std::uint8_t getTextureCoordsColumns() const { return mTextureCoordsColumns; }
    void setTextureCoordsColumns(std::uint8_t columns);

    /// The texture as an atlas of any rectangles, in texture coordinates.
    void addTextureCoords(float left, float top, float width, float height);
    const std::vector<Ogre::FloatRect>& getTextureCoords() const { return mTextureCoords; }

    /// Rows times columns when either was set; otherwise the number of rectangles, and at least 1.
    std::size_t getNumTextureCoords() const;

    /// Whether particles blend softly into the geometry that they cut. Needs a render system with GLSL.
    ///
    /// From its next drawing on, the technique uses a soft material: alpha-blended, with the first texture of its own
    /// material. All techniques with the same material share it, and the three values below with it. With `gap` the
    /// distance from a particle to the surface behind it, times the manager's depth scale, alpha is multiplied by
    ///
    ///     clamp((gap * scale + delta) / 50, 0, 1) ^ contrastPower
    bool getUseSoftParticles() const { return mUseSoftParticles; }
    void setUseSoftParticles(bool use);
    float getSoftParticlesContrastPower() const { return mSoftParticlesContrastPower; }
    void setSoftParticlesContrastPower(float power);
    float getSoftParticlesScale() const { return mSoftParticlesScale; }
    void setSoftParticlesScale(float scale);
    float getSoftParticlesDelta() const { return mSoftParticlesDelta; }
    void setSoftParticlesDelta(float delta);
    /// Lets go of the depth map and gives the technique its own material back, until the renderer is next drawn.
    void _releaseSoftParticles();

    virtual void _prepare(ParticleTechnique* technique) = 0;
    virtual void _unprepare(ParticleTechnique*) {}
    virtual void _notifyStart() { setVisible(true); }
    virtual void _notifyStop() { setVisible(false); }
    /// Called in every update, whether or not the scale has changed.
    virtual void _notifyRescaled(const Ogre::Vector3& scale) { rendererScale = scale; }
    /// The technique's `_isQueued` may have changed. This can come while OGRE walks the scene.
    virtual void _notifyQueueingChanged() {}
    /// The system's new node; null when it was detached.
    virtual void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) = 0;
    /// Also called before preparation, when a material of that name may not exist yet.
    virtual void _setMaterialName(const Ogre::String& materialName) = 0;
    /// The number of visual particles that the pool can hold.
    virtual void _notifyParticleQuota(std::size_t quota) = 0;
    /// The size of particles without one of their own, scaled already.
    virtual void _notifyDefaultDimensions(float width, float height, float depth) = 0;
    /// These two come for each particle and frame.
    virtual void _notifyParticleResized() = 0;
    virtual void _notifyParticleZRotated() {}

    /// Called for every live particle in every update, before it moves.
    virtual void _processParticle(ParticleTechnique*, Particle*, float /*timeElapsed*/, bool /*firstParticle*/) {}
    /// False promises that `_processParticle` does nothing, and that the order of the notices above does not matter.
    /// The technique can then update its particles in blocks, which is faster.
    virtual bool _watchesParticles() const { return true; }
    /// Called once for each viewport. An override calls this version first.
    virtual void _updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera,
                                    ParticlePool* pool);
    virtual Ogre::SortMode _getSortMode() const = 0;

    /// Copies every setting into a renderer of the same type. An override calls this version first.
    virtual void copyAttributesTo(ParticleRenderer* renderer) { copyParentAttributesTo(renderer); }
    virtual void copyParentAttributesTo(ParticleRenderer* renderer);

    /// Whether what is drawn turns with the system's node by itself. If not, a keep-local system turns the particles.
    bool rendererRotatesWithNode = false;

protected:
    /// Puts the technique on its soft material, which is made unless one of that name exists.
    void _createSoftMaterial();
    static void _stripNameFromSoftPrefix(Ogre::String& name);

    /// Whether the renderer has been granted the depth map and has put its technique on the soft material.
    bool softParticlesActive = false;
    bool visible = true;
    bool cullIndividually = false;
    bool textureCoordsRowsAndColumnsSet = false;
    bool textureCoordsDefined = false;
    /// The scale of the system.
    Ogre::Vector3 rendererScale{1, 1, 1};

private:
    void activateSoftParticles();
    void deactivateSoftParticles();
    void leaveDepthMap();
    void passToSoftMaterial(const char* constant, float value) const;

    Ogre::String mRendererType;
    bool mRendererInitialised = false;
    bool mPreparationRequested = false;
    bool mSorted = DEFAULT_SORTED;
    std::uint8_t mRenderQueueGroup = DEFAULT_RENDER_QUEUE_GROUP;
    std::uint8_t mTextureCoordsRows = DEFAULT_TEXTURECOORDS_ROWS;
    std::uint8_t mTextureCoordsColumns = DEFAULT_TEXTURECOORDS_COLUMNS;
    std::vector<Ogre::FloatRect> mTextureCoords;
    bool mUseSoftParticles = DEFAULT_USE_SOFT_PARTICLES;
    float mSoftParticlesContrastPower = DEFAULT_SOFT_PARTICLES_CONTRAST_POWER;
    float mSoftParticlesScale = DEFAULT_SOFT_PARTICLES_SCALE;
    float mSoftParticlesDelta = DEFAULT_SOFT_PARTICLES_DELTA;
    /// Turns null when the renderer has to ask for the depth map again.
    Link<Linkable> mDepthSource;
};

} // namespace Sparkfield
