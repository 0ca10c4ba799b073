#include "ParticleRenderers/SparkfieldBeamRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BeamRenderer::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::UseVertexColours, Keyword::BeamVertexColours}, &BeamRenderer::isUseVertexColours,
                        &BeamRenderer::setUseVertexColours, DEFAULT_USE_VERTEX_COLOURS),
        Property::value({Keyword::MaxElements, Keyword::BeamMaxElements}, &BeamRenderer::getMaxChainElements,
                        &BeamRenderer::setMaxChainElements, DEFAULT_MAX_ELEMENTS),
        Property::value({Keyword::UpdateInterval, Keyword::BeamUpdateInterval}, &BeamRenderer::getUpdateInterval,
                        &BeamRenderer::setUpdateInterval, DEFAULT_UPDATE_INTERVAL),
        Property::value({Keyword::BeamDeviation}, &BeamRenderer::getDeviation, &BeamRenderer::setDeviation,
                        DEFAULT_DEVIATION),
        Property::value({Keyword::NumberOfSegments, Keyword::BeamNumberSegments}, &BeamRenderer::getNumberOfSegments,
                        &BeamRenderer::setNumberOfSegments, DEFAULT_NUMBER_OF_SEGMENTS),
        Property::value({Keyword::BeamJumpSegments}, &BeamRenderer::isJump, &BeamRenderer::setJump, false),
        Property::choice({Keyword::BeamTexcoordDirection}, &BeamRenderer::getTexCoordDirection,
                         &BeamRenderer::setTexCoordDirection,
                         {{Keyword::TcdU, Ogre::BillboardChain::TCD_U}, {Keyword::TcdV, Ogre::BillboardChain::TCD_V}},
                         DEFAULT_TEXTURE_DIRECTION),
    };
    return table;
}

} // namespace Sparkfield
