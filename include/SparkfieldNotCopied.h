#pragma once

namespace Sparkfield
{

/// A member that a copy of its owner starts without: in the copy it is default-constructed.
template <class T>
struct NotCopied : T
{
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}

    NotCopied& operator=(const NotCopied& other)
    {
        if (this != &other)
            T::operator=(T());
        return *this;
    }

    using T::operator=;
};

} // namespace Sparkfield
