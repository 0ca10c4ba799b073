/*
 * Offers the velocity threshold as the observer's one script property, in the form
 * thresholdProperty gives it.
 */
#include "ParticleObservers/SparkfieldOnVelocityObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnVelocityObserver::getPropertyTable()
{
    using T = OnVelocityObserver;
    static const PropertyTable table{thresholdProperty(Keyword::VelocityThreshold, &T::mThreshold)};
    return table;
}

} // namespace Sparkfield
