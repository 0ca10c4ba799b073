#pragma once

#include <string>

namespace Sparkfield::Fuzzing
{

/// Reads any text as a script in an engine of its own, plays what it defines, and checks that what is written for that
/// reads back the same. A fault shows as an exception, a crash or a sanitizer's report.
///
/// Gives the number of renderables that were queued for drawing.
std::size_t tryScript(const std::string& script);

} // namespace Sparkfield::Fuzzing
