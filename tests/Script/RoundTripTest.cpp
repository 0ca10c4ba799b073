/*
 * Checks that script properties survive being read, written and read again. Sample rows come in
 * groups, one section to a group; the parameterised test turns each row into a script, sends it
 * through roundTrip and compares what bodyOf cuts out of the written text with the row. A separate
 * test holds the same rows against the property tables, so a keyword that has no row fails there.
 * Scripts given to roundTrip must define a system named "Test", because that is the name it
 * clones.
 */
#include "support/RoundTrip.h"
#include "Script/ScriptFixture.h"
#include "support/RegisteredTypes.h"

#include <regex>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

/// What stands between the braces of the section, less what every technique has.
std::string bodyOf(const std::string& section, const std::string& script)
{
    std::istringstream lines(script);
    std::string line;
    // The header of a system carries its name, so it is sought as "system Test". Lines are
    // collapsed before the comparison because a header can be indented and can end in a blank.
    while (std::getline(lines, line) && collapsed(line) != (section == "system" ? "system Test" : section))
        continue;
    if (!std::getline(lines, line))
        return "(no such section)";

    // The end is found by indentation: an opening line "    {" gives "    }", so the deeper brace
    // of a nested block does not end the body early.
    const std::string closing = line.substr(0, line.size() - 1) + "}";
    std::string body;
    while (std::getline(lines, line) && line != closing)
        body += line + "\n";
    if (section != "technique")
        return collapsed(body);
    // The second collapse closes the gaps that the removed words leave behind.
    return collapsed(
        std::regex_replace(collapsed(body), std::regex(R"(material BaseWhite|renderer Billboard \{ \})"), ""));
}

class RoundTripTest : public ScriptTest
{
protected:
    /// Gives the text written for the script, having checked that it reads back and that a clone gives the same.
    std::string roundTrip(const std::string& script)
    {
        const std::string text = manager().writeScript(define(script));
        EXPECT_EQ(manager().writeScript(define(text)), text) << "after reading what was written";
        EXPECT_EQ(manager().writeScript(create("Test")), text) << "for a clone";
        return text;
    }
};

void insertWords(std::set<std::string, std::less<>>& words, const std::string& text)
{
    std::istringstream stream(text);
    words.insert(std::istream_iterator<std::string>(stream), {});
}

void expectRowsFor(const std::string& section, const PropertyTable& table)
{
    // An alias is written expanded, so its line cannot come back.
    std::set<std::string, std::less<>> read{"use_alias"};
    // A word that only comes back as the default is used where it is written.
    std::set<std::string, std::less<>> readOrWritten;
    // Several groups of rows may share a section, so their words are pooled before the table is
    // compared with them.
    for (const RoundTripRows* rows : RoundTripRows::all())
    {
        if (rows->section != section)
            continue;
        for (const RoundTripRow& row : rows->rows)
        {
            insertWords(read, row.script);
            insertWords(readOrWritten, row.script + " " + row.written.value_or(""));
        }
    }

    for (const Property& property : table.getRows())
    {
        for (const std::string_view keyword : property.getKeywords())
            EXPECT_TRUE(read.contains(keyword)) << "No row of \"" << section << "\" uses " << keyword;
        for (const std::string_view word : property.getWords())
            EXPECT_TRUE(readOrWritten.contains(word))
                << "No row of \"" << section << "\" uses " << word << " for " << property.getKeywords().front();
    }
}

TEST_F(RoundTripTest, EveryKeywordAndWordHasARow)
{
    expectRowsFor("system", CommonProperties::system());
    expectRowsFor("technique", CommonProperties::technique());
    expectRowsFor("renderer Plain", CommonProperties::renderer());
    expectRowsFor("emitter Point", CommonProperties::emitter());
    expectRowsFor("affector LinearForce", CommonProperties::affector());
    expectRowsFor("observer Plain", CommonProperties::observer());
    for (const RegisteredType& type : registeredTypes(engine))
    {
        // This must stop the test, since the next line dereferences the table.
        ASSERT_NE(type.factory->getPropertyTable(), nullptr) << type.section;
        expectRowsFor(type.section, *type.factory->getPropertyTable());
    }
}

TEST_F(RoundTripTest, EveryTypeSurvivesWithItsDefaults)
{
    const std::vector<RegisteredType> types = registeredTypes(engine);
    // Without a lower bound, an empty list would let the loop pass with nothing checked.
    ASSERT_GE(types.size(), 7u);
    for (const RegisteredType& type : types)
        EXPECT_THAT(collapsed(roundTrip(scriptWith(type.section, ""))), testing::HasSubstr(type.section + " {"));
}

class RoundTripRowsTest : public RoundTripTest, public testing::WithParamInterface<std::size_t>
{
};

TEST_P(RoundTripRowsTest, Survive)
{
    const RoundTripRows& rows = *RoundTripRows::all()[GetParam()];
    rows.prepare();
    for (const RoundTripRow& row : rows.rows)
    {
        SCOPED_TRACE(row.script);
        // A row without a written form must come back with its own words; a row that has one must
        // come back as that form instead.
        EXPECT_EQ(bodyOf(rows.section, roundTrip(scriptWith(rows.section, row.script))),
                  collapsed(row.written.value_or(row.script)));
    }
}

std::string nameOfRows(const testing::TestParamInfo<std::size_t>& info)
{
    const std::string& section = RoundTripRows::all()[info.param]->section;
    // GoogleTest wants unique names made of letters, digits and underscores. The index keeps two
    // groups of one section apart: "emitter Box" at index 4 becomes "emitter_Box_4".
    return std::regex_replace(section, std::regex(" "), "_") + "_" + std::to_string(info.param);
}

// GoogleTest evaluates this range when it is initialised in main, not during static
// initialisation, so rows that static objects register are counted.
INSTANTIATE_TEST_SUITE_P(, RoundTripRowsTest, testing::Range<std::size_t>(0, RoundTripRows::all().size()), nameOfRows);

} // namespace

} // namespace Sparkfield::Testing
