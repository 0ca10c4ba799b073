#pragma once

#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Sparkfield::Testing
{

inline std::filesystem::path examplesFolder()
{
    return sourceFolder() / "examples/effects";
}

/// Each example is a file that holds the system of its own name.
inline std::vector<std::string> exampleNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(examplesFolder()))
        names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

inline std::string nameOfExample(const testing::TestParamInfo<std::string>& example)
{
    return example.param;
}

} // namespace Sparkfield::Testing
