#pragma once

namespace Sparkfield
{

/// Whether a component is switched on, and what it returns to at every start.
struct EnabledState
{
    /// The first call also decides the original state.
    void set(bool enabled)
    {
        current = enabled;
        if (!originalRecorded)
            setOriginal(enabled);
    }

    void setOriginal(bool enabled)
    {
        original = enabled;
        originalRecorded = true;
    }

    bool current = true;
    bool original = true;
    bool originalRecorded = false;
};

} // namespace Sparkfield
