#pragma once

#include "SparkfieldVisualParticle.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>

#include <span>

namespace Sparkfield
{

/// The billboard that stands for a particle while it is injected.
class SPARKFIELD_EXPORT Billboard : public Ogre::Billboard
{
public:
    virtual ~Billboard() = default;
};

/// A billboard set that is filled from particles, however many: OGRE's own stops drawing at 16,384.
class SPARKFIELD_EXPORT ParticleBillboardSet final : public Ogre::BillboardSet
{
public:
    using Particles = std::span<VisualParticle* const>;

    /// Which of a particle's vectors the two self-oriented billboard types follow.
    enum class Heading
    {
        Direction,
        Orientation
    };

    ParticleBillboardSet();

    void setPoolSize(std::size_t size) override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void getRenderOperation(Ogre::RenderOperation& operation) override;

    /// Replaces the set's billboards by one for each particle, as seen by the current camera.
    void fill(Particles particles, Heading heading);

private:
    /// Replaces the 16-bit indices that OGRE makes with its buffers, if they cannot reach every vertex.
    void widenIndices();
    bool isSelfOriented() const;
    bool canWriteDirectly() const;
    /// Whether each billboard turns to face the camera's place, rather than the camera's direction.
    bool facesEachFromCamera() const;
    void write(Particles particles, Heading heading);
    void inject(Particles particles, Heading heading);

    std::size_t mCapacity = 0;
    /// How many billboards the last fill left to be drawn.
    std::size_t mFilled = 0;
};

} // namespace Sparkfield
