#pragma once

#include <cstddef>

namespace Sparkfield::Testing
{

/// Counts what this thread asks of the heap from construction on, in any library, with or without sanitizers.
class AllocationCounter
{
public:
    AllocationCounter();

    std::size_t count() const;
    /// Requested in all; what was freed again is not taken off.
    std::size_t bytes() const;

private:
    std::size_t mCountAtStart;
    std::size_t mBytesAtStart;
};

/// What the whole process has allocated and not yet freed.
std::size_t heapBytesInUse();

} // namespace Sparkfield::Testing
