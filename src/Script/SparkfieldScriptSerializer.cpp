/*
 * Turns a particle system into script text and returns it as a string or saves it to a file. Both
 * entry points go through compose, which lets mSystemWriter walk the system; the writers call back
 * into writeLine, whose overloads meet in writeColumns, and the text gathers in mText until
 * compose takes it out. The toString overloads supply the text of single values. Text and open
 * sections are state of the serializer, so one object can write one system at a time.
 */
#include "SparkfieldScriptSerializer.h"

#include "SparkfieldSystem.h"

#include <OgreColourValue.h>
#include <OgreException.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

namespace Sparkfield
{

namespace
{

constexpr std::size_t TAB_STOPS[] = {0, 48, 52, 56, 60};
constexpr int SIGNIFICANT_DIGITS = 6;
constexpr char EXCEPTION_SOURCE[] = "ParticleScriptSerializer::writeScript";

// Needs at least one value: toString ends its list with a blank, and pop_back on an empty string
// is undefined.
Ogre::String join(const std::vector<float>& values)
{
    Ogre::String text = ParticleScriptSerializer::toString(values, false);
    text.pop_back();
    return text;
}

// Tells whether the compiler would misread the bare name: blanks, braces and colons would end it,
// and a leading $ or comment mark would start a variable or a comment.
bool needsQuotes(std::string_view name)
{
    return name.empty() || name.find_first_of(" \t\n\v\f\r{}:\"") != std::string_view::npos || name.starts_with('$') ||
           name.starts_with("//") || name.starts_with("/*");
}

/// Closes whatever a writer left open, also when it raised an exception.
struct SectionCloser
{
    ~SectionCloser()
    {
        while (context.hasOpenSections())
            context.endSection();
    }

    Context& context;
};

} // namespace

void ParticleScriptSerializer::writeScript(const ParticleSystem* system, const Ogre::String& fileName)
{
    // Composed before the file is opened, since opening empties an existing file: a null system or
    // a failing writer then leaves the old script as it was.
    const Ogre::String text = compose(system);
    std::ofstream file(mPath + fileName);
    file << text;
    // Closing flushes the buffer, so a write error that shows up late still reaches the test
    // below.
    file.close();
    if (!file)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                    "SF: Cannot write script file '" + mPath + fileName + "'.", EXCEPTION_SOURCE);
}

// The reference is to mResult, so the next call of this overload replaces the text behind it.
const Ogre::String& ParticleScriptSerializer::writeScript(const ParticleSystem* system)
{
    mResult = compose(system);
    return mResult;
}

Ogre::String ParticleScriptSerializer::compose(const ParticleSystem* system)
{
    const SectionCloser closer{context};
    if (!system)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: Cannot write a null particle system.", EXCEPTION_SOURCE);

    mText.clear();
    mSystemWriter.write(this, system);
    return std::exchange(mText, {});
}

void ParticleScriptSerializer::writeLine(std::string_view s0, short tab0)
{
    writeColumns({{s0, tab0}});
}

void ParticleScriptSerializer::writeLine(std::string_view s0, std::string_view s1, short tab0, short tab1)
{
    writeColumns({{s0, tab0}, {s1, tab1}});
}

void ParticleScriptSerializer::writeLine(std::string_view s0, std::string_view s1, std::string_view s2, short tab0,
                                         short tab1, short tab2)
{
    writeColumns({{s0, tab0}, {s1, tab1}, {s2, tab2}});
}

void ParticleScriptSerializer::writeLine(std::string_view s0, std::string_view s1, std::string_view s2,
                                         std::string_view s3, short tab0, short tab1, short tab2, short tab3)
{
    writeColumns({{s0, tab0}, {s1, tab1}, {s2, tab2}, {s3, tab3}});
}

void ParticleScriptSerializer::writeLine(std::string_view s0, std::string_view s1, std::string_view s2,
                                         std::string_view s3, std::string_view s4, short tab0, short tab1, short tab2,
                                         short tab3, short tab4)
{
    writeColumns({{s0, tab0}, {s1, tab1}, {s2, tab2}, {s3, tab3}, {s4, tab4}});
}

void ParticleScriptSerializer::writeColumns(std::initializer_list<Column> columns)
{
    Ogre::String line;
    std::size_t columnIndex = 0;
    for (const Column& column : columns)
        _appendTabbedString(columnIndex++, line, column.text, column.tab);
    line += '\n';
    _stream(line);
}

void ParticleScriptSerializer::_appendTabbedString(std::size_t columnIndex, Ogre::String& line, std::string_view text,
                                                   short tab)
{
    // A negative tab aligns to the column's stop, any other is a number of blanks. In column 1 a
    // line of 10 characters grows to 48, while one of 50 is past the stop and grows to 51, so a
    // blank still parts the texts and resize cannot cut the line.
    if (tab < 0)
        line.resize(std::max(TAB_STOPS[columnIndex], line.size() + 1), ' ');
    else
        line.append(std::size_t(tab), ' ');
    line += text;
}

// Infinities become the largest float, written as 3.40282e+38, which is rounded down and so reads
// back as finite. to_chars ignores the locale, so the decimal separator stays a point.
Ogre::String ParticleScriptSerializer::toString(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    char text[32];
    const std::to_chars_result result = std::to_chars(text, std::end(text), std::clamp(value, -largest, largest),
                                                      std::chars_format::general, SIGNIFICANT_DIGITS);
    return {text, result.ptr};
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::Radian& value)
{
    return toString(value.valueDegrees());
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::Vector2& value)
{
    return join({value.x, value.y});
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::Vector3& value)
{
    return join({value.x, value.y, value.z});
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::Vector4& value)
{
    return join({value.x, value.y, value.z, value.w});
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::Quaternion& value)
{
    return join({value.w, value.x, value.y, value.z});
}

Ogre::String ParticleScriptSerializer::toString(const Ogre::ColourValue& value)
{
    return join({value.r, value.g, value.b, value.a});
}

// A blank follows the last value as well: {1, 4} gives "1 4 ", or "1 2 " with applySqrt.
Ogre::String ParticleScriptSerializer::toString(const std::vector<float>& values, bool applySqrt)
{
    Ogre::String text;
    for (const float value : values)
        text += toString(applySqrt ? std::sqrt(value) : value) + ' ';
    return text;
}

Ogre::String ParticleScriptSerializer::toString(std::string_view name)
{
    if (!needsQuotes(name))
        return Ogre::String(name);

    // OGRE has no way to write a final backslash: it would take the closing quote, and the rest of the file, with it.
    while (name.ends_with('\\'))
        name.remove_suffix(1);

    Ogre::String quoted = "\"";
    for (const char character : name)
    {
        // A bare quote inside the name would end the string early, so a"b is written as "a\"b".
        if (character == '"')
            quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

} // namespace Sparkfield
