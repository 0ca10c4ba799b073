#pragma once

#include "SparkfieldExport.h"

#include <cstdint>
#include <memory>

namespace Sparkfield
{

/// Stands on the stack while the library may call out to a host, which may then destroy anything at all.
///
/// What is destroyed meanwhile is taken out of play at once, but its memory is kept until the outermost scope ends. So
/// the code that made the call can run to its end without asking whether it still exists.
class SPARKFIELD_EXPORT CallScope
{
public:
    CallScope();
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Tells the outermost scopes apart: it changes whenever one opens.
    static std::uint64_t _outermostNumber();

    /// Deletes the object: now, or when the outermost scope ends.
    template <class T>
    static void dispose(T* object)
    {
        dispose(object, [](void* doomed) { delete static_cast<T*>(doomed); });
    }

private:
    static void dispose(void* object, void (*deleter)(void*));
};

/// The deleter of Owned.
struct Disposer
{
    template <class T>
    void operator()(T* object) const
    {
        CallScope::dispose(object);
    }
};

/// Owns an object whose code may still be running when its owner lets go of it.
template <class T>
using Owned = std::unique_ptr<T, Disposer>;

} // namespace Sparkfield
