/*
 * Builds the property table that ties keywords to the line emitter's getters, setters and default
 * values.
 */
#include "ParticleEmitters/SparkfieldLineEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& LineEmitter::getPropertyTable()
{
    using T = LineEmitter;
    // Built on the first call and shared by all line emitters; the entries hold member pointers,
    // not an emitter. Each property answers to two keywords, a general one and one of the line
    // emitter's own.
    static const PropertyTable table{
        Property::value({Keyword::End, Keyword::LineEmEnd}, &T::getEnd, &T::setEnd, DEFAULT_END),
        Property::value({Keyword::MinIncrement, Keyword::LineEmMinIncrement}, &T::getMinIncrement, &T::setMinIncrement,
                        DEFAULT_MIN_INCREMENT),
        Property::value({Keyword::MaxIncrement, Keyword::LineEmMaxIncrement}, &T::getMaxIncrement, &T::setMaxIncrement,
                        DEFAULT_MAX_INCREMENT),
        Property::value({Keyword::MaxDeviation, Keyword::LineEmMaxDeviation}, &T::getMaxDeviation, &T::setMaxDeviation,
                        DEFAULT_MAX_DEVIATION),
    };
    return table;
}

} // namespace Sparkfield
