/*
 * Keeps links to a target in an intrusive doubly linked list. Each link stores the address of the
 * pointer that leads to it, so untying needs neither the anchor nor a search.
 */
#include "SparkfieldLink.h"

namespace Sparkfield
{

void LinkBase::tie(void* target, Anchor& anchor) noexcept
{
    untie();
    insert(target, anchor.mFirst);
}

void LinkBase::tieBeside(const LinkBase& other) noexcept
{
    // A link tied beside itself ends up untied, since this clears the target tested next.
    untie();
    if (other.mTarget)
        insert(other.mTarget, *other.mPointerToThis);
}

void LinkBase::untie() noexcept
{
    if (!mTarget)
        return;

    *mPointerToThis = mNext;
    if (mNext)
        mNext->mPointerToThis = mPointerToThis;
    mTarget = nullptr;
}

void LinkBase::insert(void* target, LinkBase*& place) noexcept
{
    mTarget = target;
    mNext = place;
    mPointerToThis = &place;
    if (mNext)
        mNext->mPointerToThis = &mNext;
    place = this;
}

} // namespace Sparkfield
