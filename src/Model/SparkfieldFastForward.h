#pragma once

#include "SparkfieldSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sparkfield
{

/// A fast-forward of `time` seconds in steps of `interval` seconds, and what a system makes of it.
struct FastForward
{
    float time = 0;
    float interval = 0;

    /// A time of 0 runs no step, whatever the interval, as long as that could be played.
    bool isNone() const { return time == 0 && interval >= 0 && std::isfinite(interval); }

    /// Whether it is played as it is: it runs none, or finite steps above 0 for a time above 0, no more than
    /// ParticleSystem::MAX_FAST_FORWARD_STEPS of them. `slack` widens that bound by a fraction.
    bool isPlayable(double slack = 0) const
    {
        return isNone() || (runsSteps() && double(time) <= double(interval) * maxSteps() * (1 + slack));
    }

    /// What is played in its place: a time past the bound, infinity too, is cut to the bound, and whatever else
    /// cannot be played is no fast-forward at all.
    FastForward held() const
    {
        if (isPlayable())
            return *this;
        if (!runsSteps())
            return {};
        const double largest = std::numeric_limits<float>::max();
        return {float(std::min(double(interval) * maxSteps(), largest)), interval};
    }

private:
    static double maxSteps() { return ParticleSystem::MAX_FAST_FORWARD_STEPS; }

    /// False for NaN.
    bool runsSteps() const { return time > 0 && interval > 0 && std::isfinite(interval); }
};

} // namespace Sparkfield
