/*
 * Runs the script files of two corpus folders through the fuzzer's trial, one test for each file,
 * and checks that the seeds compile and together use the registered types.
 */
#include "support/Files.h"
#include "support/Fixture.h"
#include "support/RegisteredTypes.h"

#include "Stage.h"
#include "Trial.h"

#include <set>

namespace Sparkfield::Testing
{

namespace
{

// Does not descend into subfolders, so the findings stay out of the seeds. The set sorts the
// paths, which keeps the order of the tests stable.
std::set<std::filesystem::path> scriptsIn(const std::string& folder)
{
    std::set<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() / folder))
    {
        if (entry.path().extension() == ".sf")
            scripts.insert(entry.path());
    }
    return scripts;
}

class SeedTest : public testing::TestWithParam<std::filesystem::path>
{
};

TEST_P(SeedTest, IsDrawnAndSurvives)
{
    EXPECT_GT(Fuzzing::tryScript(readFile(GetParam())), 0u);
}

class FindingTest : public SeedTest
{
};

// Unlike a seed, a finding need not draw anything; it passes by getting through the trial.
TEST_P(FindingTest, StaysMended)
{
    Fuzzing::tryScript(readFile(GetParam()));
}

// GoogleTest needs names that are unique within a suite and made of letters, digits and
// underscores, so file names must follow that.
std::string nameOfScript(const testing::TestParamInfo<std::filesystem::path>& info)
{
    return info.param.stem();
}

INSTANTIATE_TEST_SUITE_P(Corpus, SeedTest, testing::ValuesIn(scriptsIn("fuzz/corpus")), nameOfScript);
INSTANTIATE_TEST_SUITE_P(Corpus, FindingTest, testing::ValuesIn(scriptsIn("fuzz/corpus/findings")), nameOfScript);

using CorpusTest = EffectTest;

TEST_F(CorpusTest, TheSeedsAreValidAndUseEveryType)
{
    std::string seeds;
    for (const std::filesystem::path& seed : scriptsIn("fuzz/corpus"))
    {
        Fuzzing::makeResourcesFor(readFile(seed));
        EXPECT_THAT(compile(readFile(seed)), testing::IsEmpty()) << seed;
        seeds += readFile(seed);
    }
    // The trailing white space keeps a longer type name from standing in for a shorter one that it
    // begins with.
    for (const RegisteredType& type : registeredTypes(engine))
        EXPECT_THAT(seeds, testing::ContainsRegex(type.section + "\\s")) << type.section;
}

} // namespace

} // namespace Sparkfield::Testing
