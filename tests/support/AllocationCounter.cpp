/*
 * Keeps two running totals per thread, which allocation hooks raise through `noteAllocation` and
 * which never go down when memory is freed. An `AllocationCounter` just remembers the totals at
 * its construction and subtracts them later, so several can overlap. `heapBytesInUse` is
 * independent of this and asks the allocator itself.
 */
#include "support/AllocationCounter.h"

#include <cerrno>
#include <cstdlib>

#include <malloc.h>

static thread_local std::size_t allocationCount = 0;
static thread_local std::size_t allocatedBytes = 0;

static void noteAllocation(std::size_t size)
{
    ++allocationCount;
    allocatedBytes += size;
}

// A sanitizer owns the allocator and calls a hook. Otherwise the C library's entry points are wrapped.
#ifdef SPARKFIELD_SANITIZED

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size)
{
    noteAllocation(size);
}

std::size_t Sparkfield::Testing::heapBytesInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}

#else

extern "C"
{
    // The C library's own entry points. Calling `malloc` from the wrapper instead would recurse
    // without end.
    void* __libc_malloc(std::size_t size);
    void* __libc_memalign(std::size_t alignment, std::size_t size);

    void* malloc(std::size_t size) noexcept
    {
        noteAllocation(size);
        return __libc_malloc(size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation(size);
        return __libc_memalign(alignment, size);
    }

    // Goes through the wrapper above, which already counts the request; noting it here too would
    // count it twice.
    int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept
    {
        *memory = aligned_alloc(alignment, size);
        return *memory ? 0 : ENOMEM;
    }
}

std::size_t Sparkfield::Testing::heapBytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and appear just in `hblkhd`, so both fields are needed.
    return heap.uordblks + heap.hblkhd;
}

#endif

namespace Sparkfield::Testing
{

AllocationCounter::AllocationCounter() : mCountAtStart(allocationCount), mBytesAtStart(allocatedBytes) {}

std::size_t AllocationCounter::count() const
{
    return allocationCount - mCountAtStart;
}

std::size_t AllocationCounter::bytes() const
{
    return allocatedBytes - mBytesAtStart;
}

} // namespace Sparkfield::Testing
