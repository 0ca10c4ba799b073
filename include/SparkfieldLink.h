#pragma once

#include "SparkfieldExport.h"

namespace Sparkfield
{

class Anchor;

/// The part of a Link that does not depend on its target's type: a node in the list of an Anchor.
class SPARKFIELD_EXPORT LinkBase
{
public:
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

protected:
    LinkBase() = default;
    ~LinkBase() { untie(); }

    void tie(void* target, Anchor& anchor) noexcept;
    void tieBeside(const LinkBase& other) noexcept;
    void untie() noexcept;

    void* mTarget = nullptr;

private:
    friend class Anchor;

    void insert(void* target, LinkBase*& place) noexcept;

    LinkBase* mNext = nullptr;
    LinkBase** mPointerToThis = nullptr;
};

/// Where the links to an object are tied. They are cut when it dies; a copy starts without any.
class SPARKFIELD_EXPORT Anchor
{
public:
    Anchor() = default;
    Anchor(const Anchor&) {}
    Anchor& operator=(const Anchor&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Anchor() { cut(); }

    /// Turns every link to the object null.
    void cut() noexcept
    {
        while (mFirst)
            mFirst->untie();
    }

private:
    friend class LinkBase;

    LinkBase* mFirst = nullptr;
};

/// A base for whatever a Link may point at.
class SPARKFIELD_EXPORT Linkable
{
public:
    Anchor& _anchor() { return mAnchor; }

private:
    Anchor mAnchor;
};

/// A pointer that owns nothing and turns null when its target goes. Reading it costs what a raw pointer costs, and
/// setting it never allocates. T offers `Anchor& _anchor()`.
template <class T>
class Link : private LinkBase
{
public:
    Link() = default;
    Link(T* target) { *this = target; }
    Link(const Link& other) noexcept : LinkBase() { tieBeside(other); }

    Link& operator=(const Link& other) noexcept
    {
        if (this != &other)
            tieBeside(other);
        return *this;
    }

    Link& operator=(T* target)
    {
        if (target)
            tie(target, target->_anchor());
        else
            untie();
        return *this;
    }

    T* get() const { return static_cast<T*>(mTarget); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
};

/// The link from a component to its owner. Assigning another component's link only fills an empty one: copying
/// settings onto a component must not take it from the owner that still lists it.
template <class T>
class ParentLink : public Link<T>
{
public:
    ParentLink() = default;
    ParentLink(const ParentLink&) = default;

    ParentLink& operator=(const ParentLink& other) noexcept
    {
        if (!this->get())
            Link<T>::operator=(other);
        return *this;
    }

    using Link<T>::operator=;
};

} // namespace Sparkfield
