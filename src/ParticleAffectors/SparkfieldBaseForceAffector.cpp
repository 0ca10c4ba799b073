/*
 * Copies the force and the way it is applied, after the base attributes. The target must be a
 * `BaseForceAffector`, as the cast does not check.
 */
#include "ParticleAffectors/SparkfieldBaseForceAffector.h"

namespace Sparkfield
{

void BaseForceAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<BaseForceAffector*>(affector);
    target->mForceVector = mForceVector;
    target->mForceApplication = mForceApplication;
}

} // namespace Sparkfield
