/*
 * Maps script keywords to the accessors and defaults of the line affector's four settings. The
 * table is a function-local static, so it is built once, on first use. Reading goes through the
 * setters, so a scripted deviation also updates the scaled one.
 */
#include "ParticleAffectors/SparkfieldLineAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& LineAffector::getPropertyTable()
{
    using T = LineAffector;
    static const PropertyTable table{
        Property::value({Keyword::MaxDeviation, Keyword::LineAffMaxDeviation}, &T::getMaxDeviation, &T::setMaxDeviation,
                        DEFAULT_MAX_DEVIATION),
        Property::value({Keyword::TimeStep, Keyword::LineAffTimeStep}, &T::getTimeStep, &T::setTimeStep,
                        DEFAULT_TIME_STEP),
        Property::value({Keyword::End, Keyword::LineAffEnd}, &T::getEnd, &T::setEnd, DEFAULT_END),
        Property::value({Keyword::Drift, Keyword::LineAffDrift}, &T::getDrift, &T::setDrift, DEFAULT_DRIFT),
    };
    return table;
}

} // namespace Sparkfield
