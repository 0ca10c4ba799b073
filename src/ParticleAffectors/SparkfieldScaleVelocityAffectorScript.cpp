/*
 * Ties the velocity scale and its two flags to their script keywords.
 */
#include "ParticleAffectors/SparkfieldScaleVelocityAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& ScaleVelocityAffector::getPropertyTable()
{
    using T = ScaleVelocityAffector;
    // The scale's default is the constant that resetDynScaleVelocity also restores, so a change to
    // it reaches both the script and the reset.
    static const PropertyTable table{
        Property::attribute({Keyword::VelocityScale}, &T::getDynScaleVelocity, &T::setDynScaleVelocity,
                            DEFAULT_VELOCITY_SCALE),
        Property::value({Keyword::SinceStartSystem}, &T::isSinceStartSystem, &T::setSinceStartSystem, false),
        Property::value({Keyword::StopAtFlip}, &T::isStopAtFlip, &T::setStopAtFlip, false),
    };
    return table;
}

} // namespace Sparkfield
