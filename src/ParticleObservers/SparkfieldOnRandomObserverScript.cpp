/*
 * Offers the random threshold as the observer's one script property; a higher value makes the
 * observer hold less often.
 */
#include "ParticleObservers/SparkfieldOnRandomObserver.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& OnRandomObserver::getPropertyTable()
{
    using T = OnRandomObserver;
    static const PropertyTable table{
        Property::value({Keyword::RandomThreshold}, &T::getThreshold, &T::setThreshold, DEFAULT_THRESHOLD),
    };
    return table;
}

} // namespace Sparkfield
