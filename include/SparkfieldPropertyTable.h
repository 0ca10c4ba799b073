#pragma once

#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldExport.h"
#include "SparkfieldIElement.h"
#include "SparkfieldKeywords.h"
#include "SparkfieldPropertyLine.h"

#include <OgrePrerequisites.h>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ogre
{
class AbstractNode;
}

namespace Sparkfield
{

/// The script words of an enumeration. A value may have several; the first is the one written.
template <class Enum>
class Words
{
public:
    struct Entry
    {
        std::string_view word;
        Enum value;
    };

    Words(std::initializer_list<Entry> entries) : mEntries(entries) {}

    /// False, and `value` untouched, for an unknown word.
    bool find(std::string_view word, Enum& value) const
    {
        for (const Entry& entry : mEntries)
        {
            if (entry.word == word)
            {
                value = entry.value;
                return true;
            }
        }
        return false;
    }

    /// A value that has no word gets the first word of the list.
    std::string_view wordFor(Enum value) const
    {
        for (const Entry& entry : mEntries)
            if (entry.value == value)
                return entry.word;
        return mEntries.front().word;
    }

    std::vector<std::string_view> all() const
    {
        std::vector<std::string_view> words;
        for (const Entry& entry : mEntries)
            words.push_back(entry.word);
        return words;
    }

private:
    std::vector<Entry> mEntries;
};

namespace Detail
{

/// Turns into whichever class of the element a row's function asks for. That need not derive from the element's kind:
/// an extern is also an affector, and can use an affector's rows.
template <class Element>
struct AsOwner
{
    template <class T>
    using Qualified = std::conditional_t<std::is_const_v<Element>, const T, T>;

    template <class T>
    operator T&() const
    {
        return const_cast<T&>(dynamic_cast<Qualified<T>&>(element));
    }

    Element& element;
};

template <class Member, class T, class Element, class... Arguments>
decltype(auto) call(Member T::*member, Element& element, Arguments&&... arguments)
{
    auto& owner = dynamic_cast<typename AsOwner<Element>::template Qualified<T>&>(element);
    return std::invoke(member, owner, std::forward<Arguments>(arguments)...);
}

template <class Function, class Element, class... Arguments>
decltype(auto) call(const Function& function, Element& element, Arguments&&... arguments)
{
    return function(AsOwner<Element>{element}, std::forward<Arguments>(arguments)...);
}

template <class Getter>
using ValueOf = std::remove_cvref_t<decltype(call(std::declval<Getter>(), std::declval<const IElement&>()))>;

/// Whether a row's last argument is a question to the element rather than a default value.
template <class When>
concept Condition = std::is_member_pointer_v<When> || std::is_function_v<std::remove_pointer_t<When>> || requires
{
    &When::operator();
};

template <class When, class Value>
bool isWritten(const When& when, const IElement& element, const Value& value)
{
    if constexpr (Condition<When>)
        return call(when, element);
    else
        return !(value == static_cast<Value>(when));
}

} // namespace Detail

/// One row of a PropertyTable: how one property is read from a script and written back.
///
/// The functions that make a row share their arguments:
/// - `keywords`: every form that is read; the first is the one written. They must outlive the row, as literals do.
/// - `get`, `set`: members of the class, or functions that take the object as their first argument.
/// - `when`: the default value, which is not written; or a member or function that says whether to write; or ALWAYS.
class SPARKFIELD_EXPORT Property
{
public:
    using Keywords = std::initializer_list<std::string_view>;
    using Node = Ogre::SharedPtr<Ogre::AbstractNode>;

    static constexpr auto ALWAYS = [](const IElement&) { return true; };

    /// One value of the getter's type, which is any that PropertyReader::read takes.
    template <class Get, class Set, class When>
    static Property value(Keywords keywords, Get get, Set set, When when)
    {
        return {keywords, reading<Detail::ValueOf<Get>>(set), writing(get, when)};
    }

    /// One word of an enumeration. Any other is an error that names it: "wide is not a valid billboard_type".
    template <class Get, class Set, class When>
    static Property choice(Keywords keywords, Get get, Set set, const Words<Detail::ValueOf<Get>>& words, When when)
    {
        const auto read = [set, words](IElement& element, const PropertyReader& in)
        {
            Ogre::String word;
            Detail::ValueOf<Get> value{};
            if (!in.read(word))
                return false;
            return words.find(word, value) ? apply(set, element, value) : in.refuse(0, in.getToken());
        };
        const auto write = [get, words, when](const IElement& element, const PropertyWriter& out)
        {
            const auto value = Detail::call(get, element);
            if (Detail::isWritten(when, element, value))
                out.write(words.wordFor(value));
        };
        return Property(keywords, read, write).withWords(words.all());
    }

    /// A dynamic attribute: a number, or a sub-section. `set` takes ownership. Only a fixed one can equal the default.
    /// A null one is written as `whenNull`, the value that it counts as.
    template <class Get, class Set, class When>
    static Property attribute(Keywords keywords, Get get, Set set, When when, float whenNull = 0)
    {
        const auto write =
            [get, when, standIn = DynamicAttributeFixed(whenNull)](const IElement& element, const PropertyWriter& out)
        {
            const DynamicAttribute* held = Detail::call(get, element);
            const DynamicAttribute& attribute = held ? *held : standIn;
            if constexpr (Detail::Condition<When>)
            {
                if (Detail::call(when, element))
                    out.writeAttribute(attribute);
            }
            else if (!isFixedAt(attribute, when))
                out.writeAttribute(attribute);
        };
        return makeAttribute(
            keywords, [set](IElement& element, DynamicAttribute* owned) { Detail::call(set, element, owned); }, write);
    }

    /// A line for each item of the container that `getAll` returns; reading a line calls `add`.
    template <class GetAll, class Add>
    static Property repeated(Keywords keywords, GetAll getAll, Add add)
    {
        const auto write = [getAll](const IElement& element, const PropertyWriter& out)
        {
            for (const auto& item : Detail::call(getAll, element))
                out.write(item);
        };
        return {keywords, reading<typename Detail::ValueOf<GetAll>::value_type>(add), write};
    }

    /// An irregular line: `bool read(T&, const PropertyReader&)` says whether it applied the line, and
    /// `void write(const T&, const PropertyWriter&)` writes any number of them.
    template <class Read, class Write>
    static Property custom(Keywords keywords, Read read, Write write)
    {
        return {keywords, erased(read), erased(write)};
    }

    /// A line that is read but never written.
    template <class Read>
    static Property custom(Keywords keywords, Read read)
    {
        return {keywords, erased(read), nullptr};
    }

    /// An irregular sub-section, read by `void read(T&, Ogre::ScriptCompiler*, const Ogre::AbstractNodePtr&)`.
    template <class Read, class Write>
    static Property section(Keywords keywords, Read read, Write write)
    {
        Property row(keywords, nullptr, erased(write));
        row.mReadSection = erased(read);
        return row;
    }

    /// The same row, with errors naming this keyword. With an empty one they name the form that the script used.
    Property reportedAs(std::string_view keyword) const;
    /// The same row, written under another of its keywords.
    Property writtenAs(std::string_view keyword) const;
    /// The same row, listing these as the words that it takes as values.
    Property withWords(std::vector<std::string_view> words) const;
    /// The same row, refusing a whole number outside these bounds as one beyond its field's range. Setters from code
    /// are not bound by it.
    Property within(long long least, long long most) const;

    const std::vector<std::string_view>& getKeywords() const { return mKeywords; }
    const std::vector<std::string_view>& getWords() const { return mWords; }
    bool hasKeyword(std::string_view keyword) const;
    bool readsLines() const { return mReadLine != nullptr; }
    bool readsSections() const { return mReadSection != nullptr; }

private:
    friend class PropertyTable;

    using ReadLine = std::function<bool(IElement&, const PropertyReader&)>;
    using ReadSection = std::function<void(IElement&, Ogre::ScriptCompiler*, const Node&)>;
    using WriteLines = std::function<void(const IElement&, const PropertyWriter&)>;
    using SetAttribute = std::function<void(IElement&, DynamicAttribute*)>;

    Property(Keywords keywords, ReadLine read, WriteLines write);

    static Property makeAttribute(Keywords keywords, const SetAttribute& set, WriteLines write);
    static bool isFixedAt(const DynamicAttribute& attribute, float value);

    template <class Function>
    static auto erased(Function function)
    {
        return [function](auto& element, const auto&... arguments)
        { return Detail::call(function, element, arguments...); };
    }

    template <class Set, class Value>
    static bool apply(const Set& set, IElement& element, const Value& value)
    {
        Detail::call(set, element, value);
        return true;
    }

    template <class Value, class Set>
    static ReadLine reading(Set set)
    {
        return [set](IElement& element, const PropertyReader& in)
        {
            Value value{};
            return in.read(value) && apply(set, element, value);
        };
    }

    template <class Get, class When>
    static WriteLines writing(Get get, When when)
    {
        return [get, when](const IElement& element, const PropertyWriter& out)
        {
            const auto& value = Detail::call(get, element);
            if (Detail::isWritten(when, element, value))
                out.write(value);
        };
    }

    std::vector<std::string_view> mKeywords;
    std::vector<std::string_view> mWords;
    std::string_view mReportedAs;
    WholeNumberBounds mBounds;
    ReadLine mReadLine;
    ReadSection mReadSection;
    WriteLines mWrite;
};

/// The script properties of a class, in the order in which they are written. One table drives both the translator and
/// the writer, so the two cannot drift apart.
class SPARKFIELD_EXPORT PropertyTable
{
public:
    enum class Outcome
    {
        Unknown,
        Refused,
        Applied
    };

    PropertyTable(std::initializer_list<Property> rows = {});
    /// The rows of a base class, then the class's own.
    PropertyTable(const PropertyTable& inherited, const PropertyTable& own);

    const std::vector<Property>& getRows() const { return mRows; }
    /// The row with that keyword, to be used in another table. Raises an exception if there is none.
    const Property& row(std::string_view keyword) const;
    /// Null if no row has that keyword.
    const Property* findRow(std::string_view keyword) const;

    /// Refused means that the row has reported the line's error.
    Outcome readProperty(Ogre::ScriptCompiler* compiler, const Property::Node& node, IElement& element) const;
    /// False if no row reads such a sub-section.
    bool readSection(Ogre::ScriptCompiler* compiler, const Property::Node& node, IElement& element) const;
    void write(ParticleScriptSerializer& serializer, const IElement& element, short indentation) const;

    /// Tells OGRE's compiler which keywords may open a sub-section; it reports those that it does not know.
    void registerSectionKeywords() const;

private:
    std::vector<Property> mRows;
};

} // namespace Sparkfield
