/*
 * Locates the source and build folders from paths fixed at compile time, and reads, writes and
 * cleans up files for the tests.
 */
#include "support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Sparkfield::Testing
{

std::filesystem::path sourceFolder()
{
    return SPARKFIELD_SOURCE_DIR;
}

std::filesystem::path buildFolder()
{
    return SPARKFIELD_BUILD_DIR;
}

std::string readFile(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, yet `str()` still gives an empty string.
    text << stream.rdbuf();
    return text.str();
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "sparkfield-XXXXXX";
    // Replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TemporaryFolder::write(const std::string& name, const std::string& text) const
{
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(mPath / name, std::ios::binary) << text;
    return mPath / name;
}

} // namespace Sparkfield::Testing
