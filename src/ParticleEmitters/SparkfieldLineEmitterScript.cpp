#include "ParticleEmitters/SparkfieldLineEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& LineEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::End, Keyword::LineEmEnd}, &LineEmitter::getEnd, &LineEmitter::setEnd, DEFAULT_END),
        Property::value({Keyword::MinIncrement, Keyword::LineEmMinIncrement}, &LineEmitter::getMinIncrement,
                        &LineEmitter::setMinIncrement, DEFAULT_MIN_INCREMENT),
        Property::value({Keyword::MaxIncrement, Keyword::LineEmMaxIncrement}, &LineEmitter::getMaxIncrement,
                        &LineEmitter::setMaxIncrement, DEFAULT_MAX_INCREMENT),
        Property::value({Keyword::MaxDeviation, Keyword::LineEmMaxDeviation}, &LineEmitter::getMaxDeviation,
                        &LineEmitter::setMaxDeviation, DEFAULT_MAX_DEVIATION),
    };
    return table;
}

} // namespace Sparkfield
