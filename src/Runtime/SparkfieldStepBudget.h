#pragma once

#include <cstdint>
#include <optional>

namespace Sparkfield
{

/// The work that the fast-forwards inside one call from the host may do, as steps: MAX_FAST_FORWARD_STEPS of them, over
/// every system that fast-forwards in the call, emitted copies, copies that a restart starts and systems that a
/// listener starts among them. A call is what the outermost CallScope encloses. The updates that OGRE makes in one
/// frame share one budget, or a frame in which many copies emit would take one for each.
///
/// While a fast-forward runs, each step of a system takes one, and so does each update of a technique or system that is
/// emitted as a particle, so that the work that emitted components nest inside a step is bounded too.
class StepBudget
{
public:
    /// Marks a fast-forward while it runs, or a start that is about to run one.
    class FastForwarding
    {
    public:
        explicit FastForwarding(bool on = true);
        ~FastForwarding();
        FastForwarding(const FastForwarding&) = delete;
        FastForwarding& operator=(const FastForwarding&) = delete;

    private:
        bool mOn;
    };

    /// Marks the updates of OGRE's frame `frame` while they run, so that they share one budget.
    class Frame
    {
    public:
        explicit Frame(std::uint64_t frame);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        std::optional<std::uint64_t> mOuter;
    };

    /// Whether a fast-forward runs, or a start is about to run one.
    static bool isFastForwarding();
    /// Whether OGRE's controllers are updating systems now.
    static bool isInFrame();
    static bool isSpent();

    /// Takes one step while a fast-forward runs; false, and no step, once the budget is spent.
    static bool takeStep();
    /// Counts the update of an emitted component while a fast-forward runs. It is never refused: it is part of a step
    /// already taken.
    static void countEmitted();

    /// Forgets the frames of an engine that has gone.
    static void _reset();
};

} // namespace Sparkfield
