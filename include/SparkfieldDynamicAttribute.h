#pragma once

#include "SparkfieldIElement.h"

#include <OgreSimpleSpline.h>
#include <OgreVector.h>

#include <vector>

namespace Sparkfield
{

enum class InterpolationType
{
    Linear,
    Spline
};

/// A number that depends on one argument: the system's time for an emitter, mostly a particle's age for an affector.
///
/// Whatever the settings, the four kinds below give a value within the world's limit, of either sign: one past it
/// is held at the limit, and where the settings give no number at all (NaN), the value is the attribute's base instead,
/// held likewise, or 0 where that is no number either. The base is the value before for a fixed attribute, the lower
/// bound for a random one, the point at or before the argument for a curve, and the base of a wave.
class SPARKFIELD_EXPORT DynamicAttribute : public IElement
{
public:
    enum class DynamicAttributeType
    {
        Fixed,
        Random,
        Curved,
        Oscillate
    };

    virtual float getValue(float x = 0) = 0;

    /// Does nothing unless the target is of the same kind.
    virtual void copyAttributesTo(DynamicAttribute* target) = 0;

    DynamicAttributeType getType() const { return mType; }
    void setType(DynamicAttributeType type) { mType = type; }

protected:
    explicit DynamicAttribute(DynamicAttributeType type = DynamicAttributeType::Fixed) : mType(type) {}

private:
    DynamicAttributeType mType;
};

/// The same value at every argument.
class SPARKFIELD_EXPORT DynamicAttributeFixed : public DynamicAttribute
{
public:
    /// NaN is taken as 0.
    explicit DynamicAttributeFixed(float value = 0);

    float getValue(float = 0) override { return mValue; }
    /// Held when it is set, so that reading it costs nothing. NaN keeps the value before.
    virtual void setValue(float value);
    void copyAttributesTo(DynamicAttribute* target) override;

private:
    float mValue;
};

/// A new uniform draw between two bounds at every evaluation.
class SPARKFIELD_EXPORT DynamicAttributeRandom : public DynamicAttribute
{
public:
    DynamicAttributeRandom() : DynamicAttribute(DynamicAttributeType::Random) {}

    float getValue(float x = 0) override;
    void copyAttributesTo(DynamicAttribute* target) override;

    float getMin() const { return mMin; }
    void setMin(float min) { mMin = min; }
    float getMax() const { return mMax; }
    void setMax(float max) { mMax = max; }

    void setMinMax(float min, float max)
    {
        mMin = min;
        mMax = max;
    }

private:
    float mMin = 0;
    float mMax = 0;
};

/// A curve through control points.
///
/// A linear curve keeps its slope to the left of its points, and is flat to their right. A spline spaces its points
/// evenly from 0 to the distance between the first and the last x, and runs through their values held within the
/// world's limit.
class SPARKFIELD_EXPORT DynamicAttributeCurved : public DynamicAttribute
{
public:
    using ControlPointList = std::vector<Ogre::Vector2>;

    explicit DynamicAttributeCurved(InterpolationType interpolationType = InterpolationType::Linear);
    /// The copy is processed, whether or not the source is.
    DynamicAttributeCurved(const DynamicAttributeCurved& other);
    DynamicAttributeCurved& operator=(const DynamicAttributeCurved&) = default;

    float getValue(float x = 0) override;
    /// Appends the control points to those of the target, and processes them there.
    void copyAttributesTo(DynamicAttribute* target) override;

    InterpolationType getInterpolationType() const { return mInterpolationType; }
    /// A change of type removes the control points.
    void setInterpolationType(InterpolationType interpolationType);

    /// Call `processControlPoints` after the last one.
    virtual void addControlPoint(float x, float y) { mControlPoints.emplace_back(x, y); }
    const ControlPointList& getControlPoints() const { return mControlPoints; }
    std::size_t getNumControlPoints() const { return mControlPoints.size(); }
    void removeAllControlPoints() { mControlPoints.clear(); }

    /// Sorts the points and builds the spline.
    void processControlPoints();

protected:
    /// The last point at or below x, or else the first. These three need at least one point.
    ControlPointList::const_iterator _findNearestControlPointIterator(float x) const;
    ControlPointList::const_iterator _getFirstValidIterator() const { return mControlPoints.begin(); }
    ControlPointList::const_iterator _getLastValidIterator() const { return mControlPoints.end() - 1; }

private:
    float linearValue(float x) const;
    float splineValue(float x) const;
    float heldValue(float x, float value) const;

    InterpolationType mInterpolationType;
    ControlPointList mControlPoints;
    Ogre::SimpleSpline mSpline;
    float mRange = 0;
};

/// base + amplitude * wave(phase + 2 pi * frequency * x)
class SPARKFIELD_EXPORT DynamicAttributeOscillate : public DynamicAttribute
{
public:
    enum class OscillationType
    {
        Sine,
        Square
    };

    DynamicAttributeOscillate() : DynamicAttribute(DynamicAttributeType::Oscillate) {}

    float getValue(float x = 0) override;
    void copyAttributesTo(DynamicAttribute* target) override;

    OscillationType getOscillationType() const { return mOscillationType; }
    /// A value that is neither sine nor square is ignored: it would give 0 and could not be written.
    void setOscillationType(OscillationType oscillationType)
    {
        if (oscillationType == OscillationType::Sine || oscillationType == OscillationType::Square)
            mOscillationType = oscillationType;
    }
    float getFrequency() const { return mFrequency; }
    void setFrequency(float frequency) { mFrequency = frequency; }
    /// In radians.
    float getPhase() const { return mPhase; }
    void setPhase(float phase) { mPhase = phase; }
    float getBase() const { return mBase; }
    void setBase(float base) { mBase = base; }
    float getAmplitude() const { return mAmplitude; }
    void setAmplitude(float amplitude) { mAmplitude = amplitude; }

private:
    OscillationType mOscillationType = OscillationType::Sine;
    float mFrequency = 1;
    float mPhase = 0;
    float mBase = 0;
    float mAmplitude = 1;
};

/// Evaluates an attribute that may be missing.
class SPARKFIELD_EXPORT DynamicAttributeHelper
{
public:
    static float calculate(DynamicAttribute* attribute, float x, float defaultValue = 0)
    {
        return attribute ? attribute->getValue(x) : defaultValue;
    }
};

} // namespace Sparkfield
