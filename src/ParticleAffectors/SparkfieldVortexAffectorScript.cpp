/*
 * Ties the vortex's axis and speed to script keywords. The axis is a plain vector, while the speed
 * is an attribute and so can vary over time.
 */
#include "ParticleAffectors/SparkfieldVortexAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VortexAffector::getPropertyTable()
{
    using T = VortexAffector;
    static const PropertyTable table{
        Property::value({Keyword::RotationAxis, Keyword::VortexAffVector}, &T::getRotationVector, &T::setRotationVector,
                        DEFAULT_ROTATION_VECTOR),
        Property::attribute({Keyword::RotationSpeed, Keyword::VortexAffSpeed}, &T::getRotationSpeed,
                            &T::setRotationSpeed, DEFAULT_ROTATION_SPEED),
    };
    return table;
}

} // namespace Sparkfield
