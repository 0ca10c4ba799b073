#pragma once

#include <OgreException.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Sparkfield
{

/// What both kinds of pool answer when they are managed and are given an element.
[[noreturn]] inline void refuseToAddElement(const char* source)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED,
                "It is not allowed to add elements, because the pool manages the creation/destruction.", source);
}

/// A fixed population of elements, each either released (in use) or locked (free). The pool owns none of them. The
/// element locked last is released first.
///
/// To walk the released elements: `for (T* e = pool.getFirst(); !pool.end(); e = pool.getNext())`. The walk reaches
/// what is released meanwhile, and goes on behind an element that is locked.
template <class T>
class Pool
{
public:
    explicit Pool(bool managed = false) : mManaged(managed) {}
    virtual ~Pool() = default;

    /// These two count released elements only.
    bool isEmpty() const { return getSize() == 0; }
    std::size_t getSize() const { return mReleased.size() - mGaps; }

    /// Makes room for a population, after which releasing and locking do not allocate.
    void reserve(std::size_t population)
    {
        mReleased.reserve(2 * population); // With room for gaps.
        mLocked.reserve(population);
        mWithdrawn.reserve(1);
    }

    /// Adds a free element.
    void addElement(T* element)
    {
        if (mManaged)
            refuseToAddElement("Pool::addElement");
        mLocked.push_back(element);
    }

    /// Null when no element is free.
    T* releaseElement()
    {
        if (mLocked.empty())
            return nullptr;

        if (mReleased.size() == mReleased.capacity())
            closeGaps();
        mReleased.push_back(mLocked.back());
        mLocked.pop_back();
        return mReleased.back();
    }

    /// The element that will be released after that many others, unless one is locked first; null if too few are free.
    T* _peekFree(std::size_t others) const
    {
        return others < mLocked.size() ? mLocked[mLocked.size() - 1 - others] : nullptr;
    }

    void releaseAllElements()
    {
        moveAll(mLocked, mReleased);
        resetIterator();
    }

    /// Locks the element that the walk returned last, if that is still released.
    void lockLatestElement()
    {
        if (T* element = withdraw(mCursor))
            mLocked.push_back(element);
    }

    void lockAllElements()
    {
        closeGaps();
        moveAll(mReleased, mLocked);
        mCursor = mSweep = {};
    }

    /// Forgets every element.
    void clear()
    {
        lockAllElements();
        mLocked.clear();
        mWithdrawn.clear();
    }

    void resetIterator() { getFirst(); }

    T* getFirst()
    {
        closeGaps();
        mCursor = Cursor::start();
        return advance(mCursor);
    }

    T* getNext() { return advance(mCursor); }
    bool end() const { return mCursor.ended; }

    /// The released elements. The caller may reorder them, but neither add nor remove any.
    std::vector<T*>& getActiveElementsList()
    {
        closeGaps();
        return mReleased;
    }

    /// Visits the released elements without moving the cursor.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t index = 0; index < mReleased.size(); ++index)
            if (T* element = mReleased[index])
                visit(*element);
    }

    // The sweep is a second walk, the owner's, which no use of the cursor above disturbs. It can withdraw an element:
    // that is then no longer in use, and becomes free when the owner says so or the sweep ends.

    void _beginSweep() { mSweep = Cursor::start(); }
    T* _nextInSweep() { return advance(mSweep); }
    /// What the sweep has yet to reach, with null for an element that has been locked meanwhile.
    std::span<T* const> _aheadOfSweep() const { return std::span(mReleased).subspan(mSweep.next); }
    void _skipInSweep(std::size_t count) { mSweep.next += count; }

    bool _withdrawSwept()
    {
        T* element = withdraw(mSweep);
        if (element)
            mWithdrawn.push_back(element);
        return element != nullptr;
    }

    void _freeLatestWithdrawn()
    {
        if (mWithdrawn.empty())
            return;

        mLocked.push_back(mWithdrawn.back());
        mWithdrawn.pop_back();
    }

    void _endSweep()
    {
        mSweep = {};
        moveAll(mWithdrawn, mLocked);
        closeGaps();
    }

private:
    static constexpr std::size_t NO_GAP = std::size_t(-1);

    struct Cursor
    {
        static Cursor start() { return {0, false, false}; }

        std::size_t next = 0;
        /// Whether the element before `next` is the one returned last.
        bool onElement = false;
        bool ended = true;
    };

    static void moveAll(std::vector<T*>& from, std::vector<T*>& to)
    {
        to.insert(to.end(), from.begin(), from.end());
        from.clear();
    }

    T* advance(Cursor& cursor)
    {
        while (!cursor.ended && cursor.next < mReleased.size())
            if (T* element = mReleased[cursor.next++])
            {
                cursor.onElement = true;
                return element;
            }
        cursor = {};
        return nullptr;
    }

    /// Leaves a gap, so that the death of a whole burst costs one pass over the list rather than one for each element.
    T* withdraw(const Cursor& cursor)
    {
        T* element = cursor.onElement ? std::exchange(mReleased[cursor.next - 1], nullptr) : nullptr;
        if (element)
        {
            mFirstGap = std::min(mFirstGap, cursor.next - 1);
            mLastGap = std::max(mLastGap, cursor.next - 1);
            ++mGaps;
        }
        return element;
    }

    void closeGaps()
    {
        if (mGaps == 0)
            return;

        // Equal lives end in the order of emission, which leaves one run of gaps: the rest then moves down at once.
        // A caller that reordered the list may have moved the gaps, so the run is checked.
        auto first = mReleased.begin() + std::ptrdiff_t(mFirstGap);
        const bool oneRun = mLastGap - mFirstGap + 1 == mGaps && std::all_of(first, first + std::ptrdiff_t(mGaps),
                                                                             [](const T* element) { return !element; });
        if (!oneRun)
            first = mReleased.begin();

        for (Cursor* cursor : {&mCursor, &mSweep})
        {
            cursor->onElement = cursor->onElement && mReleased[cursor->next - 1];
            const auto passed = mReleased.begin() + std::ptrdiff_t(cursor->next);
            if (passed > first)
                cursor->next -= std::size_t(std::count(first, passed, nullptr));
        }
        if (oneRun)
            mReleased.erase(first, first + std::ptrdiff_t(mGaps));
        else
            mReleased.erase(std::remove(first, mReleased.end(), nullptr), mReleased.end());
        mGaps = 0;
        mFirstGap = NO_GAP;
        mLastGap = 0;
    }

    std::vector<T*> mReleased;
    std::vector<T*> mLocked;
    std::vector<T*> mWithdrawn;
    /// The null entries of `mReleased`, and the indices of the first and the last.
    std::size_t mGaps = 0;
    std::size_t mFirstGap = NO_GAP;
    std::size_t mLastGap = 0;
    Cursor mCursor;
    Cursor mSweep;
    bool mManaged;
};

} // namespace Sparkfield
