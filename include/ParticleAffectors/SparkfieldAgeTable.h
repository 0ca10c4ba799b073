#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Sparkfield
{

/// Values at points of a particle's life, 0 being its emission and 1 its expiry, with straight lines between them.
template <class Value>
class AgeTable
{
public:
    /// An age and the value there.
    using Entry = std::pair<float, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// Replaces an entry of the same age.
    void set(float age, const Value& value)
    {
        if (std::isnan(age))
            return;

        const auto place = std::ranges::lower_bound(mEntries, age, {}, &Entry::first);
        if (place != mEntries.end() && place->first == age)
            place->second = value;
        else
            mEntries.emplace(place, age, value);
    }

    void clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }

    /// In ascending order of age.
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

    /// The last entry at or before the age, or else the first. The table must not be empty.
    const_iterator findNearest(float age) const
    {
        // Tables are too short for the unrolled loop of std::find_if to pay.
        auto beyond = begin() + 1;
        while (beyond != end() && !(beyond->first > age))
            ++beyond;
        return beyond - 1;
    }

    /// Extrapolated before the first entry and held after the last. The table must not be empty.
    Value valueAt(float age) const
    {
        // The same entries as `findNearest`, in one walk that ends either in the step that holds the age or at the last
        // entry, so that nothing is tested twice.
        auto from = begin();
        for (auto to = from + 1; to != end(); from = to++)
            if (to->first > age)
                return from->second + (to->second - from->second) * ((age - from->first) / (to->first - from->first));
        return from->second;
    }

private:
    std::vector<Entry> mEntries;
};

} // namespace Sparkfield
