#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& EntityRenderer::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::MeshName, Keyword::EntityRendererMeshName}, &EntityRenderer::getMeshName,
                        &EntityRenderer::setMeshName, ""),
        Property::choice({Keyword::EntityOrientationType}, &EntityRenderer::getEntityOrientationType,
                         &EntityRenderer::setEntityOrientationType,
                         {{Keyword::EntOrientedSelf, EntityOrientationType::OrientedSelf},
                          {Keyword::EntOrientedSelfMirrored, EntityOrientationType::OrientedSelfMirrored},
                          {Keyword::EntOrientedShape, EntityOrientationType::OrientedShape}},
                         DEFAULT_ORIENTATION_TYPE),
    };
    return table;
}

} // namespace Sparkfield
