/*
 * Ties the start rotation, the rotation speed and the choice of speed to script keywords, each
 * with a short and a longer form.
 */
#include "ParticleAffectors/SparkfieldTextureRotator.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& TextureRotator::getPropertyTable()
{
    using T = TextureRotator;
    // The two rotations are attributes, which can vary, while the flag is a plain value.
    static const PropertyTable table{
        Property::value({Keyword::UseOwnRotation, Keyword::TexRotUseOwnRotation}, &T::useOwnRotationSpeed,
                        &T::setUseOwnRotationSpeed, DEFAULT_USE_OWN_SPEED),
        Property::attribute({Keyword::Rotation, Keyword::TexRotRotation}, &T::getRotation, &T::setRotation,
                            DEFAULT_ROTATION),
        Property::attribute({Keyword::RotationSpeed, Keyword::TexRotSpeed}, &T::getRotationSpeed, &T::setRotationSpeed,
                            DEFAULT_ROTATION_SPEED),
    };
    return table;
}

} // namespace Sparkfield
