#include "ParticleAffectors/SparkfieldGravityAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& GravityAffector::getPropertyTable()
{
    using T = GravityAffector;
    static const PropertyTable table{
        Property::value({Keyword::Gravity}, &T::getGravity, &T::setGravity, DEFAULT_GRAVITY),
    };
    return table;
}

} // namespace Sparkfield
