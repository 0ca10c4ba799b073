#include "ParticleEmitters/SparkfieldSphereSurfaceEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SphereSurfaceEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::Radius, Keyword::SphereSurfaceEmRadius}, &SphereSurfaceEmitter::getRadius,
                        &SphereSurfaceEmitter::setRadius, DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
