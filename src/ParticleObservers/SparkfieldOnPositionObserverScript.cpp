#include "ParticleObservers/SparkfieldOnPositionObserver.h"

#include "ParticleObservers/SparkfieldThresholdProperty.h"

namespace Sparkfield
{

const PropertyTable& OnPositionObserver::getPropertyTable()
{
    static const PropertyTable table{
        thresholdProperty(Keyword::PositionX, &OnPositionObserver::mX),
        thresholdProperty(Keyword::PositionY, &OnPositionObserver::mY),
        thresholdProperty(Keyword::PositionZ, &OnPositionObserver::mZ),
    };
    return table;
}

} // namespace Sparkfield
