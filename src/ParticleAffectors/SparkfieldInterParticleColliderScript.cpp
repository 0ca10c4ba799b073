#include "ParticleAffectors/SparkfieldInterParticleCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& InterParticleCollider::getPropertyTable()
{
    using Response = InterParticleCollisionResponse;
    static const PropertyTable table{
        Property::value({Keyword::Adjustment, Keyword::IpAdjustment}, &InterParticleCollider::getAdjustment,
                        &InterParticleCollider::setAdjustment, DEFAULT_ADJUSTMENT),
        Property::choice({Keyword::CollisionResponse, Keyword::IpCollisionResponse},
                         &InterParticleCollider::getInterParticleCollisionResponse,
                         &InterParticleCollider::setInterParticleCollisionResponse,
                         {{Keyword::AverageVelocity, Response::AverageVelocity},
                          {Keyword::AngleBasedVelocity, Response::AngleBasedVelocity}},
                         DEFAULT_COLLISION_RESPONSE),
    };
    return table;
}

} // namespace Sparkfield
