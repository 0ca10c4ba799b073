#pragma once

#include "SparkfieldLink.h"
#include "SparkfieldStableList.h"

namespace Sparkfield
{

/// Listeners in order of registration. One may be removed, or simply destroyed, at any time, also during a call.
template <class Listener>
class ListenerList
{
public:
    /// A listener that is added twice is called twice.
    void add(Listener* listener)
    {
        remove(nullptr); // Reuses the room of a listener that died.
        if (listener)
            mListeners.add(listener);
    }

    void remove(Listener* listener) { mListeners.take(listener); }
    void clear() { mListeners.clear(); }
    bool empty() const { return mListeners.empty(); }

    template <class Call>
    void notify(Call call) const
    {
        mListeners.forEach(call);
    }

private:
    StableList<Link<Listener>> mListeners;
};

} // namespace Sparkfield
