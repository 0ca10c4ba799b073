/*
 * Holds the place, colour and orientation of one shape, and a flag for whether it has a size of
 * its own. Subclasses store the size itself and raise the flag through `takeOwnSize`, which also
 * tells the set; `_resetSize` lowers it silently.
 */
#pragma once

#include "ParticleRenderers/SparkfieldPrimitiveShapeSet.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>

namespace Sparkfield
{

/// What a box and a sphere have in common.
class SPARKFIELD_EXPORT PrimitiveShape
{
public:
    virtual ~PrimitiveShape() = default;

    const Ogre::Vector3& getPosition() const { return position; }
    void setPosition(const Ogre::Vector3& newPosition) { position = newPosition; }
    void setPosition(float x, float y, float z) { position = {x, y, z}; }
    const Ogre::ColourValue& getColour() const { return colour; }
    void setColour(const Ogre::ColourValue& newColour) { colour = newColour; }

    // A size taken before this call is not reported to the new owner.
    void _notifyOwner(PrimitiveShapeSet* owner) { mParentSet = owner; }
    /// Goes back to the set's default size.
    void _resetSize() { mOwnSize = false; }

    Ogre::Vector3 position{0, 0, 0};
    Ogre::ColourValue colour{1, 1, 1, 1};
    Ogre::Quaternion orientation{1, 0, 0, 0};

protected:
    PrimitiveShape() = default;
    PrimitiveShape(const Ogre::Vector3& centre, PrimitiveShapeSet* owner) : position(centre), mParentSet(owner) {}

    bool hasOwnSize() const { return mOwnSize; }
    // Call it once the new size is stored, as `Sphere::setRadius` does.
    void takeOwnSize()
    {
        mOwnSize = true;
        if (mParentSet)
            mParentSet->_notifyResized();
    }

private:
    // Not owned; null for a default-constructed shape until `_notifyOwner`.
    PrimitiveShapeSet* mParentSet = nullptr;
    bool mOwnSize = false;
};

} // namespace Sparkfield
