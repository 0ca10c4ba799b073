/*
 * Offers the event flag as the observer's one script property, read and written through its getter
 * and setter.
 */
#include "ParticleObservers/SparkfieldOnEventFlagObserver.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& OnEventFlagObserver::getPropertyTable()
{
    using T = OnEventFlagObserver;
    static const PropertyTable table{
        Property::value({Keyword::EventFlag}, &T::getEventFlag, &T::setEventFlag, DEFAULT_EVENT_FLAG),
    };
    return table;
}

} // namespace Sparkfield
