/*
 * Builds the property table for the affector event handler: the name of the affector and whether
 * its pre- and post-processing run too.
 */
#include "ParticleEventHandlers/SparkfieldDoAffectorEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& DoAffectorEventHandler::getPropertyTable()
{
    using T = DoAffectorEventHandler;
    static const PropertyTable table{
        Property::value({Keyword::ForceAffector}, &T::getAffectorName, &T::setAffectorName, ""),
        Property::value({Keyword::PrePost}, &T::getPrePost, &T::setPrePost, DEFAULT_PRE_POST),
    };
    return table;
}

} // namespace Sparkfield
