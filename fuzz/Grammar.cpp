/*
 * Finds out which lines each kind of script section accepts by compiling small trial scripts, and
 * keeps the result for lookup by section header. The constructor goes through the registered types
 * and the common property tables; learn() hands each row to formsOf(), which tries arguments of
 * various shapes and keeps those that compile without an error. rowsOf() then answers from the
 * stored rows, and writeDictionary() lists keywords and types for a fuzzer.
 */
#include "Grammar.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldKeywords.h"
#include "SparkfieldPropertyTable.h"
#include "support/RegisteredTypes.h"
#include "support/Resources.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace Sparkfield::Fuzzing
{

namespace
{

using enum Slot;
using Form = std::vector<Slot>;

/// Numbers to try on a row, in turn, until one is taken: some rows refuse 1, as a chain's smallest count of elements
/// is 2.
constexpr const char* SAMPLE_NUMBERS[] = {"1", "2", "10", "0"};

/// Whether the line reads without an error inside the sections with these headers, outermost first. Every number on it
/// is `number`.
bool reads(Testing::Engine& engine, const std::vector<std::string>& headers, const Property& property, const Form& form,
           std::string_view number)
{
    // Headers "system A" and "technique" give "system A { technique { keyword 1 } }", spread over
    // lines. Each header opens one brace, and the loop below closes as many.
    std::string script;
    for (const std::string& header : headers)
        script += header + "\n{\n";
    script += property.getKeywords().front();
    for (const Slot slot : form)
    {
        script += ' ';
        // Asks for the first word, so a form with a Word slot may be tried only on a row that has
        // words.
        script += slot == Word      ? property.getWords().front()
                  : slot == Number  ? number
                  : slot == Boolean ? std::string_view("true")
                                    : std::string_view("A");
    }
    for (std::size_t i = 0; i < headers.size(); ++i)
        script += "\n}";
    return engine.compile(script + "\n").empty();
}

// Each trial is a compilation of its own. A row without words costs at most 32: two name forms and
// six others, each with up to four numbers.
std::vector<Form> formsOf(Testing::Engine& engine, const std::vector<std::string>& headers, const Property& property)
{
    // The forms that read with the first number that any of them reads with.
    const auto readable = [&](const std::vector<Form>& forms)
    {
        // If a row needs at least 2, no form reads with "1", and "2" settles the result. Later
        // numbers are then not tried.
        for (const char* number : SAMPLE_NUMBERS)
        {
            std::vector<Form> read = forms;
            std::erase_if(read, [&](const Form& form) { return !reads(engine, headers, property, form, number); });
            if (!read.empty())
                return read;
        }
        return std::vector<Form>();
    };
    if (!property.getWords().empty())
        return readable({{Word}, {Word, Number}, {Word, Name}, {Word, Name, Boolean}});

    // A row that takes a name takes anything else for one, too.
    if (std::vector<Form> names = readable({{Name}, {Name, Name}}); !names.empty())
        return names;
    // Form(3, Number) is three Number slots in a row.
    return readable({{Boolean}, Form(1, Number), Form(2, Number), Form(3, Number), Form(4, Number), Form(5, Number)});
}

// Types are full headers such as "renderer Billboard", so their beginning tells the family. Other
// types get the empty table and contribute just their own rows.
const PropertyTable& commonTableOf(const std::string& type)
{
    return type.starts_with(Keyword::Renderer)   ? CommonProperties::renderer()
           : type.starts_with(Keyword::Emitter)  ? CommonProperties::emitter()
           : type.starts_with(Keyword::Affector) ? CommonProperties::affector()
           : type.starts_with(Keyword::Observer) ? CommonProperties::observer()
                                                 : CommonProperties::empty();
}

} // namespace

Grammar::Grammar()
{
    Testing::Engine engine;
    // The name that is tried on every row has to exist, whatever it is taken for.
    Testing::makeSquareMesh("A", 1);
    engine.compile("alias A\n{\nbehaviour Slave\n{\n}\n}\n");

    for (const auto& [type, factory] : Testing::registeredTypes(engine))
    {
        mTypes.push_back(type);
        // Both calls use the same key, so the type's own rows follow the common ones in one list.
        learn(engine, type, {"alias B", type}, commonTableOf(type));
        learn(engine, type, {"alias B", type}, *factory->getPropertyTable());
    }

    learn(engine, "system", {"system A"}, CommonProperties::system());
    learn(engine, "technique", {"system A", "technique"}, CommonProperties::technique());
    learn(engine, "camera_dependency", {"system A", "technique", "camera_dependency"},
          CommonProperties::cameraDependency());
    learn(engine, "texture_coords_set", {"alias B", "renderer Billboard", "texture_coords_set"},
          CommonProperties::textureCoordsSet());

    const auto learnAttribute = [&](const std::string& kind, const PropertyTable& table) {
        // The velocity of a point emitter serves as host for the trials. The rows are stored under
        // the kind alone, so rowsOf() finds them for other attributes too.
        learn(engine, kind, {"alias B", "emitter Point", "velocity " + kind}, table);
    };
    learnAttribute("dyn_random", CommonProperties::randomAttribute());
    learnAttribute("dyn_curved_linear", CommonProperties::curvedAttribute());
    learnAttribute("dyn_curved_spline", CommonProperties::curvedAttribute());
    learnAttribute("dyn_oscillate", CommonProperties::oscillatingAttribute());
}

void Grammar::learn(Testing::Engine& engine, const std::string& key, const std::vector<std::string>& headers,
                    const PropertyTable& table)
{
    // Stores the address of the row, not a copy, so the tables must outlive the grammar.
    for (const Property& property : table.getRows())
        mRows[key].push_back({&property, formsOf(engine, headers, property)});
}

const std::vector<Row>& Grammar::rowsOf(const std::vector<std::string>& header) const
{
    const std::string first = header.empty() ? "" : header[0];
    const std::string second = header.size() < 2 ? "" : header[1];
    // Goes from the most specific key to the least. "renderer Billboard" matches as a whole,
    // "system Fire" by its first word, and "velocity dyn_random" by its second.
    for (const std::string& key : {first + " " + second, first, second})
    {
        if (const auto found = mRows.find(key); found != mRows.end())
            return found->second;
    }
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<Row> none;
    return none;
}

void Grammar::writeDictionary(std::ostream& stream) const
{
    // The set drops duplicates and gives the entries a fixed order.
    std::set<std::string> entries(SCRIPT_KEYWORDS.begin(), SCRIPT_KEYWORDS.end());
    entries.erase("");
    entries.insert(mTypes.begin(), mTypes.end());
    // Entries are written without further escaping, so these carry their own: \x0a{\x0a stands for
    // a brace between two newlines, and the quotes have backslashes so that they do not end the
    // entry.
    entries.insert({"abstract ", " : ", "\\x0a{\\x0a", "\\x0a}\\x0a", "\\\"\\\"", "//", "/*", "*/"});
    for (const std::string& entry : entries)
        stream << '"' << entry << "\"\n";
}

} // namespace Sparkfield::Fuzzing
