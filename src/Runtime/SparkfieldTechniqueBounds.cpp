/*
 * Gathers a technique's world box from particle corners and finite boxes. reset() starts from
 * inverted corners, and finish() publishes the result, clamped to WORLD_LIMIT.
 */
#include "SparkfieldTechniqueBounds.h"

#include "SparkfieldMath.h"

namespace Sparkfield
{

namespace
{

Ogre::Vector3 withinWorld(const Ogre::Vector3& corner)
{
    const auto limited = [](float coordinate) { return std::clamp(coordinate, -WORLD_LIMIT, WORLD_LIMIT); };
    return {limited(corner.x), limited(corner.y), limited(corner.z)};
}

} // namespace

void TechniqueBounds::include(const Ogre::AxisAlignedBox& box)
{
    if (box.isFinite())
        include(box.getMinimum(), box.getMaximum());
}

void TechniqueBounds::finish()
{
    mCollecting = false;
    // With nothing included the corners are still inverted, and mBox stays as it was.
    if (mMinimum.x <= mMaximum.x && mMinimum.y <= mMaximum.y && mMinimum.z <= mMaximum.z)
        mBox.setExtents(withinWorld(mMinimum), withinWorld(mMaximum));
}

void TechniqueBounds::reset()
{
    mBox.setNull();
    mMinimum = Ogre::Vector3(ENDLESS);
    mMaximum = Ogre::Vector3(-ENDLESS);
}

} // namespace Sparkfield
