#pragma once

#include <OgrePrerequisites.h>

#include <locale>
#include <sstream>

namespace Sparkfield
{

/// The prefix followed by an address: a name that no other living object has.
inline Ogre::String uniqueName(const Ogre::String& prefix, const void* owner)
{
    std::ostringstream name;
    name.imbue(std::locale::classic());
    name << prefix << owner;
    return name.str();
}

} // namespace Sparkfield
