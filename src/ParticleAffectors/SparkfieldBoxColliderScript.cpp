#include "ParticleAffectors/SparkfieldBoxCollider.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BoxCollider::getPropertyTable()
{
    static const PropertyTable table{
        BaseCollider::getPropertyTable(),
        {
            Property::value({Keyword::BoxWidth, Keyword::BoxColliderWidth}, &BoxCollider::getWidth,
                            &BoxCollider::setWidth, DEFAULT_WIDTH),
            Property::value({Keyword::BoxHeight, Keyword::BoxColliderHeight}, &BoxCollider::getHeight,
                            &BoxCollider::setHeight, DEFAULT_HEIGHT),
            Property::value({Keyword::BoxDepth, Keyword::BoxColliderDepth}, &BoxCollider::getDepth,
                            &BoxCollider::setDepth, DEFAULT_DEPTH),
            Property::value({Keyword::InnerCollision}, &BoxCollider::isInnerCollision, &BoxCollider::setInnerCollision,
                            false),
        }};
    return table;
}

} // namespace Sparkfield
