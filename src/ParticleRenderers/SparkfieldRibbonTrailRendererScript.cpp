/*
 * Ties the script keywords of the ribbon trail renderer to its getters, setters and default
 * values.
 */
#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"

#include "SparkfieldPropertyTable.h"

#include <limits>

namespace Sparkfield
{

const PropertyTable& RibbonTrailRenderer::getPropertyTable()
{
    using T = RibbonTrailRenderer;
    // A function's static is built on the first call and then shared by all renderers of this
    // class. An entry with two keywords is one setting under either name. Only the number of
    // elements has bounds in this table: at least MIN_MAX_ELEMENTS, at most what 32 unsigned bits
    // hold.
    static const PropertyTable table{
        Property::value({Keyword::UseVertexColours, Keyword::RibbontrailVertexColours}, &T::isUseVertexColours,
                        &T::setUseVertexColours, DEFAULT_USE_VERTEX_COLOURS),
        Property::value({Keyword::MaxElements, Keyword::RibbontrailMaxElements}, &T::getMaxChainElements,
                        &T::setMaxChainElements, DEFAULT_MAX_ELEMENTS)
            .within(MIN_MAX_ELEMENTS, std::numeric_limits<Ogre::uint32>::max()),
        Property::value({Keyword::RibbontrailLength}, &T::getTrailLength, &T::setTrailLength, DEFAULT_LENGTH),
        Property::value({Keyword::RibbontrailWidth}, &T::getTrailWidth, &T::setTrailWidth, DEFAULT_WIDTH),
        Property::value({Keyword::RandomInitialColour, Keyword::RibbontrailRandomInitialColour},
                        &T::isRandomInitialColour, &T::setRandomInitialColour, DEFAULT_RANDOM_INITIAL_COLOUR),
        Property::value({Keyword::InitialColour, Keyword::RibbontrailInitialColour}, &T::getInitialColour,
                        &T::setInitialColour, DEFAULT_INITIAL_COLOUR),
        Property::value({Keyword::ColourChange, Keyword::RibbontrailColourChange}, &T::getColourChange,
                        &T::setColourChange, DEFAULT_COLOUR_CHANGE),
    };
    return table;
}

} // namespace Sparkfield
