#include "ParticleAffectors/SparkfieldPlaneCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& PlaneCollider::getPropertyTable()
{
    static const PropertyTable table{
        BaseCollider::getPropertyTable(),
        {
            Property::value({Keyword::Normal, Keyword::PlaneColliderNormal}, &PlaneCollider::getNormal,
                            &PlaneCollider::setNormal, DEFAULT_NORMAL),
        }};
    return table;
}

} // namespace Sparkfield
