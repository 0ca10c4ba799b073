/*
 * Offers the choice of clock and the time threshold as two independent script properties, the
 * second one built by the helper shared with other observers.
 */
#include "ParticleObservers/SparkfieldOnTimeObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnTimeObserver::getPropertyTable()
{
    using T = OnTimeObserver;
    static const PropertyTable table{
        Property::value({Keyword::SinceStartSystem}, &T::isSinceStartSystem, &T::setSinceStartSystem,
                        DEFAULT_SINCE_START_SYSTEM),
        thresholdProperty(Keyword::OnTime, &T::mThreshold),
    };
    return table;
}

} // namespace Sparkfield
