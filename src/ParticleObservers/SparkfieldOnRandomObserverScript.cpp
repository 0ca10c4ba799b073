#include "ParticleObservers/SparkfieldOnRandomObserver.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& OnRandomObserver::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::RandomThreshold}, &OnRandomObserver::getThreshold, &OnRandomObserver::setThreshold,
                        DEFAULT_THRESHOLD),
    };
    return table;
}

} // namespace Sparkfield
