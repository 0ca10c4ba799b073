#include "SparkfieldDynamicAttribute.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>

namespace Sparkfield
{

namespace
{

template <class Kind>
Kind* ofSameKind(const Kind& source, DynamicAttribute* target)
{
    return target && target->getType() == source.getType() ? dynamic_cast<Kind*>(target) : nullptr;
}

/// False for NaN.
bool isWithinLimit(float value)
{
    return std::abs(value) <= WORLD_LIMIT;
}

/// A value that is not within the world's limit: past it, held at the limit with its sign; NaN gives the base, held
/// likewise, or 0 where that is NaN too. Out of line, so that the common case costs one comparison.
[[gnu::cold, gnu::noinline]] float heldOutside(float value, float base)
{
    if (!std::isnan(value))
        return heldWithinLimit(value);
    return std::isnan(base) ? 0 : heldWithinLimit(base);
}

float held(float value, float base)
{
    if (isWithinLimit(value)) [[likely]]
        return value;
    return heldOutside(value, base);
}

} // namespace

DynamicAttributeFixed::DynamicAttributeFixed(float value)
    : DynamicAttribute(DynamicAttributeType::Fixed), mValue(held(value, 0))
{
}

void DynamicAttributeFixed::setValue(float value)
{
    mValue = held(value, mValue);
}

void DynamicAttributeFixed::copyAttributesTo(DynamicAttribute* target)
{
    if (auto* fixed = ofSameKind(*this, target))
        *fixed = *this;
}

float DynamicAttributeRandom::getValue(float)
{
    return held(randomBetween(mMin, mMax), mMin);
}

void DynamicAttributeRandom::copyAttributesTo(DynamicAttribute* target)
{
    if (auto* random = ofSameKind(*this, target))
        *random = *this;
}

DynamicAttributeCurved::DynamicAttributeCurved(InterpolationType interpolationType)
    : DynamicAttribute(DynamicAttributeType::Curved), mInterpolationType(interpolationType)
{
    mSpline.setAutoCalculate(false);
}

DynamicAttributeCurved::DynamicAttributeCurved(const DynamicAttributeCurved& other) : DynamicAttribute(other)
{
    *this = other;
    processControlPoints();
}

/// A line is worked out once more in double precision, in which no floats can overflow. The points of a spline are held
/// already, so that its value can only overshoot them.
[[gnu::cold, gnu::noinline]] float DynamicAttributeCurved::heldValue(float x, float value) const
{
    const auto from = _findNearestControlPointIterator(x);
    const auto to = from + 1;
    if (mInterpolationType == InterpolationType::Linear && from != _getLastValidIterator() && to->x != from->x)
    {
        const double exact = from->y + (double(to->y) - from->y) * (double(x) - from->x) / (double(to->x) - from->x);
        value = float(std::clamp(exact, -double(WORLD_LIMIT), double(WORLD_LIMIT)));
    }
    return heldOutside(value, from->y);
}

float DynamicAttributeCurved::getValue(float x)
{
    float value = 0;
    switch (mInterpolationType)
    {
    case InterpolationType::Linear:
        value = linearValue(x);
        break;
    case InterpolationType::Spline:
        value = splineValue(x);
        break;
    }
    if (isWithinLimit(value)) [[likely]]
        return value;
    return heldValue(x, value);
}

float DynamicAttributeCurved::linearValue(float x) const
{
    if (mControlPoints.empty())
        return 0;

    const auto from = _findNearestControlPointIterator(x);
    const auto to = from + 1;
    if (from == _getLastValidIterator() || to->x == from->x)
        return from->y;
    return from->y + ((to->y - from->y) * (x - from->x)) / (to->x - from->x);
}

float DynamicAttributeCurved::splineValue(float x) const
{
    if (mSpline.getNumPoints() == 0)
        return 0;

    const float t = x / mRange;
    return mSpline.interpolate(t < 1 ? std::max(t, 0.0f) : 1.0f).y;
}

DynamicAttributeCurved::ControlPointList::const_iterator
DynamicAttributeCurved::_findNearestControlPointIterator(float x) const
{
    const auto beyond = std::ranges::find_if(mControlPoints, [x](const Ogre::Vector2& point) { return point.x > x; });
    return beyond == _getFirstValidIterator() ? beyond : beyond - 1;
}

void DynamicAttributeCurved::copyAttributesTo(DynamicAttribute* target)
{
    auto* curved = ofSameKind(*this, target);
    if (!curved || curved == this)
        return;

    curved->mInterpolationType = mInterpolationType;
    curved->mControlPoints.insert(curved->mControlPoints.end(), mControlPoints.begin(), mControlPoints.end());
    curved->processControlPoints();
}

void DynamicAttributeCurved::setInterpolationType(InterpolationType interpolationType)
{
    if (interpolationType != mInterpolationType)
        removeAllControlPoints();
    mInterpolationType = interpolationType;
}

void DynamicAttributeCurved::processControlPoints()
{
    // Stable, so that two points of one x stay the step they were written as.
    std::ranges::stable_sort(mControlPoints, {}, [](const Ogre::Vector2& point) { return point.x; });
    mRange = mControlPoints.empty() ? 0 : mControlPoints.back().x - mControlPoints.front().x;

    mSpline.clear();
    if (mInterpolationType != InterpolationType::Spline)
        return;

    // Held, so that neither the tangents nor the blend of values can overflow.
    for (const Ogre::Vector2& point : mControlPoints)
        mSpline.addPoint({point.x, held(point.y, 0), 0});
    mSpline.recalcTangents();
}

float DynamicAttributeOscillate::getValue(float x)
{
    // A phase past the largest float gives NaN, and so the base.
    const float sine = std::sin(mPhase + mFrequency * x * Ogre::Math::TWO_PI);
    float value = 0;
    switch (mOscillationType)
    {
    case OscillationType::Sine:
        value = mBase + mAmplitude * sine;
        break;
    case OscillationType::Square:
        value = mBase + mAmplitude * Ogre::Math::Sign(sine);
        break;
    }
    return held(value, mBase);
}

void DynamicAttributeOscillate::copyAttributesTo(DynamicAttribute* target)
{
    if (auto* oscillate = ofSameKind(*this, target))
        *oscillate = *this;
}

} // namespace Sparkfield
