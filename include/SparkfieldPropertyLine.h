#pragma once

#include "SparkfieldExport.h"
#include "SparkfieldScriptSerializer.h"

#include <OgrePrerequisites.h>

#include <concepts>
#include <cstddef>
#include <string_view>

namespace Ogre
{
class PropertyAbstractNode;
class ScriptCompiler;
} // namespace Ogre

namespace Sparkfield
{

class DynamicAttribute;
class PropertyTable;

/// One property line of a script, as a row of a PropertyTable reads it.
class SPARKFIELD_EXPORT PropertyReader
{
public:
    /// `token` is the keyword that error messages name.
    PropertyReader(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* node, std::string_view token)
        : mCompiler(compiler), mNode(node), mToken(token)
    {
    }

    /// Reads the whole line as one value of the argument's type. If it is not one: an error, and false.
    bool read(float& value) const;
    bool read(bool& value) const;
    bool read(Ogre::uint32& value) const;
    bool read(int& value) const;
    bool read(Ogre::String& value) const;
    bool read(Ogre::Vector2& value) const;
    bool read(Ogre::Vector3& value) const;
    bool read(Ogre::Vector4& value) const;
    bool read(Ogre::Quaternion& value) const;
    /// Only a wrong count is an error here; a value that is no number just gives false.
    bool read(Ogre::ColourValue& value) const;
    /// The script gives degrees.
    bool read(Ogre::Radian& value) const;
    bool read(double& value) const { return readAs<float>(value); }
    /// A narrower number keeps the low bits.
    template <std::unsigned_integral Unsigned>
    bool read(Unsigned& value) const
    {
        return readAs<Ogre::uint32>(value);
    }
    /// An unsigned number that memory is sized by: one that is negative or needs more than 32 bits is an error.
    bool readSize(Ogre::uint32& value) const;

    /// The number of values after the keyword.
    std::size_t size() const;
    /// The three count checks give an error and false when they fail.
    bool expectAny() const;
    bool expectAtMost(unsigned short most) const;
    bool expectBetween(unsigned short fewest, unsigned short most) const;
    /// An error and false unless the first value is a number.
    bool expectNumberFirst() const;

    /// Reads the value at `index`. If it is missing or of another kind: false, no error, and `value` is untouched.
    bool get(std::size_t index, float& value) const;
    bool get(std::size_t index, bool& value) const;
    bool get(std::size_t index, Ogre::uint32& value) const;
    bool get(std::size_t index, Ogre::String& value) const;
    /// Three numbers, from `index` on.
    bool get(std::size_t index, Ogre::Vector3& value) const;

    /// Adds an error with one of Ogre::ScriptCompiler's codes at this line.
    void report(Ogre::uint32 code, const Ogre::String& message) const;

private:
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
