/*
 * Reads script nodes into typed values, checks properties before they are used, and walks the body
 * of a section. The get functions convert and tell failure by their return value alone, while the
 * passValidate functions run such conversions as a test and add an error to the compiler when it
 * fails. translateBody offers a child to the property table first, then to an optional fallback
 * reader, and after that reports it or, for a section, passes it to translateNestedSection. Errors
 * are collected by the compiler, and the walk goes on with the next child.
 */
#include "SparkfieldScriptTranslator.h"

#include "SparkfieldBuiltinScriptTranslatorManager.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldScriptReader.h"
#include "SparkfieldWholeNumber.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Sparkfield
{

namespace
{

using Compiler = Ogre::ScriptCompiler;
using PropertyNode = Ogre::PropertyAbstractNode;
using ValueIterator = ScriptTranslator::ValueIterator;

/// Always false, the answer of a check that failed.
bool report(Compiler* compiler, const Ogre::AbstractNode& node, Ogre::uint32 code, const Ogre::String& message)
{
    compiler->addError(code, node.file, int(node.line), "SF Compiler: " + message);
    return false;
}

bool reportCount(Compiler* compiler, const PropertyNode& prop, std::string_view token, const Ogre::String& count)
{
    return report(compiler, prop, Compiler::CE_FEWERPARAMETERSEXPECTED,
                  Ogre::String(token) + " must have " + count + " argument(s).");
}

/// Of the first `count` values, the first that is no number; if all are numbers, too few of them are at fault, and the
/// message names the first.
std::size_t firstNonNumber(const PropertyNode& prop, std::size_t count)
{
    // With a count of 3, the values 1 x 2 give index 1. The values 1 2 hold no such entry, so the
    // result is 0 and the message names 1.
    std::size_t index = 0;
    for (auto value = prop.values.begin(); value != prop.values.end() && index < count; ++value, ++index)
        if (float number = 0; !ScriptTranslator::getFloat(*value, &number))
            return index;
    return 0;
}

bool reportInvalidNumbers(Compiler* compiler, PropertyNode& prop, std::size_t count, std::string_view kind)
{
    return ScriptTranslator::errorInvalidValue(compiler, &prop, firstNonNumber(prop, count), kind);
}

Ogre::String notRecognized(const Ogre::String& keyword)
{
    return "token \"" + keyword + "\" is not recognized";
}

// The converted value is dropped; just the success counts. Values after the first are not looked
// at, so their number has to be checked separately.
template <class Value>
bool readsAs(const PropertyNode& prop, bool (*read)(const Ogre::AbstractNodePtr&, Value*))
{
    Value value;
    return !prop.values.empty() && read(prop.values.front(), &value);
}

// Fills the components in order from consecutive values. It succeeds with needed of them, or with
// exactly maxEntries if the caller asks for fewer: a Vector3 with maxEntries 2 takes x and y and
// leaves z alone. Components that the script does not give keep their old values, and on failure
// the ones read before stay changed.
bool getComponents(ValueIterator i, ValueIterator end, std::initializer_list<float*> components, int needed,
                   int maxEntries)
{
    int count = 0;
    for (float* component : components)
    {
        if (i == end || count >= maxEntries)
            break;
        // A value that is present but no number fails the whole read, even for an optional
        // component: with maxEntries 4, the colour 1 0 0 x is refused, not read without alpha.
        if (!ScriptTranslator::getFloat(*i++, component))
            return false;
        ++count;
    }
    return count >= needed || count == maxEntries;
}

} // namespace

bool ScriptTranslator::getInt(const Ogre::AbstractNodePtr& node, int* result)
{
    return node->type == Ogre::ANT_ATOM && parseWholeNumber(node->getValue(), *result);
}

bool ScriptTranslator::getUInt(const Ogre::AbstractNodePtr& node, Ogre::uint32* result)
{
    return node->type == Ogre::ANT_ATOM && parseWholeNumber(node->getValue(), *result);
}

// Stricter than OGRE's function of the same name, which it calls: NaN is refused, and an infinity
// becomes the largest or lowest finite float, so callers get finite numbers. The result is
// untouched on failure, because the number goes into a local first.
bool ScriptTranslator::getFloat(const Ogre::AbstractNodePtr& node, float* result)
{
    float value = 0;
    if (!Ogre::ScriptTranslator::getFloat(node, &value) || std::isnan(value))
        return false;
    *result = std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    return true;
}

bool ScriptTranslator::getVector2(ValueIterator i, ValueIterator end, Ogre::Vector2* result, int maxEntries)
{
    return getComponents(i, end, {&result->x, &result->y}, 2, maxEntries);
}

bool ScriptTranslator::getVector3(ValueIterator i, ValueIterator end, Ogre::Vector3* result, int maxEntries)
{
    return getComponents(i, end, {&result->x, &result->y, &result->z}, 3, maxEntries);
}

bool ScriptTranslator::getVector4(ValueIterator i, ValueIterator end, Ogre::Vector4* result, int maxEntries)
{
    return getComponents(i, end, {&result->x, &result->y, &result->z, &result->w}, 4, maxEntries);
}

bool ScriptTranslator::getQuaternion(ValueIterator i, ValueIterator end, Ogre::Quaternion* result, int maxEntries)
{
    return getComponents(i, end, {&result->w, &result->x, &result->y, &result->z}, 4, maxEntries);
}

bool ScriptTranslator::getColour(ValueIterator i, ValueIterator end, Ogre::ColourValue* result, int maxEntries)
{
    // Three values are enough; without a fourth, alpha keeps what the caller had in it.
    return getComponents(i, end, {&result->r, &result->g, &result->b, &result->a}, 3, maxEntries);
}

// Checks from the general to the particular: at least one value, then how many, then their type.
// The first failure ends the chain, so a property gets one message here at most.
bool ScriptTranslator::passValidateProperty(Compiler* compiler, PropertyNode* prop, std::string_view token,
                                            ValidationType type)
{
    if (!passValidatePropertyNoValues(compiler, prop, token))
        return false;

    // Just the upper limit, since too few components fail in the type check: for a Vector3, the
    // values 1 2 pass atMost(3), then getVector3 fails and the message says that 1 is not a valid
    // Vector3.
    const auto atMost = [&](unsigned short most)
    { return passValidatePropertyNumberOfValues(compiler, prop, token, most); };
    switch (type)
    {
    case ValidationType::Real:
        return atMost(1) && passValidatePropertyValidReal(compiler, prop);
    case ValidationType::Boolean:
        return atMost(1) && passValidatePropertyValidBool(compiler, prop);
    case ValidationType::UnsignedInteger:
        return atMost(1) && passValidatePropertyValidUint(compiler, prop);
    case ValidationType::Integer:
        return atMost(1) && passValidatePropertyValidInt(compiler, prop);
    case ValidationType::String:
        return atMost(1);
    case ValidationType::Vector2:
        return atMost(2) && passValidatePropertyValidVector2(compiler, prop);
    case ValidationType::Vector3:
        return atMost(3) && passValidatePropertyValidVector3(compiler, prop);
    case ValidationType::Vector4:
        return atMost(4) && passValidatePropertyValidVector4(compiler, prop);
    // The count is a range because alpha may be missing, so a colour of two values is reported by
    // its count, unlike a short vector.
    case ValidationType::Colour:
        return passValidatePropertyNumberOfValuesRange(compiler, prop, token, 3, 4) &&
               passValidatePropertyValidColour(compiler, prop);
    case ValidationType::Quaternion:
        return atMost(4) && passValidatePropertyValidQuaternion(compiler, prop);
    }
    // Reached by a type without a case above, for which having a value is enough.
    return true;
}

bool ScriptTranslator::passValidatePropertyNoValues(Compiler* compiler, PropertyNode* prop, std::string_view token)
{
    return !prop->values.empty() ||
           report(compiler, *prop, Compiler::CE_INVALIDPARAMETERS, "No values found for " + Ogre::String(token) + ".");
}

bool ScriptTranslator::passValidatePropertyNumberOfValues(Compiler* compiler, PropertyNode* prop,
                                                          std::string_view token, unsigned short most)
{
    return prop->values.size() <= most || reportCount(compiler, *prop, token, std::to_string(most));
}

bool ScriptTranslator::passValidatePropertyNumberOfValuesRange(Compiler* compiler, PropertyNode* prop,
                                                               std::string_view token, unsigned short fewest,
                                                               unsigned short most)
{
    if (prop->values.size() >= fewest && prop->values.size() <= most)
        return true;
    if (fewest == most)
        return reportCount(compiler, *prop, token, std::to_string(most));
    // No blank follows "between": tools match the message as it is.
    return reportCount(compiler, *prop, token, "between" + std::to_string(fewest) + " and " + std::to_string(most));
}

bool ScriptTranslator::passValidatePropertyValidReal(Compiler* compiler, PropertyNode* prop)
{
    return readsAs(*prop, getReal) || errorInvalidValue(compiler, prop, 0, "Real");
}

bool ScriptTranslator::passValidatePropertyValidInt(Compiler* compiler, PropertyNode* prop)
{
    return readsAs(*prop, getInt) || errorInvalidValue(compiler, prop, 0, "int");
}

bool ScriptTranslator::passValidatePropertyValidUint(Compiler* compiler, PropertyNode* prop)
{
    return readsAs(*prop, getUInt) || errorInvalidValue(compiler, prop, 0, "uint");
}

bool ScriptTranslator::passValidatePropertyValidBool(Compiler* compiler, PropertyNode* prop)
{
    return readsAs(*prop, getBoolean) || errorInvalidValue(compiler, prop, 0, "bool");
}

bool ScriptTranslator::passValidatePropertyValidVector2(Compiler* compiler, PropertyNode* prop)
{
    Ogre::Vector2 value;
    return getVector2(prop->values.begin(), prop->values.end(), &value) ||
           reportInvalidNumbers(compiler, *prop, 2, "Vector2");
}

bool ScriptTranslator::passValidatePropertyValidVector3(Compiler* compiler, PropertyNode* prop)
{
    Ogre::Vector3 value;
    return getVector3(prop->values.begin(), prop->values.end(), &value) ||
           reportInvalidNumbers(compiler, *prop, 3, "Vector3");
}

bool ScriptTranslator::passValidatePropertyValidVector4(Compiler* compiler, PropertyNode* prop)
{
    Ogre::Vector4 value;
    return getVector4(prop->values.begin(), prop->values.end(), &value) ||
           reportInvalidNumbers(compiler, *prop, 4, "Vector4");
}

bool ScriptTranslator::passValidatePropertyValidQuaternion(Compiler* compiler, PropertyNode* prop)
{
    Ogre::Quaternion value;
    return getQuaternion(prop->values.begin(), prop->values.end(), &value) ||
           reportInvalidNumbers(compiler, *prop, 4, "Quaternion");
}

// The scan covers 4 values although 3 suffice: in 1 0 0 x the bad one is alpha, and a scan of 3
// would miss it and name the first value, 1.
bool ScriptTranslator::passValidatePropertyValidColour(Compiler* compiler, PropertyNode* prop)
{
    Ogre::ColourValue value;
    return getColour(prop->values.begin(), prop->values.end(), &value) ||
           reportInvalidNumbers(compiler, *prop, 4, "Colour");
}

// An index past the end is allowed and leaves the value in the message empty. The result is false,
// so that callers can return it straight from a failed check.
bool ScriptTranslator::errorInvalidValue(Compiler* compiler, PropertyNode* prop, std::size_t index,
                                         std::string_view kind)
{
    const Ogre::String value =
        index < prop->values.size() ? (*std::next(prop->values.begin(), std::ptrdiff_t(index)))->getValue() : "";
    return report(compiler, *prop, Compiler::CE_INVALIDPARAMETERS, value + " is not a valid " + Ogre::String(kind));
}

void ScriptTranslator::errorUnexpectedToken(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    report(compiler, *node, Compiler::CE_UNEXPECTEDTOKEN, "token is not recognized");
}

void ScriptTranslator::errorUnexpectedProperty(Compiler* compiler, PropertyNode* prop)
{
    report(compiler, *prop, Compiler::CE_UNEXPECTEDTOKEN, notRecognized(prop->name));
}

void ScriptTranslator::errorUnexpectedSection(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    // In OGRE's own words, without our prefix.
    compiler->addError(Compiler::CE_UNEXPECTEDTOKEN, node->file, int(node->line), notRecognized(node->getValue()));
}

void ScriptTranslator::translateBody(Compiler* compiler, const Ogre::AbstractNodePtr& node, const PropertyTable& table,
                                     IElement& element, ScriptReader* fallback)
{
    // The cast is unchecked, so node must be an object node.
    for (const Ogre::AbstractNodePtr& child : static_cast<Ogre::ObjectAbstractNode&>(*node).children)
    {
        if (child->type == Ogre::ANT_PROPERTY)
        {
            // Any outcome but Unknown counts as handled, so a keyword that the table knows but
            // could not read gets no second message here. The fallback is asked just for unknown
            // keywords, so the table wins where both know one.
            const bool known = table.readProperty(compiler, child, element) != PropertyTable::Outcome::Unknown;
            if (!known && !(fallback && fallback->translateChildProperty(compiler, child)))
                errorUnexpectedProperty(compiler, static_cast<PropertyNode*>(child.get()));
        }
        else if (child->type == Ogre::ANT_OBJECT)
        {
            const bool known = table.readSection(compiler, child, element);
            // The fallback comes before the registered translators, so a component's own reader
            // can claim a section before processNode gets to see it.
            if (!known && !(fallback && fallback->translateChildObject(compiler, child)))
                translateNestedSection(compiler, child);
        }
        else
            errorUnexpectedToken(compiler, child);
    }
}

// Abstract sections that none of our translators accepts are passed over without a message, as
// they are there for other sections to inherit from.
void ScriptTranslator::translateNestedSection(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    // OGRE's own translators trust their parents, so processNode must never get to ask them about a child of ours.
    if (BuiltinScriptTranslatorManager::accepts(*node))
        processNode(compiler, node);
    else if (!static_cast<Ogre::ObjectAbstractNode&>(*node).abstract)
        errorUnexpectedSection(compiler, node);
}

} // namespace Sparkfield
