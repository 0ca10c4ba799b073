/*
 * Builds the property table for the sphere surface emitter, whose single property, the radius,
 * answers to two keywords.
 */
#include "ParticleEmitters/SparkfieldSphereSurfaceEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SphereSurfaceEmitter::getPropertyTable()
{
    using T = SphereSurfaceEmitter;
    static const PropertyTable table{
        Property::value({Keyword::Radius, Keyword::SphereSurfaceEmRadius}, &T::getRadius, &T::setRadius,
                        DEFAULT_RADIUS),
    };
    return table;
}

} // namespace Sparkfield
