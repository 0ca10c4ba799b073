/*
 * Offers the count threshold as the observer's one script property, with thresholdProperty doing
 * the reading and writing.
 */
#include "ParticleObservers/SparkfieldOnCountObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnCountObserver::getPropertyTable()
{
    using T = OnCountObserver;
    static const PropertyTable table{thresholdProperty(Keyword::CountThreshold, &T::mThreshold)};
    return table;
}

} // namespace Sparkfield
