#include "ParticleAffectors/SparkfieldBaseCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BaseCollider::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::Friction, Keyword::CollisionFriction}, &BaseCollider::getFriction,
                        &BaseCollider::setFriction, DEFAULT_FRICTION),
        Property::value({Keyword::Bouncyness, Keyword::CollisionBouncyness}, &BaseCollider::getBouncyness,
                        &BaseCollider::setBouncyness, DEFAULT_BOUNCYNESS),
        Property::choice({Keyword::Intersection, Keyword::CollisionIntersection}, &BaseCollider::getIntersectionType,
                         &BaseCollider::setIntersectionType,
                         {{Keyword::Point, IntersectionType::Point}, {Keyword::Box, IntersectionType::Box}},
                         DEFAULT_INTERSECTION_TYPE)
            .reportedAs(Keyword::Intersection),
        Property::choice({Keyword::CollisionType}, &BaseCollider::getCollisionType, &BaseCollider::setCollisionType,
                         {{Keyword::NoneWord, CollisionType::NoResponse},
                          {Keyword::Bounce, CollisionType::Bounce},
                          {Keyword::Flow, CollisionType::Flow}},
                         DEFAULT_COLLISION_TYPE),
    };
    return table;
}

} // namespace Sparkfield
