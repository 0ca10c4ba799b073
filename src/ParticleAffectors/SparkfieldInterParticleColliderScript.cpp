#include "ParticleAffectors/SparkfieldInterParticleCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& InterParticleCollider::getPropertyTable()
{
    using T = InterParticleCollider;
    using Response = InterParticleCollisionResponse;
    static const PropertyTable table{
        Property::value({Keyword::Adjustment, Keyword::IpAdjustment}, &T::getAdjustment, &T::setAdjustment,
                        DEFAULT_ADJUSTMENT),
        Property::choice({Keyword::CollisionResponse, Keyword::IpCollisionResponse},
                         &T::getInterParticleCollisionResponse, &T::setInterParticleCollisionResponse,
                         {{Keyword::AverageVelocity, Response::AverageVelocity},
                          {Keyword::AngleBasedVelocity, Response::AngleBasedVelocity}},
                         DEFAULT_COLLISION_RESPONSE),
    };
    return table;
}

} // namespace Sparkfield
