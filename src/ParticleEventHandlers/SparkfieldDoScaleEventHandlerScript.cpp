/*
 * Lists the two script properties of the scale handler: the fraction and what it is applied to.
 */
#include "ParticleEventHandlers/SparkfieldDoScaleEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& DoScaleEventHandler::getPropertyTable()
{
    using T = DoScaleEventHandler;
    // Two keywords lead to each scale type, so either spelling can be read. Property::ALWAYS
    // stands where the other entry gives a default.
    static const PropertyTable table{
        Property::value({Keyword::ScaleFraction}, &T::getScaleFraction, &T::setScaleFraction, DEFAULT_SCALE_FRACTION),
        Property::choice({Keyword::ScaleType}, &T::getScaleType, &T::setScaleType,
                         {{Keyword::StTimeToLive, ScaleType::TimeToLive},
                          {Keyword::TimeToLive, ScaleType::TimeToLive},
                          {Keyword::StVelocity, ScaleType::Velocity},
                          {Keyword::Velocity, ScaleType::Velocity}},
                         Property::ALWAYS),
    };
    return table;
}

} // namespace Sparkfield
