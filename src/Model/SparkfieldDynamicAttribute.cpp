#include "SparkfieldDynamicAttribute.h"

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

} // namespace

void DynamicAttributeFixed::copyAttributesTo(DynamicAttribute* target)
{
    if (auto* fixed = ofSameKind(*this, target))
        *fixed = *this;
}

float DynamicAttributeRandom::getValue(float)
{
    return randomBetween(mMin, mMax);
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

float DynamicAttributeCurved::getValue(float x)
{
    switch (mInterpolationType)
    {
    case InterpolationType::Linear:
        return linearValue(x);
    case InterpolationType::Spline:
        return splineValue(x);
    }
    return 0;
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

    for (const Ogre::Vector2& point : mControlPoints)
        mSpline.addPoint({point.x, point.y, 0});
    mSpline.recalcTangents();
}

float DynamicAttributeOscillate::getValue(float x)
{
    const float sine = std::sin(mPhase + mFrequency * x * Ogre::Math::TWO_PI);
    switch (mOscillationType)
    {
    case OscillationType::Sine:
        return mBase + mAmplitude * sine;
    case OscillationType::Square:
        return mBase + mAmplitude * Ogre::Math::Sign(sine);
    }
    return 0;
}

void DynamicAttributeOscillate::copyAttributesTo(DynamicAttribute* target)
{
    if (auto* oscillate = ofSameKind(*this, target))
        *oscillate = *this;
}

} // namespace Sparkfield
