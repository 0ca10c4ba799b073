/*
 * Adds the radius and the inner collision flag to the base collider's table. The radius has two
 * keywords, and the flag is off by default, which means collisions from outside.
 */
#include "ParticleAffectors/SparkfieldSphereCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SphereCollider::getPropertyTable()
{
    using T = SphereCollider;
    static const PropertyTable table{
        BaseCollider::getPropertyTable(),
        {
            Property::value({Keyword::Radius, Keyword::SphereColliderRadius}, &T::getRadius, &T::setRadius,
                            DEFAULT_RADIUS),
            Property::value({Keyword::InnerCollision}, &T::isInnerCollision, &T::setInnerCollision, false),
        }};
    return table;
}

} // namespace Sparkfield
