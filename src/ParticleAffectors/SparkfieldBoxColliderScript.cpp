#include "ParticleAffectors/SparkfieldBoxCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BoxCollider::getPropertyTable()
{
    using T = BoxCollider;
    static const PropertyTable table{
        BaseCollider::getPropertyTable(),
        {
            Property::value({Keyword::BoxWidth, Keyword::BoxColliderWidth}, &T::getWidth, &T::setWidth, DEFAULT_WIDTH),
            Property::value({Keyword::BoxHeight, Keyword::BoxColliderHeight}, &T::getHeight, &T::setHeight,
                            DEFAULT_HEIGHT),
            Property::value({Keyword::BoxDepth, Keyword::BoxColliderDepth}, &T::getDepth, &T::setDepth, DEFAULT_DEPTH),
            Property::value({Keyword::InnerCollision}, &T::isInnerCollision, &T::setInnerCollision, false),
        }};
    return table;
}

} // namespace Sparkfield
