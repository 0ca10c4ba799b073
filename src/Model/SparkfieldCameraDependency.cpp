/*
 * Scales a value by camera distance relative to a threshold, and manages the optional dependency
 * that holds these settings. Copies are clones, so each holder has its own.
 */
#include "SparkfieldCameraDependency.h"

#include "SparkfieldSystemManager.h"

namespace Sparkfield
{

// The value can shrink but not grow. With a threshold of 100, increasing gives a factor of 0.25 at
// distance 25; decreasing gives 0.25 at distance 400, while at 50 the factor would be 2, so the
// value stays and the result is false. A divisor of 0 also leaves it alone.
bool CameraDependency::affect(float& value, float distance)
{
    const float divisor = mIncrease ? mThreshold : distance;
    const float factor = divisor != 0 ? (mIncrease ? distance : mThreshold) / divisor : 0;
    const bool applies = factor > 0 && factor <= 1;
    if (applies)
        value *= factor;
    return applies;
}

CameraDependency* CameraDependencyFactory::clone(CameraDependency* dependency)
{
    if (!dependency)
        return nullptr;

    // Held by a smart pointer so that the copy is freed if copying the attributes throws.
    std::unique_ptr<CameraDependency> copy(create());
    dependency->copyAttributesTo(copy.get());
    return copy.release();
}

OptionalCameraDependency& OptionalCameraDependency::operator=(const OptionalCameraDependency& other)
{
    if (this != &other)
        mDependency.reset(CameraDependencyFactory::clone(other.get()));
    return *this;
}

void OptionalCameraDependency::set(CameraDependency* dependency)
{
    // Resetting to the dependency already held would delete it.
    if (dependency == get())
        return;

    const ParticleSystemManager* manager = ParticleSystemManager::getSingletonPtr();
    // A dependency that the manager owns is cloned, as both would otherwise delete it. Any other
    // one passes into this object's ownership.
    const bool borrowed = manager && manager->_owns(dependency);
    mDependency.reset(borrowed ? CameraDependencyFactory::clone(dependency) : dependency);
}

void OptionalCameraDependency::set(float threshold, bool increase)
{
    if (!mDependency)
        mDependency.reset(CameraDependencyFactory::create());
    mDependency->setThreshold(threshold);
    mDependency->setIncrease(increase);
}

} // namespace Sparkfield
