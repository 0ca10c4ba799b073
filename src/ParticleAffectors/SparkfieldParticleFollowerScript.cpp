/*
 * Offers the two distances between which a follower is pulled to scripts, each under two keywords
 * and with its default. The table is built on the first call and the same one is returned from
 * then on.
 */
#include "ParticleAffectors/SparkfieldParticleFollower.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& ParticleFollower::getPropertyTable()
{
    using T = ParticleFollower;
    static const PropertyTable table{
        Property::value({Keyword::MinDistance, Keyword::FollowerMinDistance}, &T::getMinDistance, &T::setMinDistance,
                        DEFAULT_MIN_DISTANCE),
        Property::value({Keyword::MaxDistance, Keyword::FollowerMaxDistance}, &T::getMaxDistance, &T::setMaxDistance,
                        DEFAULT_MAX_DISTANCE),
    };
    return table;
}

} // namespace Sparkfield
