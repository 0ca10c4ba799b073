#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace Viewer
{

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct Options
{
    static const char* const HELP;

    /// Throws UsageError.
    static Options parse(std::span<char*> arguments);

    /// A file, or a folder of them.
    std::filesystem::path script = EXAMPLE_EFFECTS_DIR;
    /// Empty for the first.
    std::string templateName;
    /// Empty for a window.
    std::filesystem::path png;
    bool help = false;
    bool list = false;
    bool ground = true;
    /// Seconds.
    float time = 3;
    /// Seconds.
    float step = 1.0f / 60;
    float zoom = 1;
    unsigned seed = 1;
    unsigned width = 1024;
    unsigned height = 640;
};

} // namespace Viewer
