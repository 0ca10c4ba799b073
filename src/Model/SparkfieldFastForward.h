#pragma once

#include "SparkfieldSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

    /// How many steps it runs: as many as cover the time, where a time that is a whole number of intervals as
    /// written, such as 1000 in steps of 0.01, counts as that many although the floats are a little apart. More
    /// than MAX_FAST_FORWARD_STEPS counts as one more than that.
    std::uint32_t steps() const
    {
        if (!runsSteps())
            return 0;
        const double ratio = double(time) / double(interval);
        const double most = maxSteps();
        return std::uint32_t(std::min(std::ceil(ratio * (1 - WRITTEN_ROUNDING)), most + 1));
    }

    /// Whether it is played as it is: it runs none, or finite steps above 0 for a time above 0, no more than
    /// ParticleSystem::MAX_FAST_FORWARD_STEPS of them.
    bool isPlayable() const { return isNone() || (runsSteps() && steps() <= maxSteps()); }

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
    /// A few times what a float's rounding of a time and of an interval may add up to, and far less than one step in
    /// the bound of them.
    static constexpr double WRITTEN_ROUNDING = 4.0 * std::numeric_limits<float>::epsilon();

    static double maxSteps() { return ParticleSystem::MAX_FAST_FORWARD_STEPS; }

    /// False for NaN.
    bool runsSteps() const { return time > 0 && interval > 0 && std::isfinite(interval); }
};

} // namespace Sparkfield
