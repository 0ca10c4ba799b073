#pragma once

#include "Grammar.h"

#include <string>

namespace Sparkfield::Fuzzing
{

// Changing bytes rarely gives a script that still reads, so these two change whole values, lines and sections.

/// The script after a few random changes.
std::string mutate(const Grammar& grammar, const std::string& script, unsigned seed);

/// The script with one section of the donor added where it fits.
std::string graft(const Grammar& grammar, const std::string& script, const std::string& donor, unsigned seed);

} // namespace Sparkfield::Fuzzing
