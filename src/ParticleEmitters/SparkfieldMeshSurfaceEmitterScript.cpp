#include "ParticleEmitters/SparkfieldMeshSurfaceEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& MeshSurfaceEmitter::getPropertyTable()
{
    using Distribution = MeshInfo::MeshSurfaceDistribution;
    static const PropertyTable table{
        Property::value(
            {Keyword::MeshName, Keyword::MeshSurfaceMeshName}, &MeshSurfaceEmitter::getMeshName,
            [](MeshSurfaceEmitter& emitter, const Ogre::String& name) { emitter.setMeshName(name, true); }, ""),
        Property::value({Keyword::MeshSurfaceScale}, &MeshSurfaceEmitter::getScale, &MeshSurfaceEmitter::setScale,
                        DEFAULT_SCALE),
        Property::choice({Keyword::MeshSurfaceDistribution}, &MeshSurfaceEmitter::getDistribution,
                         &MeshSurfaceEmitter::setDistribution,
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
