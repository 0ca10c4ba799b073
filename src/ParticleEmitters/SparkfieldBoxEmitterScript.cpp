#include "ParticleEmitters/SparkfieldBoxEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BoxEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::BoxWidth, Keyword::BoxEmWidth}, &BoxEmitter::getWidth, &BoxEmitter::setWidth,
                        DEFAULT_WIDTH),
        Property::value({Keyword::BoxHeight, Keyword::BoxEmHeight}, &BoxEmitter::getHeight, &BoxEmitter::setHeight,
                        DEFAULT_HEIGHT),
        Property::value({Keyword::BoxDepth, Keyword::BoxEmDepth}, &BoxEmitter::getDepth, &BoxEmitter::setDepth,
                        DEFAULT_DEPTH),
    };
    return table;
}

} // namespace Sparkfield
