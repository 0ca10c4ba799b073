#pragma once

#include "ParticleRenderers/SparkfieldSetRenderer.h"

namespace Sparkfield
{

/// Draws each particle as a solid shape with the particle's colour and orientation. The atlas settings play no part.
template <class Set>
class SPARKFIELD_EXPORT ShapeRenderer : public SetRenderer<Set>
{
public:
    void _notifyParticleResized() override { this->mSet._notifyResized(); }
    void _notifyParticleZRotated() override { this->mSet._notifyZRotated(); }
    Ogre::SortMode _getSortMode() const override { return Ogre::SM_DISTANCE; }

protected:
    ShapeRenderer() : SetRenderer<Set>("", /*poolSize*/ 0u, /*externalData*/ true) { this->mSet.setWorldSpace(true); }

    void fillSet(std::span<VisualParticle* const> particles) override;
};

} // namespace Sparkfield
