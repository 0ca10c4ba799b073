#include "support/MoveCounter.h"

static thread_local std::size_t movedBytes = 0;

#ifndef SPARKFIELD_SANITIZED

extern "C"
{
    void* __memmove_chk(void* to, const void* from, std::size_t size, std::size_t room) noexcept;

    // Wraps the C library's checked entry point, which is the plain one once the destination is known to be big enough.
    void* memmove(void* to, const void* from, std::size_t size) noexcept
    {
        movedBytes += size;
        return __memmove_chk(to, from, size, size);
    }
}

#endif

namespace Sparkfield::Testing
{

bool MoveCounter::isCounting()
{
#ifdef SPARKFIELD_SANITIZED
    return false;
#else
    return true;
#endif
}

MoveCounter::MoveCounter() : mBytesAtStart(movedBytes) {}

std::size_t MoveCounter::bytes() const
{
    return movedBytes - mBytesAtStart;
}

} // namespace Sparkfield::Testing
