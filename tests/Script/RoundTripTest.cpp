#include "support/RoundTrip.h"
#include "Script/ScriptFixture.h"

#include <regex>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

std::string scriptWith(const std::string& section, const std::string& body)
{
    if (section == "system")
        return inSystem(body);
    if (section == "technique")
        return inTechnique(body);
    const std::string component = section + "\n{\n" + body + "\n}";
    return inTechnique(section.starts_with("handler") ? "observer Plain\n{\n" + component + "\n}" : component);
}

/// What stands between the braces of the section, less what every technique has.
std::string bodyOf(const std::string& section, const std::string& script)
{
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line) && collapsed(line) != (section == "system" ? "system Test" : section))
        continue;
    if (!std::getline(lines, line))
        return "(no such section)";

    const std::string closing = line.substr(0, line.size() - 1) + "}";
    std::string body;
    while (std::getline(lines, line) && line != closing)
        body += line + "\n";
    if (section != "technique")
        return collapsed(body);
    return collapsed(
        std::regex_replace(collapsed(body), std::regex(R"(material BaseWhite|renderer Billboard \{ \})"), ""));
}

struct RegisteredType
{
    std::string section;
    const ScriptReader* factory;
};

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

    /// Every type that can be created, going by the log.
    std::vector<RegisteredType> registeredTypes()
    {
        const std::regex registration(R"(Particle (\w+) Type '(\w+)' registered)");
        std::vector<RegisteredType> types;
        for (const std::string& line : engine.log())
        {
            std::smatch match;
            if (std::regex_search(line, match, registration) && !match.str(2).starts_with("Dummy"))
                types.push_back(lookUp(match.str(1), match.str(2)));
        }
        return types;
    }

private:
    static RegisteredType lookUp(const std::string& kind, const std::string& type)
    {
        if (kind == "Renderer")
            return {"renderer " + type, manager().getRendererFactory(type)};
        if (kind == "Emitter")
            return {"emitter " + type, manager().getEmitterFactory(type)};
        if (kind == "Affector")
            return {"affector " + type, manager().getAffectorFactory(type)};
        if (kind == "Observer")
            return {"observer " + type, manager().getObserverFactory(type)};
        if (kind == "EventHandler")
            return {"handler " + type, manager().getEventHandlerFactory(type)};
        if (kind == "Behaviour")
            return {"behaviour " + type, manager().getBehaviourFactory(type)};
        return {"extern " + type, manager().getExternFactory(type)};
    }
};

void expectRowsFor(const std::string& section, const PropertyTable& table)
{
    // An alias is written expanded, so its line cannot come back.
    std::set<std::string, std::less<>> used{"use_alias"};
    for (const RoundTripRows* rows : RoundTripRows::all())
    {
        if (rows->section != section)
            continue;
        for (const RoundTripRow& row : rows->rows)
        {
            std::istringstream words(row.script);
            used.insert(std::istream_iterator<std::string>(words), {});
        }
    }

    for (const Property& property : table.getRows())
    {
        for (const std::string_view keyword : property.getKeywords())
            EXPECT_TRUE(used.contains(keyword)) << "No row of \"" << section << "\" uses " << keyword;
    }
}

TEST_F(RoundTripTest, EveryKeywordHasARow)
{
    expectRowsFor("system", CommonProperties::system());
    expectRowsFor("technique", CommonProperties::technique());
    expectRowsFor("renderer Plain", CommonProperties::renderer());
    expectRowsFor("emitter Point", CommonProperties::emitter());
    expectRowsFor("affector LinearForce", CommonProperties::affector());
    expectRowsFor("observer Plain", CommonProperties::observer());
    for (const RegisteredType& type : registeredTypes())
    {
        ASSERT_NE(type.factory->getPropertyTable(), nullptr) << type.section;
        expectRowsFor(type.section, *type.factory->getPropertyTable());
    }
}

TEST_F(RoundTripTest, EveryTypeSurvivesWithItsDefaults)
{
    const std::vector<RegisteredType> types = registeredTypes();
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
        EXPECT_EQ(bodyOf(rows.section, roundTrip(scriptWith(rows.section, row.script))),
                  collapsed(row.written.value_or(row.script)));
    }
}

std::string nameOfRows(const testing::TestParamInfo<std::size_t>& info)
{
    const std::string& section = RoundTripRows::all()[info.param]->section;
    return std::regex_replace(section, std::regex(" "), "_") + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(, RoundTripRowsTest, testing::Range<std::size_t>(0, RoundTripRows::all().size()), nameOfRows);

} // namespace

} // namespace Sparkfield::Testing
