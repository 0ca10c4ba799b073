#include "ParticleAffectors/SparkfieldVelocityMatchingAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VelocityMatchingAffector::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::Radius, Keyword::VelocityMatchingRadius}, &NeighbourAffector::getRadius,
                        &NeighbourAffector::setRadius, DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
