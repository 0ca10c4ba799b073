#include "ParticleObservers/SparkfieldOnCountObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnCountObserver::getPropertyTable()
{
    static const PropertyTable table{thresholdProperty(Keyword::CountThreshold, &OnCountObserver::mThreshold)};
    return table;
}

} // namespace Sparkfield
