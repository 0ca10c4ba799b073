/*
 * Offers a separate threshold property for each axis, so a script can set one of them and leave
 * the others unset.
 */
#include "ParticleObservers/SparkfieldOnPositionObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnPositionObserver::getPropertyTable()
{
    using T = OnPositionObserver;
    static const PropertyTable table{
        thresholdProperty(Keyword::PositionX, &T::mX),
        thresholdProperty(Keyword::PositionY, &T::mY),
        thresholdProperty(Keyword::PositionZ, &T::mZ),
    };
    return table;
}

} // namespace Sparkfield
