#pragma once

#include "SparkfieldCallScope.h"
#include "SparkfieldStableList.h"

#include <OgrePrerequisites.h>

namespace Sparkfield
{

/// The components of one kind that a technique or an observer owns, or the techniques of a system.
template <class Component, class Pointer = Owned<Component>>
class ComponentList : public StableList<Pointer>
{
public:
    /// The first component of that name. The empty name matches nothing.
    Component* named(const Ogre::String& name) const { return firstWith(&Component::getName, name); }

    /// The first component whose getter gives that text. The empty text matches nothing.
    template <class Getter>
    Component* firstWith(Getter getter, const Ogre::String& text) const
    {
        return text.empty() ? nullptr : this->find([&](const Component& each) { return (each.*getter)() == text; });
    }

    std::size_t countMarkedForEmission() const
    {
        return this->count([](const Component& each) { return each._isMarkedForEmission(); });
    }

    /// Visits the components that act themselves, rather than being the pattern of emitted copies.
    template <class Visit>
    void forEachActing(Visit visit) const
    {
        this->forEach(
            [&](Component& each)
            {
                if (!each._isMarkedForEmission())
                    visit(each);
            });
    }
};

} // namespace Sparkfield
