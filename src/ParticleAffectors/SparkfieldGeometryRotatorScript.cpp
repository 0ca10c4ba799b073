#include "ParticleAffectors/SparkfieldGeometryRotator.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& GeometryRotator::getPropertyTable()
{
    using T = GeometryRotator;
    static const PropertyTable table{
        Property::value({Keyword::UseOwnRotation, Keyword::GeomRotUseOwnRotation}, &T::useOwnRotationSpeed,
                        &T::setUseOwnRotationSpeed, DEFAULT_USE_OWN),
        Property::value({Keyword::RotationAxis, Keyword::GeomRotAxis}, &T::getRotationAxis, &T::setRotationAxis,
                        &T::mRotationAxisSet),
        Property::attribute({Keyword::RotationSpeed, Keyword::GeomRotRotationSpeed}, &T::getRotationSpeed,
                            &T::setRotationSpeed, DEFAULT_ROTATION_SPEED),
    };
    return table;
}

} // namespace Sparkfield
