/*
 * Extends the base collider's property table with the plane's normal, so scripts can set both the
 * shared settings and this one. The combined table is built once, on the first call.
 */
#include "ParticleAffectors/SparkfieldPlaneCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& PlaneCollider::getPropertyTable()
{
    using T = PlaneCollider;
    static const PropertyTable table{BaseCollider::getPropertyTable(),
                                     {
                                         Property::value({Keyword::Normal, Keyword::PlaneColliderNormal}, &T::getNormal,
                                                         &T::setNormal, DEFAULT_NORMAL),
                                     }};
    return table;
}

} // namespace Sparkfield
