#include "ParticleAffectors/SparkfieldCollisionAvoidanceAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& CollisionAvoidanceAffector::getPropertyTable()
{
    using T = CollisionAvoidanceAffector;
    static const PropertyTable table{
        Property::value({Keyword::AvoidanceRadius}, &T::getRadius, &T::setRadius, DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
