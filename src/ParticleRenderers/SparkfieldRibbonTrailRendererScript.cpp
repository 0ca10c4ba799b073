#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& RibbonTrailRenderer::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::UseVertexColours, Keyword::RibbontrailVertexColours},
                        &RibbonTrailRenderer::isUseVertexColours, &RibbonTrailRenderer::setUseVertexColours,
                        DEFAULT_USE_VERTEX_COLOURS),
        Property::value({Keyword::MaxElements, Keyword::RibbontrailMaxElements},
                        &RibbonTrailRenderer::getMaxChainElements, &RibbonTrailRenderer::setMaxChainElements,
                        DEFAULT_MAX_ELEMENTS),
        Property::value({Keyword::RibbontrailLength}, &RibbonTrailRenderer::getTrailLength,
                        &RibbonTrailRenderer::setTrailLength, DEFAULT_LENGTH),
        Property::value({Keyword::RibbontrailWidth}, &RibbonTrailRenderer::getTrailWidth,
                        &RibbonTrailRenderer::setTrailWidth, DEFAULT_WIDTH),
        Property::value({Keyword::RandomInitialColour, Keyword::RibbontrailRandomInitialColour},
                        &RibbonTrailRenderer::isRandomInitialColour, &RibbonTrailRenderer::setRandomInitialColour,
                        DEFAULT_RANDOM_INITIAL_COLOUR),
        Property::value({Keyword::InitialColour, Keyword::RibbontrailInitialColour},
                        &RibbonTrailRenderer::getInitialColour, &RibbonTrailRenderer::setInitialColour,
                        DEFAULT_INITIAL_COLOUR),
        Property::value({Keyword::ColourChange, Keyword::RibbontrailColourChange},
                        &RibbonTrailRenderer::getColourChange, &RibbonTrailRenderer::setColourChange,
                        DEFAULT_COLOUR_CHANGE),
    };
    return table;
}

} // namespace Sparkfield
