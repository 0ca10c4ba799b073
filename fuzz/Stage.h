#pragma once

#include "support/Engine.h"

#include <OgreException.h>

#include <string>

namespace Sparkfield::Fuzzing
{

/// Makes a stand-in for each mesh and material that the script names, except for those called "Missing...".
void makeResourcesFor(const std::string& script);

/// Whichever call first needs a missing or unnamed mesh raises OGRE's exception. This carries on, as a host may.
template <class Call>
void despiteMissingMesh(Call call)
{
    try
    {
        call();
    }
    catch (const Ogre::FileNotFoundException&)
    {
    }
    catch (const Ogre::RuntimeAssertionException& error)
    {
        if (error.getDescription() != "resource name must not be empty")
            throw;
    }
}

/// Plays a template in a scene of its own, with a moving node and camera: start, pause, stop, restart, fade, destroy;
/// in frames from none to 100 s long.
/// Gives the number of renderables that were queued for drawing.
std::size_t play(Testing::Engine& engine, const Ogre::String& templateName);

} // namespace Sparkfield::Fuzzing
