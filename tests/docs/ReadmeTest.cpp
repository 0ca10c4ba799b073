// Holds the README's quotations against what they quote.

#include "support/Files.h"
#include "support/Fixture.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace Sparkfield::Testing
{

namespace
{

/// The text of each fenced block of the given language, in order.
std::vector<std::string> blocksIn(const std::string& text, const std::string& language)
{
    std::vector<std::string> blocks;
    std::istringstream lines(text);
    std::optional<std::string> open; // The language of the block that is open.
    for (std::string line; std::getline(lines, line);)
    {
        // A line that starts with three backticks closes the open block, whatever follows them.
        // With no block open it starts one, and the rest of the line is its language: "```cpp"
        // gives "cpp", and a bare fence gives "".
        if (!line.starts_with("```"))
        {
            // An empty optional equals no string, not even "", so a search for blocks without a
            // language still leaves out the prose between fences.
            if (open == language)
                blocks.back() += line + "\n";
        }
        else if (open)
            open.reset();
        else if ((open = line.substr(3)) == language)
            blocks.emplace_back();
    }
    return blocks;
}

std::string readme()
{
    return readFile(sourceFolder() / "README.md");
}

using ReadmeTest = EffectTest;

} // namespace

TEST_F(ReadmeTest, QuotesTheMinimalHostAsItStands)
{
    const std::string host = readFile(sourceFolder() / "examples/minimal/Main.cpp");
    const std::vector<std::string> quoted = blocksIn(readme(), "cpp");
    // The test has to stop here on a mismatch, because quoted[0] is read next.
    ASSERT_EQ(quoted.size(), 1u);
    // The quotation may leave out the start of the file but must run to its very end, last newline
    // included.
    EXPECT_TRUE(host.ends_with(quoted[0])) << "The README quotes:\n" << quoted[0];
    EXPECT_LE(std::count(host.begin(), host.end(), '\n'), 60);
}

TEST_F(ReadmeTest, ItsEffectReadsAndEmits)
{
    const std::vector<std::string> scripts = blocksIn(readme(), "");
    const auto effect =
        std::ranges::find_if(scripts, [](const std::string& text) { return text.starts_with("system"); });
    ASSERT_NE(effect, scripts.end());
    play(*effect);
    step(0.1f, 3);
    EXPECT_FALSE(particles().empty());
}

} // namespace Sparkfield::Testing
