#include "ParticleEmitters/SparkfieldVertexEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VertexEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::Step, Keyword::VertexEmStep}, &VertexEmitter::getStep, &VertexEmitter::setStep,
                        DEFAULT_STEP),
        Property::value({Keyword::NumberOfSegments, Keyword::VertexEmSegments}, &VertexEmitter::getSegments,
                        &VertexEmitter::setSegments, DEFAULT_SEGMENTS),
        Property::value({Keyword::NumberOfIterations, Keyword::VertexEmIterations}, &VertexEmitter::getIterations,
                        &VertexEmitter::setIterations, DEFAULT_ITERATIONS),
        Property::value({Keyword::MeshName, Keyword::VertexEmMeshName}, &VertexEmitter::getMeshName,
                        &VertexEmitter::setMeshName, ""),
    };
    return table;
}

} // namespace Sparkfield
