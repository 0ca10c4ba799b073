/*
 * Describes the shared collider settings to the script system: keywords, accessors and defaults in
 * one table. Friction, bouncyness and intersection each answer to two keywords, the collision type
 * to one. The two choices accept only the words listed with them, each standing for one enum
 * value.
 */
#include "ParticleAffectors/SparkfieldBaseCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BaseCollider::getPropertyTable()
{
    using T = BaseCollider;
    // Being static, the table is built at the first call and shared by all colliders, so the
    // returned reference stays valid after the call.
    static const PropertyTable table{
        Property::value({Keyword::Friction, Keyword::CollisionFriction}, &T::getFriction, &T::setFriction,
                        DEFAULT_FRICTION),
        Property::value({Keyword::Bouncyness, Keyword::CollisionBouncyness}, &T::getBouncyness, &T::setBouncyness,
                        DEFAULT_BOUNCYNESS),
        Property::choice({Keyword::Intersection, Keyword::CollisionIntersection}, &T::getIntersectionType,
                         &T::setIntersectionType,
                         {{Keyword::Point, IntersectionType::Point}, {Keyword::Box, IntersectionType::Box}},
                         DEFAULT_INTERSECTION_TYPE)
            .reportedAs(Keyword::Intersection),
        Property::choice({Keyword::CollisionType}, &T::getCollisionType, &T::setCollisionType,
                         {{Keyword::NoneWord, CollisionType::NoResponse},
                          {Keyword::Bounce, CollisionType::Bounce},
                          {Keyword::Flow, CollisionType::Flow}},
                         DEFAULT_COLLISION_TYPE),
    };
    return table;
}

} // namespace Sparkfield
