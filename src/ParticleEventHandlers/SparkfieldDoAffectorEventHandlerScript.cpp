#include "ParticleEventHandlers/SparkfieldDoAffectorEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& DoAffectorEventHandler::getPropertyTable()
{
    using Self = DoAffectorEventHandler;
    static const PropertyTable table{
        Property::value({Keyword::ForceAffector}, &Self::getAffectorName, &Self::setAffectorName, ""),
        Property::value({Keyword::PrePost}, &Self::getPrePost, &Self::setPrePost, DEFAULT_PRE_POST),
    };
    return table;
}

} // namespace Sparkfield
