#pragma once

#include "SparkfieldExport.h"
#include "SparkfieldScriptSerializer.h"
#include "SparkfieldWholeNumber.h"

#include <OgrePrerequisites.h>

#include <concepts>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>

namespace Ogre
{
class PropertyAbstractNode;
class ScriptCompiler;
} // namespace Ogre

namespace Sparkfield
{

class DynamicAttribute;
class PropertyTable;

/// The whole numbers that a line may give, both ends included, where they are fewer than its field holds.
struct WholeNumberBounds
{
    long long least = std::numeric_limits<long long>::min();
    long long most = std::numeric_limits<long long>::max();

    template <std::integral Integer>
    bool contain(Integer value) const
    {
        return std::cmp_greater_equal(value, least) && std::cmp_less_equal(value, most);
    }
};

/// One property line of a script, as a row of a PropertyTable reads it.
class SPARKFIELD_EXPORT PropertyReader
{
public:
    /// `token` is the keyword that error messages name. A whole number outside `bounds` is read as one that is no whole
    /// number at all.
    PropertyReader(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* node, std::string_view token,
                   WholeNumberBounds bounds = {})
        : mCompiler(compiler), mNode(node), mToken(token), mBounds(bounds)
    {
    }

    /// Reads the whole line as one value of the argument's type. If it is not one: an error, and false.
    bool read(float& value) const;
    bool read(bool& value) const;
    /// A count, or another whole number, as parseWholeNumber reads it.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) bool read(Integer& value) const
    {
        return expectAny() && expectAtMost(1) && expectAt(0, value);
    }
    bool read(Ogre::String& value) const;
    bool read(Ogre::Vector2& value) const;
    bool read(Ogre::Vector3& value) const;
    bool read(Ogre::Vector4& value) const;
    bool read(Ogre::Quaternion& value) const;
    /// Three or four numbers; alpha is 1 without a fourth.
    bool read(Ogre::ColourValue& value) const;
    /// The script gives degrees.
    bool read(Ogre::Radian& value) const;
    bool read(double& value) const { return readAs<float>(value); }

    /// The number of values after the keyword.
    std::size_t size() const;
    /// The four count checks give an error and false when they fail.
    bool expectAny() const;
    bool expectAtMost(unsigned short most) const;
    bool expectBetween(unsigned short fewest, unsigned short most) const;
    bool expectExactly(unsigned short count) const;
    /// An error and false unless the first value is a number.
    bool expectNumberFirst() const;

    /// Reads the value at `index`. If it is missing or of another kind: false, no error, and `value` is untouched.
    bool get(std::size_t index, float& value) const;
    bool get(std::size_t index, bool& value) const;
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) bool get(std::size_t index, Integer& value) const
    {
        const Ogre::String* text = atomAt(index);
        Integer number{};
        if (!text || !parseWholeNumber(*text, number) || !mBounds.contain(number))
            return false;
        value = number;
        return true;
    }
    bool get(std::size_t index, Ogre::String& value) const;
    /// Three numbers, from `index` on.
    bool get(std::size_t index, Ogre::Vector3& value) const;
    /// Like get, but a value that is there and not of the kind is an error, which names it. A missing one is not.
    /// `kind` is what the message calls the whole, such as "Vector3" for one of three numbers.
    template <class Value>
    bool expectAt(std::size_t index, Value& value, std::string_view kind = kindOf<Value>()) const
    {
        return get(index, value) || (index < size() && refuse(index, kind));
    }

    /// An error naming the value at `index` as not a valid `kind`, and false.
    bool refuse(std::size_t index, std::string_view kind) const;
    /// Adds an error with one of Ogre::ScriptCompiler's codes at this line.
    void report(Ogre::uint32 code, const Ogre::String& message) const;

    /// The keyword that error messages name.
    std::string_view getToken() const { return mToken; }

private:
    /// The kind that an error names, as in "x is not a valid Real".
    template <class Value>
    static constexpr std::string_view kindOf()
    {
        if constexpr (std::same_as<Value, bool>)
            return "bool";
        else if constexpr (std::same_as<Value, float>)
            return "Real";
        else if constexpr (std::unsigned_integral<Value>)
            return "uint";
        else
        {
            static_assert(std::signed_integral<Value>, "expectAt names switches, numbers and whole numbers");
            return "int";
        }
    }

    /// The text of the value at `index`; null if it is missing or no single word.
    const Ogre::String* atomAt(std::size_t index) const;

    template <class Read, class Value>
    bool readAs(Value& value) const
    {
        Read wide{};
        if (!read(wide))
            return false;
        value = static_cast<Value>(wide);
        return true;
    }

    Ogre::ScriptCompiler* mCompiler;
    Ogre::PropertyAbstractNode* mNode;
    std::string_view mToken;
    WholeNumberBounds mBounds;
};

/// Text that goes into a column as it is, where a plain string would be taken for a name and quoted.
struct Verbatim
{
    Ogre::String text;
};

/// Writes the lines of one row of a PropertyTable.
class SPARKFIELD_EXPORT PropertyWriter
{
public:
    PropertyWriter(ParticleScriptSerializer& serializer, std::string_view keyword, short indentation)
        : mSerializer(serializer), mKeyword(keyword), mIndentation(indentation)
    {
    }

    /// One line: the keyword, then up to four values, each at its own tab stop.
    template <class... Values>
    void write(const Values&... values) const
    {
        mSerializer.writeLine(mKeyword, toText(values)..., mIndentation, tabFor(values)...);
    }
    /// A fixed attribute as a line and any other as a sub-section.
    void writeAttribute(const DynamicAttribute& attribute) const;
    /// A sub-section: the keyword and the qualifier, then the element's properties in braces.
    void writeSection(std::string_view qualifier, const PropertyTable& table, const IElement& element) const;

    ParticleScriptSerializer& getSerializer() const { return mSerializer; }
    short getIndentation() const { return mIndentation; }

private:
    static const Ogre::String& toText(const Verbatim& value) { return value.text; }
    template <class Value>
    static Ogre::String toText(const Value& value)
    {
        return ParticleScriptSerializer::toString(value);
    }
    template <class Value>
    static short tabFor(const Value&)
    {
        return ParticleScriptSerializer::TAB_STOP;
    }

    ParticleScriptSerializer& mSerializer;
    std::string_view mKeyword;
    short mIndentation;
};

} // namespace Sparkfield
