#pragma once

#include "support/Engine.h"

#include "SparkfieldScriptReader.h"

#include <string>
#include <vector>

namespace Sparkfield::Testing
{

struct RegisteredType
{
    /// A header such as "affector Jet".
    std::string section;
    const ScriptReader* factory;
};

/// Every type that can be created, going by the engine's log.
std::vector<RegisteredType> registeredTypes(const Engine& engine);

} // namespace Sparkfield::Testing
