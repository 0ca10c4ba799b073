#include "ParticleObservers/SparkfieldOnEventFlagObserver.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& OnEventFlagObserver::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::EventFlag}, &OnEventFlagObserver::getEventFlag, &OnEventFlagObserver::setEventFlag,
                        DEFAULT_EVENT_FLAG),
    };
    return table;
}

} // namespace Sparkfield
