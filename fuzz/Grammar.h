#pragma once

#include "support/Engine.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Sparkfield
{
class Property;
class PropertyTable;
} // namespace Sparkfield

namespace Sparkfield::Fuzzing
{

/// One kind of value on a property line.
enum class Slot
{
    Number,
    Boolean,
    Name,
    /// One of the row's own words.
    Word
};

struct Row
{
    const Property* property;
    /// The sequences of values that the row reads without an error.
    std::vector<std::vector<Slot>> forms;
};

/// What may stand in each section, as learnt from the registered types and their property tables.
class Grammar
{
public:
    Grammar();

    /// Every header with a type, such as "affector Jet".
    const std::vector<std::string>& types() const { return mTypes; }
    /// The rows of the section with these header words; none if it is unknown.
    const std::vector<Row>& rowsOf(const std::vector<std::string>& header) const;

    /// Every keyword and type name, in libFuzzer's format.
    void writeDictionary(std::ostream& stream) const;

private:
    void learn(Testing::Engine& engine, const std::string& key, const std::vector<std::string>& headers,
               const PropertyTable& table);

    std::vector<std::string> mTypes;
    std::map<std::string, std::vector<Row>> mRows;
};

} // namespace Sparkfield::Fuzzing
