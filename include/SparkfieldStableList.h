#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Sparkfield
{

/// An ordered list of smart pointers that may be changed while it is walked: a walk skips what has been removed, and
/// leaves what has been added to the next walk.
template <class Pointer>
class StableList
{
public:
    using Element = decltype(std::declval<Pointer>().get());

    StableList() = default;
    StableList(const StableList&) = delete;
    StableList& operator=(const StableList&) = delete;

    bool empty() const { return mItems.empty(); }
    std::size_t size() const { return mItems.size(); }

    /// Null when the index is out of range.
    Element at(std::size_t index) const { return index < mItems.size() ? mItems[index].get() : nullptr; }

    bool contains(Element element) const { return element && indexOf(element) < mItems.size(); }

    /// The first element that passes the test, or null.
    template <class Test>
    Element find(Test test) const
    {
        const auto found = std::ranges::find_if(mItems, [&](const Pointer& item) { return test(*item); });
        return found == mItems.end() ? nullptr : found->get();
    }

    template <class Test>
    std::size_t count(Test test) const
    {
        return std::size_t(std::ranges::count_if(mItems, [&](const Pointer& item) { return test(*item); }));
    }

    void add(Pointer item) { mItems.push_back(std::move(item)); }

    /// Removes the first entry of the element and hands it over; an empty pointer when there is none.
    Pointer take(Element element)
    {
        const std::size_t index = indexOf(element);
        if (index == mItems.size())
            return {};

        for (Walk* walk = mWalk; walk; walk = walk->outer)
        {
            walk->next -= index < walk->next;
            walk->end -= index < walk->end;
        }
        Pointer item = std::move(mItems[index]);
        mItems.erase(mItems.begin() + std::ptrdiff_t(index));
        return item;
    }

    void clear()
    {
        while (!mItems.empty())
            take(mItems.front().get());
    }

    template <class Visit>
    void forEach(Visit visit) const
    {
        if (mItems.empty())
            return;

        for (Walk walk(*this); walk.next < walk.end;)
            if (const Element element = mItems[walk.next++].get())
                visit(*element);
    }

private:
    struct Walk
    {
        explicit Walk(const StableList& walked) : list(walked) { list.mWalk = this; }
        ~Walk() { list.mWalk = outer; }

        const StableList& list;
        Walk* outer = list.mWalk;
        std::size_t next = 0;
        std::size_t end = list.size();
    };

    std::size_t indexOf(Element element) const
    {
        return std::size_t(std::ranges::find(mItems, element, [](const Pointer& item) { return item.get(); }) -
                           mItems.begin());
    }

    std::vector<Pointer> mItems;
    mutable Walk* mWalk = nullptr;
};

} // namespace Sparkfield
