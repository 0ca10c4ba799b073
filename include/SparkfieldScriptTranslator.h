#pragma once

#include "SparkfieldExport.h"

#include <OgreScriptCompiler.h>
#include <OgreScriptTranslator.h>

#include <cstddef>
#include <string_view>

namespace Sparkfield
{

class IElement;
class PropertyTable;
class ScriptReader;

/// The base of every translator, with the value readers, checks and error reports that they share.
///
/// The translator of a section overrides `translate`. That of a component type overrides the two hooks, through which
/// it is offered what the section's translator does not know, and finds its component in the parent node's context.
class SPARKFIELD_EXPORT ScriptTranslator : public Ogre::ScriptTranslator
{
public:
    using ValueIterator = Ogre::AbstractNodeList::const_iterator;

    /// What passValidateProperty demands of a property's values.
    enum class ValidationType
    {
        Real,
        Boolean,
        UnsignedInteger,
        Integer,
        /// One value of any kind.
        String,
        Vector2,
        Vector3,
        Vector4,
        /// Three or four numbers.
        Colour,
        Quaternion
    };

    ~ScriptTranslator() override = default;

    void translate(Ogre::ScriptCompiler*, const Ogre::AbstractNodePtr&) override {}
    /// True if the keyword is the type's own, whether its value was applied or refused with an error of the
    /// translator's own; false for any other keyword, which the caller then reports as not recognized.
    virtual bool translateChildProperty(Ogre::ScriptCompiler*, const Ogre::AbstractNodePtr&) { return false; }
    /// True if the sub-section was applied; otherwise the caller treats it as any other nested section.
    virtual bool translateChildObject(Ogre::ScriptCompiler*, const Ogre::AbstractNodePtr&) { return false; }

    using Ogre::ScriptTranslator::getBoolean;
    using Ogre::ScriptTranslator::getString;

    /// Unlike OGRE's readers, which take any numeric prefix and wrap what does not fit, these read as
    /// parseWholeNumber does.
    static bool getInt(const Ogre::AbstractNodePtr& node, int* result);
    static bool getUInt(const Ogre::AbstractNodePtr& node, Ogre::uint32* result);

    /// Unlike OGRE's reader, this refuses NaN and reads an infinite value as the largest float with its sign.
    /// So do all the readers below.
    static bool getFloat(const Ogre::AbstractNodePtr& node, float* result);
    static bool getReal(const Ogre::AbstractNodePtr& node, float* result) { return getFloat(node, result); }
    static bool getVector2(ValueIterator i, ValueIterator end, Ogre::Vector2* result, int maxEntries = 2);
    static bool getVector3(ValueIterator i, ValueIterator end, Ogre::Vector3* result, int maxEntries = 3);
    static bool getVector4(ValueIterator i, ValueIterator end, Ogre::Vector4* result, int maxEntries = 4);
    /// In the order w x y z.
    static bool getQuaternion(ValueIterator i, ValueIterator end, Ogre::Quaternion* result, int maxEntries = 4);
    /// Leaves the alpha as it is when there are only three numbers.
    static bool getColour(ValueIterator i, ValueIterator end, Ogre::ColourValue* result, int maxEntries = 4);

    /// Every check reports one error and returns false when it fails. `token` is the keyword to name in the message; a
    /// value that is of the wrong kind is named as written.
    static bool passValidateProperty(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop,
                                     std::string_view token, ValidationType type);
    static bool passValidatePropertyNoValues(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop,
                                             std::string_view token);
    /// Fewer values than `most` pass.
    static bool passValidatePropertyNumberOfValues(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop,
                                                   std::string_view token, unsigned short most);
    /// With `fewest` equal to `most`, the message names the one count, as the check above does.
    static bool passValidatePropertyNumberOfValuesRange(Ogre::ScriptCompiler* compiler,
                                                        Ogre::PropertyAbstractNode* prop, std::string_view token,
                                                        unsigned short fewest, unsigned short most);
    static bool passValidatePropertyValidReal(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidInt(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidUint(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidBool(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidVector2(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidVector3(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidVector4(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    static bool passValidatePropertyValidQuaternion(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);
    /// Three or four numbers.
    static bool passValidatePropertyValidColour(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);

    /// Reports that the value at `index` is not a valid `kind`, naming it as written. Always false.
    static bool errorInvalidValue(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop, std::size_t index,
                                  std::string_view kind);
    static void errorUnexpectedToken(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node);
    static void errorUnexpectedProperty(Ogre::ScriptCompiler* compiler, Ogre::PropertyAbstractNode* prop);

protected:
    /// Reads the section's children into `element`, in script order. What the table does not know is offered to
    /// `fallback`, if there is one; what is left is reported, or translated if it is a nested section.
    static void translateBody(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node,
                              const PropertyTable& table, IElement& element, ScriptReader* fallback = nullptr);
    /// Translates a nested section that belongs where it stands, and reports any other.
    static void translateNestedSection(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node);
    static void errorUnexpectedSection(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node);
};

} // namespace Sparkfield
