#include "ParticleAffectors/SparkfieldSphereCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SphereCollider::getPropertyTable()
{
    static const PropertyTable table{
        BaseCollider::getPropertyTable(),
        {
            Property::value({Keyword::Radius, Keyword::SphereColliderRadius}, &SphereCollider::getRadius,
                            &SphereCollider::setRadius, DEFAULT_RADIUS),
            Property::value({Keyword::InnerCollision}, &SphereCollider::isInnerCollision,
                            &SphereCollider::setInnerCollision, false),
        }};
    return table;
}

} // namespace Sparkfield
