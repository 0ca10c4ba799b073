/*
 * Lists the script properties of the billboard renderer: three choices made by keyword and four
 * plain values, each with a default.
 */
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

// The entries work through the public getters and setters, so a value from a script takes the same
// path as one set in code. Point rendering read before the renderer is initialised is therefore
// remembered and not yet applied to the set.
const PropertyTable& BillboardRenderer::getPropertyTable()
{
    using T = BillboardRenderer;
    // A choice pairs each keyword with one enumeration value. A new billboard type needs a keyword
    // here as well as a place in the array in setBillboardType. Origins and rotation types are
    // Ogre's own values and need no such translation. The common direction and up vector matter
    // only for some types: Ogre ignores both for point billboards, for example.
    static const PropertyTable table{
        Property::choice({Keyword::BillboardType}, &T::getBillboardType, &T::setBillboardType,
                         {{Keyword::Point, BillboardType::Point},
                          {Keyword::OrientedCommon, BillboardType::OrientedCommon},
                          {Keyword::OrientedSelf, BillboardType::OrientedSelf},
                          {Keyword::OrientedShape, BillboardType::OrientedShape},
                          {Keyword::PerpendicularCommon, BillboardType::PerpendicularCommon},
                          {Keyword::PerpendicularSelf, BillboardType::PerpendicularSelf}},
                         DEFAULT_BILLBOARD_TYPE),
        Property::choice({Keyword::BillboardOrigin}, &T::getBillboardOrigin, &T::setBillboardOrigin,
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
        Property::choice({Keyword::BillboardRotationType}, &T::getBillboardRotationType, &T::setBillboardRotationType,
                         {{Keyword::Vertex, Ogre::BBR_VERTEX}, {Keyword::Texcoord, Ogre::BBR_TEXCOORD}},
                         DEFAULT_ROTATION_TYPE),
        Property::value({Keyword::CommonDirection}, &T::getCommonDirection, &T::setCommonDirection,
                        DEFAULT_COMMON_DIRECTION),
        Property::value({Keyword::CommonUpVector}, &T::getCommonUpVector, &T::setCommonUpVector,
                        DEFAULT_COMMON_UP_VECTOR),
        Property::value({Keyword::PointRendering}, &T::isPointRenderingEnabled, &T::setPointRenderingEnabled,
                        DEFAULT_POINT_RENDERING),
        Property::value({Keyword::AccurateFacing}, &T::isUseAccurateFacing, &T::setUseAccurateFacing,
                        DEFAULT_ACCURATE_FACING),
    };
    return table;
}

} // namespace Sparkfield
