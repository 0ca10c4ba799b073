#pragma once

#include "SparkfieldObserver.h"

#include <algorithm>
#include <cmath>

namespace Sparkfield
{

enum class ComparisionOperator
{
    LessThan,
    Equals,
    GreaterThan
};

/// Whether two numbers differ by no more than that share of the larger one. False for NaN.
inline bool almostEquals(float a, float b, float tolerance = 0.01f)
{
    return std::abs(a - b) <= std::max(std::abs(a), std::abs(b)) * tolerance;
}

/// A limit, and how a measured value is compared with it.
template <class Value>
struct Threshold
{
    /// What counts as equal.
    enum class Match
    {
        Exact,
        Almost
    };

    void set(Value newValue)
    {
        value = newValue;
        isSet = true;
    }

    /// Compares with the limit times `scale`.
    bool holdsFor(Value measured, Match match = Match::Exact, Value scale = 1) const
    {
        const Value limit = scale * value;
        if (compare == ComparisionOperator::LessThan)
            return measured < limit;
        if (compare == ComparisionOperator::GreaterThan)
            return measured > limit;
        return match == Match::Exact ? measured == limit : almostEquals(float(measured), float(limit));
    }

    ComparisionOperator compare = ComparisionOperator::LessThan;
    Value value = 0;
    bool isSet = false;
};

/// An observer whose test is one threshold, which is always in force.
template <class Value>
class SPARKFIELD_EXPORT ThresholdObserver : public ParticleObserver
{
public:
    Value getThreshold() const { return mThreshold.value; }
    void setThreshold(Value threshold) { mThreshold.set(threshold); }

    ComparisionOperator getCompare() const { return mThreshold.compare; }
    void setCompare(ComparisionOperator compare) { mThreshold.compare = compare; }

    void copyAttributesTo(ParticleObserver* observer) override
    {
        ParticleObserver::copyAttributesTo(observer);
        static_cast<ThresholdObserver*>(observer)->mThreshold = mThreshold;
    }

protected:
    using Match = typename Threshold<Value>::Match;

    ThresholdObserver(ComparisionOperator compare, Value threshold) : mThreshold{compare, threshold, true} {}

    Threshold<Value> mThreshold;
};

} // namespace Sparkfield
