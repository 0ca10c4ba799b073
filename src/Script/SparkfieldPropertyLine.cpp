/*
 * Turns the values of one script line into typed values and writes attributes and nested sections
 * back. The read overloads treat the line as a whole: they have ScriptTranslator validate it for
 * the expected kind and fetch the value only if that succeeds. The get overloads pick single
 * values by index without validating the line, for properties that mix kinds or take lists; their
 * callers use the expect functions to check the number of values.
 */
#include "SparkfieldPropertyLine.h"

#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldScriptTranslator.h"

#include <OgreColourValue.h>
#include <OgreMath.h>

#include <iterator>

namespace Sparkfield
{

namespace
{

using Kind = ScriptTranslator::ValidationType;

// Fetches one value by position with the given conversion function. A missing index or a failed
// conversion returns false and leaves the caller's value as it was, so a default set beforehand
// survives.
template <class Value>
bool getAt(const Ogre::AbstractNodeList& values, std::size_t index, Value& value,
           bool (*read)(const Ogre::AbstractNodePtr&, Value*))
{
    Value result{};
    // The bounds test has to come first, as std::next must not run past the end of the list.
    if (index >= values.size() || !read(*std::next(values.begin(), std::ptrdiff_t(index)), &result))
        return false;
    value = std::move(result);
    return true;
}

} // namespace

bool PropertyReader::read(float& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Real) && get(0, value);
}

bool PropertyReader::read(bool& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Boolean) && get(0, value);
}

bool PropertyReader::read(Ogre::String& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::String) && get(0, value);
}

bool PropertyReader::read(Ogre::Vector2& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Vector2) &&
           ScriptTranslator::getVector2(mNode->values.begin(), mNode->values.end(), &value);
}

// Goes through get, which gathers the three numbers in a local; the other vector overloads pass
// the caller's value straight to ScriptTranslator.
bool PropertyReader::read(Ogre::Vector3& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Vector3) && get(0, value);
}

bool PropertyReader::read(Ogre::Vector4& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Vector4) &&
           ScriptTranslator::getVector4(mNode->values.begin(), mNode->values.end(), &value);
}

bool PropertyReader::read(Ogre::Quaternion& value) const
{
    return ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Quaternion) &&
           ScriptTranslator::getQuaternion(mNode->values.begin(), mNode->values.end(), &value);
}

bool PropertyReader::read(Ogre::ColourValue& value) const
{
    // Starts from white, so a component that getColour doesn't fill stays at 1, which for alpha
    // means opaque.
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    if (!ScriptTranslator::passValidateProperty(mCompiler, mNode, mToken, Kind::Colour) ||
        !ScriptTranslator::getColour(mNode->values.begin(), mNode->values.end(), &colour))
        return false;
    value = colour;
    return true;
}

// Scripts give angles in degrees, and the assignment from Degree converts: 180 becomes about
// 3.1416 radians.
bool PropertyReader::read(Ogre::Radian& value) const
{
    float degrees = 0;
    if (!read(degrees))
        return false;
    value = Ogre::Degree(degrees);
    return true;
}

std::size_t PropertyReader::size() const
{
    return mNode->values.size();
}

bool PropertyReader::expectAny() const
{
    return ScriptTranslator::passValidatePropertyNoValues(mCompiler, mNode, mToken);
}

bool PropertyReader::expectAtMost(unsigned short most) const
{
    return ScriptTranslator::passValidatePropertyNumberOfValues(mCompiler, mNode, mToken, most);
}

bool PropertyReader::expectBetween(unsigned short fewest, unsigned short most) const
{
    return ScriptTranslator::passValidatePropertyNumberOfValuesRange(mCompiler, mNode, mToken, fewest, most);
}

// A range with equal ends: expectExactly(3) asks for at least 3 and at most 3 values.
bool PropertyReader::expectExactly(unsigned short count) const
{
    return expectBetween(count, count);
}

bool PropertyReader::expectNumberFirst() const
{
    return ScriptTranslator::passValidatePropertyValidReal(mCompiler, mNode);
}

bool PropertyReader::get(std::size_t index, float& value) const
{
    return getAt(mNode->values, index, value, ScriptTranslator::getFloat);
}

bool PropertyReader::get(std::size_t index, bool& value) const
{
    return getAt(mNode->values, index, value, ScriptTranslator::getBoolean);
}

bool PropertyReader::get(std::size_t index, Ogre::String& value) const
{
    return getAt(mNode->values, index, value, ScriptTranslator::getString);
}

// Reads three neighbouring values: index 2 uses the values 2, 3 and 4. If one is missing or no
// number, the vector passed in stays unchanged.
bool PropertyReader::get(std::size_t index, Ogre::Vector3& value) const
{
    Ogre::Vector3 vector = Ogre::Vector3::ZERO;
    if (!get(index, vector.x) || !get(index + 1, vector.y) || !get(index + 2, vector.z))
        return false;
    value = vector;
    return true;
}

// Gives the text of a value without conversion, or null past the end or for a node that isn't an
// atom. The pointer leads into the node, so it must not outlive it.
const Ogre::String* PropertyReader::atomAt(std::size_t index) const
{
    if (index >= mNode->values.size())
        return nullptr;
    const Ogre::AbstractNodePtr& value = *std::next(mNode->values.begin(), std::ptrdiff_t(index));
    return value->type == Ogre::ANT_ATOM ? &static_cast<const Ogre::AtomAbstractNode&>(*value).value : nullptr;
}

bool PropertyReader::refuse(std::size_t index, std::string_view kind) const
{
    return ScriptTranslator::errorInvalidValue(mCompiler, mNode, index, kind);
}

// Ties the message to the file and line of the property. It doesn't stop the reading; the caller
// still decides what to return.
void PropertyReader::report(Ogre::uint32 code, const Ogre::String& message) const
{
    mCompiler->addError(code, mNode->file, int(mNode->line), message);
}

// The attribute writer gets just the serializer and the attribute, so keyword and indentation have
// to be stored in the serializer first.
void PropertyWriter::writeAttribute(const DynamicAttribute& attribute) const
{
    mSerializer.setKeyword(mKeyword);
    mSerializer.setIndentation(mIndentation);
    DynamicAttributeWriter().write(&mSerializer, &attribute);
}

// The braces stand at the indentation of the keyword and the rows one INDENT deeper.
void PropertyWriter::writeSection(std::string_view qualifier, const PropertyTable& table, const IElement& element) const
{
    write(qualifier);
    mSerializer.writeLine("{", mIndentation);
    table.write(mSerializer, element, mIndentation + ParticleScriptSerializer::INDENT);
    mSerializer.writeLine("}", mIndentation);
}

} // namespace Sparkfield
