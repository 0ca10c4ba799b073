/*
 * Gives attachable externs a unique name as OGRE movable objects, and a distance threshold
 * together with a record of whether it was set.
 */
#include "SparkfieldAttachable.h"

#include "Model/SparkfieldUniqueName.h"

namespace Sparkfield
{

const Ogre::String Attachable::SF_ATTACHABLE = "SFAttachable";

Attachable::Attachable() : Ogre::MovableObject(uniqueName("SFExtern", this)) {}

// Any value, even 0, marks the threshold as set; VortexExtern, for one, leaves particles alone
// until then.
void Attachable::setDistanceThreshold(float threshold)
{
    mDistanceThreshold = threshold;
    mDistanceThresholdSet = true;
}

void Attachable::copyAttributesTo(Extern* externObject)
{
    Extern::copyAttributesTo(externObject);
    static_cast<Attachable*>(externObject)->setDistanceThreshold(mDistanceThreshold);
}

} // namespace Sparkfield
