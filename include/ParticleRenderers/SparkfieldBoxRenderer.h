#pragma once

#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldShapeRenderer.h"
#include "SparkfieldTypeFamily.h"

#include <typeinfo>

namespace Sparkfield
{

/// Draws each particle as a box of the particle's width, height and depth.
class SPARKFIELD_EXPORT BoxRenderer : public ShapeRenderer<BoxSet>
{
public:
    BoxSet* getBoxSet() { return &mSet; }

    bool _watchesParticles() const override { return typeid(*this) != typeid(BoxRenderer); }
    void _notifyDefaultDimensions(float width, float height, float depth) override
    {
        mSet.setDefaultDimensions(width, height, depth);
    }
};

using BoxRendererWriter = TypeWriter<BoxRenderer>;
using BoxRendererFactory = TypeFactory<BoxRenderer, "Box">;

} // namespace Sparkfield
