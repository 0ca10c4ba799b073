#pragma once

#include "Engine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Viewer
{

enum class Loading
{
    Everything,
    /// Passes over materials and OGRE's other sections, which need graphics.
    EffectsOnly
};

/// Compiles a .sf file, or all in a folder, after the aliases and materials beside it, and gives the template names.
/// Prints each error as "file:line: message", and throws if there was any.
std::vector<std::string> loadScripts(Engine& engine, const std::filesystem::path& fileOrFolder, Loading loading);

} // namespace Viewer
