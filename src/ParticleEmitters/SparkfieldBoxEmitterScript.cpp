/*
 * Ties the box's width, height and depth to script keywords, each with its own default. Every side
 * can be set alone, and the others then keep their values.
 */
#include "ParticleEmitters/SparkfieldBoxEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BoxEmitter::getPropertyTable()
{
    using T = BoxEmitter;
    static const PropertyTable table{
        Property::value({Keyword::BoxWidth, Keyword::BoxEmWidth}, &T::getWidth, &T::setWidth, DEFAULT_WIDTH),
        Property::value({Keyword::BoxHeight, Keyword::BoxEmHeight}, &T::getHeight, &T::setHeight, DEFAULT_HEIGHT),
        Property::value({Keyword::BoxDepth, Keyword::BoxEmDepth}, &T::getDepth, &T::setDepth, DEFAULT_DEPTH),
    };
    return table;
}

} // namespace Sparkfield
