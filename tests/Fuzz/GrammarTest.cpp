#include "Grammar.h"

#include "SparkfieldPropertyTable.h"

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

namespace Sparkfield::Fuzzing
{

namespace
{

std::vector<std::string> wordsOf(const std::string& header)
{
    std::istringstream words(header);
    return {std::istream_iterator<std::string>(words), {}};
}

TEST(FuzzGrammarTest, EveryLineOfEverySectionHasAForm)
{
    const Grammar grammar;
    std::vector<std::string> headers = grammar.types();
    ASSERT_THAT(headers, testing::Contains("renderer RibbonTrail"));
    headers.insert(headers.end(),
                   {"system A", "technique", "camera_dependency", "texture_coords_set", "velocity dyn_random",
                    "velocity dyn_curved_linear", "velocity dyn_curved_spline", "velocity dyn_oscillate"});

    std::size_t lines = 0;
    for (const std::string& header : headers)
    {
        for (const Row& row : grammar.rowsOf(wordsOf(header)))
        {
            // A row that reads only sections is written as one.
            if (row.property->readsLines())
            {
                ++lines;
                EXPECT_THAT(row.forms, testing::Not(testing::IsEmpty()))
                    << header << ": " << row.property->getKeywords().front();
            }
        }
    }
    // The types' own rows and the common ones, not a grammar that knows none.
    EXPECT_GT(lines, 300u);
}

} // namespace

} // namespace Sparkfield::Fuzzing
