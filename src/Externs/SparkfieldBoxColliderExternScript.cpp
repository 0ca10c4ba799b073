/*
 * Assembles the script table of the box collider extern from the attachable properties and seven
 * rows borrowed from BoxCollider's own table, so that the two definitions cannot drift apart.
 */
#include "Externs/SparkfieldBoxColliderExtern.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BoxColliderExtern::getPropertyTable()
{
    const PropertyTable& box = BoxCollider::getPropertyTable();
    // Built on the first call and shared afterwards. The intersection row is the one that gets
    // changed: nothing is passed for its reporting, and it is written under another keyword.
    static const PropertyTable table{
        CommonProperties::attachable(),
        {
            box.row(Keyword::BoxWidth),
            box.row(Keyword::BoxHeight),
            box.row(Keyword::BoxDepth),
            box.row(Keyword::Friction),
            box.row(Keyword::Bouncyness),
            box.row(Keyword::Intersection).reportedAs({}).writtenAs(Keyword::CollisionIntersection),
            box.row(Keyword::CollisionType),
        }};
    return table;
}

} // namespace Sparkfield
