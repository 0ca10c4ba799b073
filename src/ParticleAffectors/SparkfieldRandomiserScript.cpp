/*
 * Makes the randomiser's settings available to scripts: the deviation, the time step and the
 * choice between direction and position. The deviation is split into three properties, one per
 * axis, each with its own component of the default vector, so a script can set one axis and leave
 * the others. The table is created once, on first use.
 */
#include "ParticleAffectors/SparkfieldRandomiser.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& Randomiser::getPropertyTable()
{
    using T = Randomiser;
    static const PropertyTable table{
        Property::value({Keyword::MaxDeviationX, Keyword::RandAffMaxDeviationX}, &T::getMaxDeviationX,
                        &T::setMaxDeviationX, DEFAULT_MAX_DEVIATION.x),
        Property::value({Keyword::MaxDeviationY, Keyword::RandAffMaxDeviationY}, &T::getMaxDeviationY,
                        &T::setMaxDeviationY, DEFAULT_MAX_DEVIATION.y),
        Property::value({Keyword::MaxDeviationZ, Keyword::RandAffMaxDeviationZ}, &T::getMaxDeviationZ,
                        &T::setMaxDeviationZ, DEFAULT_MAX_DEVIATION.z),
        Property::value({Keyword::TimeStep, Keyword::RandAffTimeStep}, &T::getTimeStep, &T::setTimeStep,
                        DEFAULT_TIME_STEP),
        Property::value({Keyword::UseDirection, Keyword::RandAffDirection}, &T::isRandomDirection,
                        &T::setRandomDirection, DEFAULT_RANDOM_DIRECTION),
    };
    return table;
}

} // namespace Sparkfield
