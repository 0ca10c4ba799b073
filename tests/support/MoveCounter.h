#pragma once

#include <cstddef>

namespace Sparkfield::Testing
{

/// Counts the bytes that this thread moves through the C library's `memmove` from construction on, in any library. It
/// measures work without a clock: a vector that shifts its tail for each element it erases moves quadratically much.
class MoveCounter
{
public:
    /// False under the sanitizers, whose instrumented code moves memory through their own entry points, unseen.
    static bool isCounting();

    MoveCounter();

    std::size_t bytes() const;

private:
    std::size_t mBytesAtStart;
};

} // namespace Sparkfield::Testing
