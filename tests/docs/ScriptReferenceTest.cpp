// Holds the script reference against the library. A table belongs to the sections that the heading above it names.

#include "Script/ScriptFixture.h"
#include "support/Files.h"
#include "support/RegisteredTypes.h"

#include "SparkfieldCommonProperties.h"

#include <map>
#include <regex>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

using Names = std::vector<std::string>;

/// What a row of a keyword table has in backticks, cell by cell.
struct Row
{
    // The three lists follow the order of the table's columns, which parseRow() relies on.
    Names keywords;
    Names words;
    Names defaults;
};

struct Reference
{
    // Keyed by the backticked text of a heading, such as "emitter Point". A section whose heading
    // has no table stays here with no rows, so that it still counts as named.
    std::map<std::string, std::vector<Row>> sections;
    Names examples;
};

Names quotedIn(const std::string& text)
{
    // Group 1 leaves the backticks off, so "`a` or `b`" gives "a" and "b". Text outside backticks
    // is dropped, which lets a cell hold remarks that no test checks.
    static const std::regex quoted("`([^`]+)`");
    return {std::sregex_token_iterator(text.begin(), text.end(), quoted, 1), std::sregex_token_iterator()};
}

Row parseRow(const std::string& line)
{
    // Without its leading bar the line starts with the first cell. With the bar, the first read
    // would give an empty cell and shift the others by one.
    std::istringstream cells(line.substr(1));
    Row row;
    // Cells after the third are ignored, and a row with fewer cells leaves the remaining lists
    // empty.
    for (Names* names : {&row.keywords, &row.words, &row.defaults})
        if (std::string cell; std::getline(cells, cell, '|'))
            *names = quotedIn(cell);
    return row;
}

void readPage(const std::filesystem::path& file, Reference& reference)
{
    std::istringstream lines(readFile(file));
    // The sections that rows now belong to. It lasts until the next heading, and rows before the
    // first heading go nowhere.
    Names heading;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with('#'))
        {
            // A heading of any level replaces the last one. One without backticks names no
            // section, so the tables under it are passed over.
            heading = quotedIn(line);
            // An entry that is already there keeps its rows, so several headings, even on
            // different pages, can add to one section.
            for (const std::string& section : heading)
                reference.sections.try_emplace(section);
        }
        else if (line.starts_with("| `"))
        {
            // Column titles and rulings don't start with a backticked cell and never get here. A
            // heading that names two sections gives the row to both.
            for (const std::string& section : heading)
                reference.sections[section].push_back(parseRow(line));
        }
        else if (line == "```sf")
        {
            // The inner loop uses up the lines to the closing fence, so a line in the example that
            // starts with "#" is not taken for a heading.
            std::string& example = reference.examples.emplace_back();
            while (std::getline(lines, line) && line != "```")
                example += line + "\n";
        }
    }
}

Reference readReference()
{
    Reference reference;
    readPage(sourceFolder() / "docs/script-reference.md", reference);
    // The order in which the pages come is unspecified, so nothing may depend on the order of rows
    // or examples from different pages.
    for (const auto& page : std::filesystem::directory_iterator(sourceFolder() / "docs/reference"))
        readPage(page.path(), reference);
    return reference;
}

/// Each keyword of a section, with the words that it takes.
using Vocabulary = std::map<std::string, std::set<std::string>>;

Vocabulary vocabularyOf(const PropertyTable& table)
{
    Vocabulary vocabulary;
    // Each spelling of a property becomes an entry of its own with the same words, just as a table
    // row with several keywords does below. That makes the two vocabularies comparable.
    for (const Property& property : table.getRows())
        for (const std::string_view keyword : property.getKeywords())
            vocabulary[std::string(keyword)] = {property.getWords().begin(), property.getWords().end()};
    return vocabulary;
}

Vocabulary vocabularyOf(const std::vector<Row>& rows)
{
    Vocabulary vocabulary;
    // If two rows of a section give the same keyword, the later one replaces the words of the
    // earlier.
    for (const Row& row : rows)
        for (const std::string& keyword : row.keywords)
            vocabulary[keyword] = {row.words.begin(), row.words.end()};
    return vocabulary;
}

class ScriptReferenceTest : public ScriptTest
{
protected:
    std::map<std::string, Vocabulary> sectionsOfTheLibrary() const
    {
        // The kinds with an empty vocabulary still need a heading in the reference, but no
        // keywords may be listed under it.
        std::map<std::string, Vocabulary> sections{
            {"system", vocabularyOf(CommonProperties::system())},
            {"technique", vocabularyOf(CommonProperties::technique())},
            {"renderer", vocabularyOf(CommonProperties::renderer())},
            {"emitter", vocabularyOf(CommonProperties::emitter())},
            {"affector", vocabularyOf(CommonProperties::affector())},
            {"observer", vocabularyOf(CommonProperties::observer())},
            {"handler", {}},
            {"extern", {}},
            {"behaviour", {}},
            {"alias", {}},
            {"camera_dependency", vocabularyOf(CommonProperties::cameraDependency())},
            {"texture_coords_set", vocabularyOf(CommonProperties::textureCoordsSet())},
            {"dyn_random", vocabularyOf(CommonProperties::randomAttribute())},
            {"dyn_curved_linear", vocabularyOf(CommonProperties::curvedAttribute())},
            {"dyn_curved_spline", vocabularyOf(CommonProperties::curvedAttribute())},
            {"dyn_oscillate", vocabularyOf(CommonProperties::oscillatingAttribute())},
        };
        for (const RegisteredType& type : registeredTypes(engine))
        {
            if (type.section.ends_with(" Plain"))
                continue;
            // A keyword that the whole kind has never reaches the type.
            const Vocabulary& common = sections.at(type.section.substr(0, type.section.find(' ')));
            // Adding an entry to a std::map leaves references to the others valid, so `common`
            // survives this insertion. The kind is the part before the space: "emitter Point" is
            // compared with "emitter".
            Vocabulary& own = sections[type.section] = vocabularyOf(*type.factory->getPropertyTable());
            std::erase_if(own, [&](const auto& entry) { return common.contains(entry.first); });
        }
        return sections;
    }

    // GoogleTest makes a new fixture for each test, so each one reads the pages afresh.
    const Reference reference = readReference();
};

TEST_F(ScriptReferenceTest, ListsExactlyWhatTheLibraryReads)
{
    // The comparison runs both ways: first each section of the library must be listed with exactly
    // its keywords and words, then each listed section must exist in the library.
    const std::map<std::string, Vocabulary> library = sectionsOfTheLibrary();
    for (const auto& [section, vocabulary] : library)
    {
        if (const auto listed = reference.sections.find(section); listed == reference.sections.end())
            ADD_FAILURE() << "No heading names `" << section << "`";
        else
            EXPECT_THAT(vocabularyOf(listed->second), testing::ContainerEq(vocabulary)) << "under `" << section << "`";
    }
    for (const auto& [section, rows] : reference.sections)
        EXPECT_TRUE(library.contains(section)) << "The library has no `" << section << "`";
}

// A default stands in backticks if spelling it out changes nothing, and then the written script does not change either.
TEST_F(ScriptReferenceTest, GivesTheRealDefaults)
{
    // Keywords common to a kind are tried on one concrete type of it, so a row under "emitter" is
    // written into an "emitter Point". Other headings are used as they are.
    const std::map<std::string, std::string> standIns{{"emitter", "emitter Point"},
                                                      {"affector", "affector LinearForce"},
                                                      {"renderer", "renderer Plain"},
                                                      {"observer", "observer Plain"}};
    // Counted so that the test can't pass by finding no defaults at all, for instance after a
    // change to the layout of the tables.
    int checked = 0;
    for (const auto& [heading, rows] : reference.sections)
    {
        const std::string section = standIns.contains(heading) ? standIns.at(heading) : heading;
        // Defines a script with the line in the section and returns what the manager writes for
        // it. An empty line gives the text to compare with.
        const auto writtenWith = [&](const std::string& line)
        { return std::string(manager().writeScript(define(scriptWith(section, line)))); };

        for (const Row& row : rows)
        {
            for (const std::string& value : row.defaults)
            {
                // A row with the keywords `a` and `b` and the default `1` is tried as "a 1" only.
                // Several defaults in a cell are each tried on their own.
                const std::string line = row.keywords.front() + " " + value;
                EXPECT_EQ(writtenWith(line), writtenWith("")) << section << ": " << line;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ScriptReferenceTest, HasExamplesThatPlay)
{
    // With no examples the loop would check nothing and the test would pass.
    ASSERT_FALSE(reference.examples.empty());
    for (const std::string& example : reference.examples)
    {
        SCOPED_TRACE(example);
        play(example);
        update(0.05f, 20);
        // Every technique must have particles, so one that stays empty fails the example even if
        // the others emit.
        for (std::size_t index = 0; index < system->getNumTechniques(); ++index)
            EXPECT_THAT(particles(index), testing::Not(testing::IsEmpty())) << "in technique " << index;
    }
}

} // namespace

} // namespace Sparkfield::Testing
