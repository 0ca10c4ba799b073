#pragma once

#include "SparkfieldContext.h"
#include "SparkfieldExport.h"
#include "SparkfieldSectionWriters.h"

#include <OgrePrerequisites.h>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Sparkfield
{

class ParticleSystem;

/// Turns a particle system back into script text, and fixes how lines and values look in it.
class SPARKFIELD_EXPORT ParticleScriptSerializer
{
public:
    /// The tab value that pads to the column's tab stop (0, 48, 52, 56, 60), with at least one blank.
    /// Any other tab value is the number of blanks in front of the column.
    static constexpr short TAB_STOP = -1;
    /// How much deeper a section's lines stand than its header.
    static constexpr short INDENT = 4;

    virtual ~ParticleScriptSerializer() = default;

    /// Writes to the path followed by the file name. An existing file is replaced only once the text is complete.
    void writeScript(const ParticleSystem* system, const Ogre::String& fileName);
    /// The text stays valid until the next call.
    const Ogre::String& writeScript(const ParticleSystem* system);

    void writeLine(std::string_view s0, short tab0);
    void writeLine(std::string_view s0, std::string_view s1, short tab0, short tab1);
    void writeLine(std::string_view s0, std::string_view s1, std::string_view s2, short tab0, short tab1, short tab2);
    void writeLine(std::string_view s0, std::string_view s1, std::string_view s2, std::string_view s3, short tab0,
                   short tab1, short tab2, short tab3);
    void writeLine(std::string_view s0, std::string_view s1, std::string_view s2, std::string_view s3,
                   std::string_view s4, short tab0, short tab1, short tab2, short tab3, short tab4);

    /// Put in front of file names as it is, so it has to end in its own separator.
    void setPath(const Ogre::String& path) { mPath = path; }
    /// Has no effect: the tab stops are fixed.
    void setDefaultTabs(short, short, short, short, short) {}

    /// Where the DynamicAttributeWriter puts the next attribute.
    void setIndentation(short indentation) { mIndentation = indentation; }
    short getIndentation() const { return mIndentation; }
    /// The keyword under which the DynamicAttributeWriter puts the next attribute.
    void setKeyword(std::string_view keyword) { mKeyword = keyword; }
    const Ogre::String& getKeyword() const { return mKeyword; }

    /// Six significant digits, whatever the global locale; an infinite value is written as the largest float.
    static Ogre::String toString(double value);
    template <std::integral Integer>
    static Ogre::String toString(Integer value)
    {
        if constexpr (std::same_as<Integer, bool>)
            return value ? "true" : "false";
        else
            return std::to_string(value);
    }
    /// In degrees.
    static Ogre::String toString(const Ogre::Radian& value);
    static Ogre::String toString(const Ogre::Vector2& value);
    static Ogre::String toString(const Ogre::Vector3& value);
    static Ogre::String toString(const Ogre::Vector4& value);
    static Ogre::String toString(const Ogre::Quaternion& value);
    static Ogre::String toString(const Ogre::ColourValue& value);
    /// Every value, or its square root, followed by a blank.
    static Ogre::String toString(const std::vector<float>& values, bool applySqrt);
    /// A name as one word of a script: in quotes if it is empty or would otherwise be read as something else.
    static Ogre::String toString(std::string_view name);
    /// A name that may be left out, as in a header: like toString, but an empty name stays empty.
    static Ogre::String toOptionalName(std::string_view name) { return name.empty() ? "" : toString(name); }

    Context context;

protected:
    static void _appendTabbedString(std::size_t columnIndex, Ogre::String& line, std::string_view text, short tab);
    void _stream(const Ogre::String& line) { mText += line; }

private:
    struct Column
    {
        std::string_view text;
        short tab;
    };

    void writeColumns(std::initializer_list<Column> columns);
    Ogre::String compose(const ParticleSystem* system);

    ParticleSystemWriter mSystemWriter;
    Ogre::String mPath;
    /// The lines of the script that is being written.
    Ogre::String mText;
    Ogre::String mResult;
    Ogre::String mKeyword;
    short mIndentation = 0;
};

} // namespace Sparkfield
