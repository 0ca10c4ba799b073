/*
 * Ties script keywords to the getters and setters of the entity renderer: the mesh name, which
 * answers to two keywords, and the orientation, which is chosen from three. The table is built on
 * the first call and shared by later ones.
 */
#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& EntityRenderer::getPropertyTable()
{
    using T = EntityRenderer;
    static const PropertyTable table{
        Property::value({Keyword::MeshName, Keyword::EntityRendererMeshName}, &T::getMeshName, &T::setMeshName, ""),
        Property::choice({Keyword::EntityOrientationType}, &T::getEntityOrientationType, &T::setEntityOrientationType,
                         {{Keyword::EntOrientedSelf, EntityOrientationType::OrientedSelf},
                          {Keyword::EntOrientedSelfMirrored, EntityOrientationType::OrientedSelfMirrored},
                          {Keyword::EntOrientedShape, EntityOrientationType::OrientedShape}},
                         DEFAULT_ORIENTATION_TYPE),
    };
    return table;
}

} // namespace Sparkfield
