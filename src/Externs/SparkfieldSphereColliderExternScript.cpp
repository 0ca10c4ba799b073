/*
 * Assembles the script table of the sphere collider extern from the attachable properties and five
 * rows borrowed from SphereCollider's own table, so that a change to a row there carries over
 * here.
 */
#include "Externs/SparkfieldSphereColliderExtern.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SphereColliderExtern::getPropertyTable()
{
    const PropertyTable& sphere = SphereCollider::getPropertyTable();
    // The rows are taken one by one rather than as a whole table, because the intersection row
    // needs its reporting changed. Unlike in the box version, it keeps the keyword it is written
    // under.
    static const PropertyTable table{CommonProperties::attachable(),
                                     {
                                         sphere.row(Keyword::Radius),
                                         sphere.row(Keyword::Friction),
                                         sphere.row(Keyword::Bouncyness),
                                         sphere.row(Keyword::Intersection).reportedAs({}),
                                         sphere.row(Keyword::CollisionType),
                                     }};
    return table;
}

} // namespace Sparkfield
