#pragma once

#include "SparkfieldExport.h"

#include <OgreAxisAlignedBox.h>

#include <algorithm>
#include <limits>

namespace Sparkfield
{

/// The box, in world space, around the visual particles of a technique. It only grows until it is reset.
class SPARKFIELD_EXPORT TechniqueBounds
{
public:
    const Ogre::AxisAlignedBox& getBox() const { return mBox; }

    /// Whether particles are gathered in this update.
    bool isCollecting() const { return mCollecting; }
    void setCollecting(bool collecting) { mCollecting = collecting; }

    /// A coordinate that is NaN is passed over.
    void include(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            mMinimum[axis] = std::min(mMinimum[axis], minimum[axis]);
            mMaximum[axis] = std::max(mMaximum[axis], maximum[axis]);
        }
    }

    void include(const Ogre::AxisAlignedBox& box);

    /// Ends the collecting, and makes the box of what has been gathered.
    void finish();
    void reset();

private:
    static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

    Ogre::AxisAlignedBox mBox;
    Ogre::Vector3 mMinimum{ENDLESS};
    Ogre::Vector3 mMaximum{-ENDLESS};
    bool mCollecting = false;
};

} // namespace Sparkfield
