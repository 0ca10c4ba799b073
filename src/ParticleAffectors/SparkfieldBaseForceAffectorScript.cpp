/*
 * Describes the force vector and its application to the script system, each under two keywords.
 * The application is a choice between adding and averaging, and the table is built once, at the
 * first call.
 */
#include "ParticleAffectors/SparkfieldBaseForceAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BaseForceAffector::getPropertyTable()
{
    using T = BaseForceAffector;
    static const PropertyTable table{
        Property::value({Keyword::ForceVector, Keyword::ForceAffVector}, &T::getForceVector, &T::setForceVector,
                        DEFAULT_FORCE_VECTOR),
        Property::choice(
            {Keyword::ForceApplication, Keyword::ForceAffApplication}, &T::getForceApplication, &T::setForceApplication,
            {{Keyword::Add, ForceApplication::Add}, {Keyword::Average, ForceApplication::Average}}, DEFAULT_FORCE_APPL),
    };
    return table;
}

} // namespace Sparkfield
