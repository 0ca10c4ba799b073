#pragma once

#include <OgreLogManager.h>

#include <charconv>
#include <iterator>
#include <string>

// What a system tells the log when it plays a setting or a frame otherwise than it was given.
namespace Sparkfield
{

/// The shortest text that reads back as the same float, whatever the locale.
inline std::string toText(float value)
{
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

/// A warning in OGRE's log, while there is one.
inline void logWarning(const std::string& message)
{
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logWarning(message);
}

} // namespace Sparkfield
