/*
 * Ties an event handler to its observer and copies its common fields. A copy points at the same
 * observer until it is given another.
 */
#include "SparkfieldEventHandler.h"

#include "SparkfieldObserver.h"

namespace Sparkfield
{

void ParticleEventHandler::setParentObserver(ParticleObserver* observer)
{
    mParentObserver = observer;
}

void ParticleEventHandler::copyParentAttributesTo(ParticleEventHandler* eventHandler)
{
    eventHandler->mName = mName;
    eventHandler->mParentObserver = mParentObserver;
    eventHandler->mEventHandlerScale = mEventHandlerScale;
}

} // namespace Sparkfield
