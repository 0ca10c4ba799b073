/*
 * Ties the radius within which neighbours count to two keywords, a short one and one of the
 * affector's own.
 */
#include "ParticleAffectors/SparkfieldVelocityMatchingAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VelocityMatchingAffector::getPropertyTable()
{
    using T = VelocityMatchingAffector;
    static const PropertyTable table{
        Property::value({Keyword::Radius, Keyword::VelocityMatchingRadius}, &T::getRadius, &T::setRadius,
                        DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
