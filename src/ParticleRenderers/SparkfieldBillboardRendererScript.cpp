#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& BillboardRenderer::getPropertyTable()
{
    using Self = BillboardRenderer;
    static const PropertyTable table{
        Property::choice({Keyword::BillboardType}, &Self::getBillboardType, &Self::setBillboardType,
                         {{Keyword::Point, BillboardType::Point},
                          {Keyword::OrientedCommon, BillboardType::OrientedCommon},
                          {Keyword::OrientedSelf, BillboardType::OrientedSelf},
                          {Keyword::OrientedShape, BillboardType::OrientedShape},
                          {Keyword::PerpendicularCommon, BillboardType::PerpendicularCommon},
                          {Keyword::PerpendicularSelf, BillboardType::PerpendicularSelf}},
                         DEFAULT_BILLBOARD_TYPE),
        Property::choice({Keyword::BillboardOrigin}, &Self::getBillboardOrigin, &Self::setBillboardOrigin,
                         {{Keyword::Center, Ogre::BBO_CENTER},
                          {Keyword::TopLeft, Ogre::BBO_TOP_LEFT},
                          {Keyword::TopCenter, Ogre::BBO_TOP_CENTER},
                          {Keyword::TopRight, Ogre::BBO_TOP_RIGHT},
                          {Keyword::CenterLeft, Ogre::BBO_CENTER_LEFT},
                          {Keyword::CenterRight, Ogre::BBO_CENTER_RIGHT},
                          {Keyword::BottomLeft, Ogre::BBO_BOTTOM_LEFT},
                          {Keyword::BottomCenter, Ogre::BBO_BOTTOM_CENTER},
                          {Keyword::BottomRight, Ogre::BBO_BOTTOM_RIGHT}},
                         DEFAULT_ORIGIN),
        Property::choice(
            {Keyword::BillboardRotationType}, &Self::getBillboardRotationType, &Self::setBillboardRotationType,
            {{Keyword::Vertex, Ogre::BBR_VERTEX}, {Keyword::Texcoord, Ogre::BBR_TEXCOORD}}, DEFAULT_ROTATION_TYPE),
        Property::value({Keyword::CommonDirection}, &Self::getCommonDirection, &Self::setCommonDirection,
                        DEFAULT_COMMON_DIRECTION),
        Property::value({Keyword::CommonUpVector}, &Self::getCommonUpVector, &Self::setCommonUpVector,
                        DEFAULT_COMMON_UP_VECTOR),
        Property::value({Keyword::PointRendering}, &Self::isPointRenderingEnabled, &Self::setPointRenderingEnabled,
                        DEFAULT_POINT_RENDERING),
        Property::value({Keyword::AccurateFacing}, &Self::isUseAccurateFacing, &Self::setUseAccurateFacing,
                        DEFAULT_ACCURATE_FACING),
    };
    return table;
}

} // namespace Sparkfield
