#include "Runtime/SparkfieldStepBudget.h"

#include "SparkfieldCallScope.h"
#include "SparkfieldSystem.h"

#include <utility>

namespace Sparkfield
{

namespace
{

// Only the thread that renders comes here.
struct State
{
    int fastForwards = 0;
    /// The frame whose updates run now, if any.
    std::optional<std::uint64_t> frame;
    /// Whom the budget is for: a frame, or else an outermost call.
    std::optional<std::uint64_t> ownerFrame;
    std::uint64_t ownerCall = 0;
    std::uint32_t left = 0;
};
State state;

/// The budget of the call or frame that runs now, made anew when that has changed.
std::uint32_t& left()
{
    const bool same = state.frame ? state.ownerFrame == state.frame
                                  : !state.ownerFrame && state.ownerCall == CallScope::_outermostNumber();
    if (!same)
    {
        state.ownerFrame = state.frame;
        state.ownerCall = CallScope::_outermostNumber();
        state.left = ParticleSystem::MAX_FAST_FORWARD_STEPS;
    }
    return state.left;
}

} // namespace

StepBudget::FastForwarding::FastForwarding(bool on) : mOn(on)
{
    state.fastForwards += int(mOn);
}

StepBudget::FastForwarding::~FastForwarding()
{
    state.fastForwards -= int(mOn);
}

StepBudget::Frame::Frame(std::uint64_t frame) : mOuter(std::exchange(state.frame, frame)) {}

StepBudget::Frame::~Frame()
{
    state.frame = mOuter;
}

bool StepBudget::isFastForwarding()
{
    return state.fastForwards > 0;
}

bool StepBudget::isInFrame()
{
    return state.frame.has_value();
}

bool StepBudget::isSpent()
{
    return left() == 0;
}

bool StepBudget::takeStep()
{
    if (state.fastForwards == 0) [[likely]]
        return true;
    std::uint32_t& steps = left();
    if (steps == 0)
        return false;
    --steps;
    return true;
}

void StepBudget::countEmitted()
{
    if (state.fastForwards == 0) [[likely]]
        return;
    if (std::uint32_t& steps = left(); steps > 0)
        --steps;
}

void StepBudget::_reset()
{
    state = {};
}

} // namespace Sparkfield
