#include "ParticleObservers/SparkfieldOnTimeObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnTimeObserver::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::SinceStartSystem}, &OnTimeObserver::isSinceStartSystem,
                        &OnTimeObserver::setSinceStartSystem, DEFAULT_SINCE_START_SYSTEM),
        thresholdProperty(Keyword::OnTime, &OnTimeObserver::mThreshold),
    };
    return table;
}

} // namespace Sparkfield
