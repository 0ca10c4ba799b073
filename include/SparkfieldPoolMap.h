#pragma once

#include "SparkfieldPool.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace Sparkfield
{

/// A Pool of named elements. Of the free elements of a name, the one locked first is released first. Walks go in order
/// of name, and within a name in order of release.
template <class T>
class PoolMap
{
public:
    explicit PoolMap(bool managed = false) : mManaged(managed) {}
    virtual ~PoolMap() = default;

    /// These two count released elements only.
    bool isEmpty() const { return mReleased.empty(); }
    std::size_t getSize() const { return mReleased.size(); }

    /// Adds a free element.
    void addElement(const Ogre::String& name, T* element)
    {
        if (mManaged)
            refuseToAddElement("PoolMap::addElement");
        mLocked.emplace(Key{std::make_shared<const Ogre::String>(name), ++mMoves}, element);
    }

    /// Forgets an element, whether it is released or not.
    void removeElement(const T* element)
    {
        for (Set* set : {&mReleased, &mLocked, &mWithdrawn})
            std::erase_if(*set, [element](const auto& entry) { return entry.second == element; });
    }

    /// Null when no element of that name is free.
    T* releaseElement(const Ogre::String& name)
    {
        const auto first = mLocked.lower_bound(Place{name, 0});
        return first != mLocked.end() && *first->first.name == name ? move(mLocked, first, mReleased)->second : nullptr;
    }

    void releaseAllElements()
    {
        moveAll(mLocked, mReleased);
        resetIterator();
    }

    /// Locks the element that the walk returned last, if that is still released.
    void lockLatestElement()
    {
        if (const auto latest = find(mReleased, mCursor); latest != mReleased.end())
            move(mReleased, latest, mLocked);
    }

    void lockAllElements()
    {
        moveAll(mReleased, mLocked);
        mCursor = mSweep = {};
    }

    /// Forgets every element.
    void clear() { *this = PoolMap(mManaged); }

    void resetIterator() { getFirst(); }
    T* getFirst() { return standOn(mReleased.begin(), mCursor); }
    T* getNext() { return advance(mCursor); }
    bool end() const { return !mCursor.name; }

    /// Visits the elements that are released now, and still are when their turn comes, without moving the cursor.
    template <class Visit>
    void forEach(Visit visit) const
    {
        if (mReleased.empty())
            return;

        const std::uint64_t movesBefore = mMoves;
        Key cursor;
        for (T* element = standOn(mReleased.begin(), cursor); element; element = advance(cursor))
            if (cursor.order <= movesBefore)
                visit(*element);
    }

    // The owner's sweep, as in Pool.

    void _beginSweep() { mSweepBegins = true; }
    T* _nextInSweep()
    {
        return std::exchange(mSweepBegins, false) ? standOn(mReleased.begin(), mSweep) : advance(mSweep);
    }

    bool _withdrawSwept()
    {
        const auto swept = find(mReleased, mSweep);
        if (swept == mReleased.end())
            return false;

        mLatestWithdrawn = move(mReleased, swept, mWithdrawn)->first;
        return true;
    }

    void _freeLatestWithdrawn()
    {
        if (const auto latest = find(mWithdrawn, mLatestWithdrawn); latest != mWithdrawn.end())
            move(mWithdrawn, latest, mLocked);
    }

    void _endSweep()
    {
        mSweep = {};
        moveAll(mWithdrawn, mLocked);
    }

private:
    using Place = std::pair<std::string_view, std::uint64_t>;

    /// A cursor is the key of the element it stands on, and so outlasts any change of the set. It has ended when it has
    /// no name.
    struct Key
    {
        operator Place() const { return {*name, order}; }

        std::shared_ptr<const Ogre::String> name;
        std::uint64_t order = 0;
    };

    struct ByPlace
    {
        using is_transparent = void;
        bool operator()(const Place& left, const Place& right) const { return left < right; }
    };

    using Set = std::map<Key, T*, ByPlace>;
    using Entry = typename Set::const_iterator;

    static Entry find(const Set& set, const Key& key) { return key.name ? set.find(key) : set.end(); }

    /// Puts the entry behind all of its name, without allocating.
    Entry move(Set& from, Entry entry, Set& to)
    {
        auto node = from.extract(entry);
        node.key().order = ++mMoves;
        return to.insert(std::move(node)).position;
    }

    void moveAll(Set& from, Set& to)
    {
        while (!from.empty())
            move(from, from.begin(), to);
    }

    T* standOn(Entry entry, Key& cursor) const
    {
        cursor = entry == mReleased.end() ? Key{} : entry->first;
        return cursor.name ? entry->second : nullptr;
    }

    T* advance(Key& cursor) const { return cursor.name ? standOn(mReleased.upper_bound(cursor), cursor) : nullptr; }

    Set mReleased;
    Set mLocked;
    Set mWithdrawn;
    std::uint64_t mMoves = 0;
    Key mCursor;
    Key mSweep;
    Key mLatestWithdrawn;
    bool mSweepBegins = false;
    bool mManaged;
};

} // namespace Sparkfield
