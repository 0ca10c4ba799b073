#include "ParticleObservers/SparkfieldOnVelocityObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnVelocityObserver::getPropertyTable()
{
    static const PropertyTable table{thresholdProperty(Keyword::VelocityThreshold, &OnVelocityObserver::mThreshold)};
    return table;
}

} // namespace Sparkfield
