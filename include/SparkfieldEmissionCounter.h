#pragma once

#include "SparkfieldExport.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Sparkfield
{

/// Turns an emitter's rate into a whole number of particles for each frame.
class SPARKFIELD_EXPORT EmissionCounter
{
public:
    /// Whether the rate itself is emitted, once for each start, rather than the rate times the time.
    bool isBurst() const { return mBurst; }

    void setBurst(bool burst)
    {
        mBurst = burst;
        mBurstDone = false;
    }

    void restart()
    {
        mBurstDone = false;
        mRemainder = 0;
    }

    /// Takes over everything but the fraction of a particle that the other has gathered.
    void copySettingsFrom(const EmissionCounter& other)
    {
        mBurst = other.mBurst;
        mBurstDone = other.mBurstDone;
    }

    std::uint16_t count(float rate, float timeElapsed)
    {
        if (mBurst)
        {
            const std::uint16_t burst = mBurstDone ? 0 : std::uint16_t(limited(rate));
            mBurstDone = true;
            return burst;
        }

        const float due = limited(mRemainder + limited(rate > 0 ? rate * timeElapsed : 0));
        const auto whole = std::uint16_t(due);
        mRemainder = due - float(whole);
        return whole;
    }

private:
    /// NaN counts as 0, and what one frame cannot emit is dropped.
    static float limited(float count)
    {
        return count > 0 ? std::min(count, float(std::numeric_limits<std::uint16_t>::max())) : 0;
    }

    float mRemainder = 0;
    bool mBurst = false;
    bool mBurstDone = false;
};

} // namespace Sparkfield
