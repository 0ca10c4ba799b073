/*
 * Adds the two bounds of the frequency to the table of the base force affector.
 */
#include "ParticleAffectors/SparkfieldSineForceAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SineForceAffector::getPropertyTable()
{
    using T = SineForceAffector;
    // Each bound has a short keyword and a longer one for the same accessors; the base entries
    // come first in the table.
    static const PropertyTable table{
        BaseForceAffector::getPropertyTable(),
        {
            Property::value({Keyword::MinFrequency, Keyword::SinefAffFrequencyMin}, &T::getFrequencyMin,
                            &T::setFrequencyMin, DEFAULT_FREQ_MIN),
            Property::value({Keyword::MaxFrequency, Keyword::SinefAffFrequencyMax}, &T::getFrequencyMax,
                            &T::setFrequencyMax, DEFAULT_FREQ_MAX),
        },
    };
    return table;
}

} // namespace Sparkfield
