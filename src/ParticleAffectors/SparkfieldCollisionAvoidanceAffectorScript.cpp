#include "ParticleAffectors/SparkfieldCollisionAvoidanceAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& CollisionAvoidanceAffector::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::AvoidanceRadius}, &NeighbourAffector::getRadius, &NeighbourAffector::setRadius,
                        DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
