#pragma once

#include "SparkfieldIElement.h"

#include <memory>

namespace Sparkfield
{

/// Something that a value depends on.
class SPARKFIELD_EXPORT IDependency : public IElement
{
};

/// Scales a value down by the camera's distance. Emitters and techniques use squared distances and thresholds.
class SPARKFIELD_EXPORT CameraDependency : public IDependency
{
public:
    static constexpr float DEFAULT_DISTANCE_THRESHOLD = 1000000;
    static constexpr bool DEFAULT_INCREASE = false;

    CameraDependency() = default;
    CameraDependency(float threshold, bool increase) : mThreshold(threshold), mIncrease(increase) {}

    float getThreshold() const { return mThreshold; }
    void setThreshold(float threshold) { mThreshold = threshold; }

    /// With increase the value grows up to the threshold; without, it falls off beyond it.
    bool isIncrease() const { return mIncrease; }
    void setIncrease(bool increase) { mIncrease = increase; }

    /// True when the value was scaled. A factor of 0 is never applied.
    virtual bool affect(float& value, float distance);

    virtual void copyAttributesTo(CameraDependency* target) { *target = *this; }

private:
    float mThreshold = DEFAULT_DISTANCE_THRESHOLD;
    bool mIncrease = DEFAULT_INCREASE;
};

/// Makes, clones and destroys camera dependencies.
class SPARKFIELD_EXPORT CameraDependencyFactory
{
public:
    virtual ~CameraDependencyFactory() = default;

    static CameraDependency* create() { return new CameraDependency(); }
    static CameraDependency* create(float threshold, bool increase)
    {
        return new CameraDependency(threshold, increase);
    }
    /// Null for null.
    static CameraDependency* clone(CameraDependency* dependency);
    static void destroy(CameraDependency* dependency) { delete dependency; }
};

/// Owns the camera dependency of one property, if it has one. A copy holds a clone.
class SPARKFIELD_EXPORT OptionalCameraDependency
{
public:
    OptionalCameraDependency() = default;
    OptionalCameraDependency(const OptionalCameraDependency& other) { *this = other; }
    OptionalCameraDependency& operator=(const OptionalCameraDependency& other);

    CameraDependency* get() const { return mDependency.get(); }

    /// Takes the dependency over; the one that the manager lends out is copied instead.
    void set(CameraDependency* dependency);
    void set(float threshold, bool increase);

    bool affect(float& value, float distance) const { return mDependency && mDependency->affect(value, distance); }

private:
    std::unique_ptr<CameraDependency> mDependency;
};

} // namespace Sparkfield
