#pragma once

// Two ways to do something at intervals. Each is due once in a frame at most, and carries the rest of the time over.
namespace Sparkfield
{

/// Adds the time to the count, and takes one step off it when it has passed one.
inline bool passesStep(float& count, float step, float timeElapsed)
{
    count += timeElapsed;
    if (!(count > step))
        return false;
    count -= step;
    return true;
}

/// Takes the time off what remains, and adds one interval when that has run out.
inline bool runsOut(float& remainder, float interval, float timeElapsed)
{
    remainder -= timeElapsed;
    if (!(remainder < 0))
        return false;
    remainder += interval;
    return true;
}

} // namespace Sparkfield
