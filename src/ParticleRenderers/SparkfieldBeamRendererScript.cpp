/*
 * Lists the script properties of the beam renderer, with defaults and, for two of the counts, a
 * permitted range.
 */
#include "ParticleRenderers/SparkfieldBeamRenderer.h"

#include "SparkfieldPropertyTable.h"

#include <limits>

namespace Sparkfield
{

// Reading a script calls the same setters as other code does, so setUseVertexColours also updates
// chains that already exist.
const PropertyTable& BeamRenderer::getPropertyTable()
{
    using T = BeamRenderer;
    // Several entries carry two keywords for the same setting. Zero segments are within range and
    // give a straight beam, since the spline then has only its start and end. The upper limit for
    // the elements is the largest value that fits into 32 bits.
    static const PropertyTable table{
        Property::value({Keyword::UseVertexColours, Keyword::BeamVertexColours}, &T::isUseVertexColours,
                        &T::setUseVertexColours, DEFAULT_USE_VERTEX_COLOURS),
        Property::value({Keyword::MaxElements, Keyword::BeamMaxElements}, &T::getMaxChainElements,
                        &T::setMaxChainElements, DEFAULT_MAX_ELEMENTS)
            .within(MIN_MAX_ELEMENTS, std::numeric_limits<Ogre::uint32>::max()),
        Property::value({Keyword::UpdateInterval, Keyword::BeamUpdateInterval}, &T::getUpdateInterval,
                        &T::setUpdateInterval, DEFAULT_UPDATE_INTERVAL),
        Property::value({Keyword::BeamDeviation}, &T::getDeviation, &T::setDeviation, DEFAULT_DEVIATION),
        Property::value({Keyword::NumberOfSegments, Keyword::BeamNumberSegments}, &T::getNumberOfSegments,
                        &T::setNumberOfSegments, DEFAULT_NUMBER_OF_SEGMENTS)
            .within(0, MAX_NUMBER_OF_SEGMENTS),
        Property::value({Keyword::BeamJumpSegments}, &T::isJump, &T::setJump, false),
        Property::choice({Keyword::BeamTexcoordDirection}, &T::getTexCoordDirection, &T::setTexCoordDirection,
                         {{Keyword::TcdU, Ogre::BillboardChain::TCD_U}, {Keyword::TcdV, Ogre::BillboardChain::TCD_V}},
                         DEFAULT_TEXTURE_DIRECTION),
    };
    return table;
}

} // namespace Sparkfield
