/*
 * Publishes one scriptable setting, the dynamic acceleration, in a table built on the first call
 * and shared by all later ones.
 */
#include "ParticleAffectors/SparkfieldJetAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& JetAffector::getPropertyTable()
{
    using T = JetAffector;
    static const PropertyTable table{
        Property::attribute({Keyword::Acceleration, Keyword::JetAffAccel}, &T::getDynAcceleration,
                            &T::setDynAcceleration, DEFAULT_ACCELERATION),
    };
    return table;
}

} // namespace Sparkfield
