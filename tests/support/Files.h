#pragma once

#include <filesystem>
#include <string>

namespace Sparkfield::Testing
{

/// The root of the repository.
std::filesystem::path sourceFolder();
/// Where the library, the programs and the generated example media lie.
std::filesystem::path buildFolder();

std::string readFile(const std::filesystem::path& file);

/// An empty folder, removed again with all it then holds.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return mPath; }

    /// Writes a file into the folder and gives its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path mPath;
};

} // namespace Sparkfield::Testing
