#pragma once

#include "ParticleRenderers/SparkfieldShapeRenderer.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"
#include "SparkfieldTypeFamily.h"

#include <typeinfo>

namespace Sparkfield
{

/// Draws each particle as a sphere whose diameter is the particle's width.
class SPARKFIELD_EXPORT SphereRenderer : public ShapeRenderer<SphereSet>
{
public:
    SphereSet* getSphereSet() { return &mSet; }

    bool _watchesParticles() const override { return typeid(*this) != typeid(SphereRenderer); }
    void _notifyDefaultDimensions(float width, float, float) override { mSet.setDefaultRadius(0.5f * width); }
};

using SphereRendererWriter = TypeWriter<SphereRenderer>;
using SphereRendererFactory = TypeFactory<SphereRenderer, "Sphere">;

} // namespace Sparkfield
