/*
 * Builds the property table for the mesh surface emitter's mesh name, scale and surface
 * distribution.
 */
#include "ParticleEmitters/SparkfieldMeshSurfaceEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& MeshSurfaceEmitter::getPropertyTable()
{
    using T = MeshSurfaceEmitter;
    using Distribution = MeshInfo::MeshSurfaceDistribution;
    // The mesh name goes through a lambda because its setter takes a second argument, which asks
    // for the surface at once. That build uses the scale and distribution known so far; `_prepare`
    // builds again with the settings that hold by then.
    static const PropertyTable table{
        Property::value(
            {Keyword::MeshName, Keyword::MeshSurfaceMeshName}, &T::getMeshName,
            [](T& emitter, const Ogre::String& name) { emitter.setMeshName(name, true); }, ""),
        Property::value({Keyword::MeshSurfaceScale}, &T::getScale, &T::setScale, DEFAULT_SCALE),
        Property::choice({Keyword::MeshSurfaceDistribution}, &T::getDistribution, &T::setDistribution,
                         {{Keyword::Homogeneous, Distribution::Homogeneous},
                          {Keyword::Heterogeneous1, Distribution::Heterogeneous1},
                          {Keyword::Heterogeneous2, Distribution::Heterogeneous2},
                          {Keyword::Vertex, Distribution::Vertex},
                          {Keyword::Edge, Distribution::Edge}},
                         DEFAULT_DISTRIBUTION),
    };
    return table;
}

} // namespace Sparkfield
