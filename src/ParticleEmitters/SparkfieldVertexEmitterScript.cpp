/*
 * Builds the property table for the vertex emitter.
 */
#include "ParticleEmitters/SparkfieldVertexEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VertexEmitter::getPropertyTable()
{
    using T = VertexEmitter;
    // One table serves all vertex emitters. Setting the mesh name also calls `_setDefaults`, while
    // step, segments and iterations set how the walk cuts up the mesh and how many steps an update
    // may take.
    static const PropertyTable table{
        Property::value({Keyword::Step, Keyword::VertexEmStep}, &T::getStep, &T::setStep, DEFAULT_STEP),
        Property::value({Keyword::NumberOfSegments, Keyword::VertexEmSegments}, &T::getSegments, &T::setSegments,
                        DEFAULT_SEGMENTS),
        Property::value({Keyword::NumberOfIterations, Keyword::VertexEmIterations}, &T::getIterations,
                        &T::setIterations, DEFAULT_ITERATIONS),
        Property::value({Keyword::MeshName, Keyword::VertexEmMeshName}, &T::getMeshName, &T::setMeshName, ""),
    };
    return table;
}

} // namespace Sparkfield
