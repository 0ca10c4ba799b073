/*
 * Binds the scale affector's keywords to its accessors, with one attribute for all three axes
 * together and one for each axis alone. In place of a default value, these attributes carry a test
 * of whether the member is set.
 */
#include "ParticleAffectors/SparkfieldScaleAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& ScaleAffector::getPropertyTable()
{
    using T = ScaleAffector;
    // Built on the first call and shared by later ones, so the lambdas hold no affector and get it
    // as an argument.
    static const PropertyTable table{
        Property::attribute({Keyword::XyzScale}, &T::getDynScaleXYZ, &T::setDynScaleXYZ,
                            [](const T& t) { return t.mScaleXYZ.isSet(); }),
        Property::attribute({Keyword::XScale}, &T::getDynScaleX, &T::setDynScaleX,
                            [](const T& t) { return t.mScaleX.isSet(); }),
        Property::attribute({Keyword::YScale}, &T::getDynScaleY, &T::setDynScaleY,
                            [](const T& t) { return t.mScaleY.isSet(); }),
        Property::attribute({Keyword::ZScale}, &T::getDynScaleZ, &T::setDynScaleZ,
                            [](const T& t) { return t.mScaleZ.isSet(); }),
        Property::value({Keyword::SinceStartSystem}, &T::isSinceStartSystem, &T::setSinceStartSystem, false),
    };
    return table;
}

} // namespace Sparkfield
