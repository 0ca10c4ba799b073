/*
 * Maps script keywords to the functions that read and write a setting of an element. A Property is
 * one row, with its keywords, an optional reader for a line, an optional reader for a section and
 * a writer. A PropertyTable finds the row by the name in the script node, calls the matching
 * reader, and for writing runs through its rows in order. Rows are adjusted by methods that return
 * a changed copy.
 */
#include "SparkfieldPropertyTable.h"

#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldSectionTranslators.h"

#include <OgreException.h>

#include <algorithm>

namespace Sparkfield
{

Property::Property(Keywords keywords, ReadLine read, WriteLines write)
    : mKeywords(keywords), mReadLine(std::move(read)), mWrite(std::move(write))
{
}

// Makes a row that accepts a plain number or a section for the same attribute. Both readers keep
// their own copy of set, since the row outlives this call. The setter receives a raw pointer to a
// new object and has to take charge of it.
Property Property::makeAttribute(Keywords keywords, const SetAttribute& set, WriteLines write)
{
    const auto readNumber = [set](IElement& element, const PropertyReader& in)
    {
        float value = 0;
        if (!in.read(value))
            return false;
        set(element, new DynamicAttributeFixed(value));
        return true;
    };
    Property row(keywords, readNumber, std::move(write));
    row.mReadSection = [set](IElement& element, Ogre::ScriptCompiler* compiler, const Node& node)
    {
        // The translator has to run first, as the attribute is then taken from the node's context;
        // any_cast throws if that holds another type.
        DynamicAttributeTranslator().translate(compiler, node);
        set(element, Ogre::any_cast<DynamicAttribute*>(node->context));
    };
    return row;
}

// The type is tested first, so an attribute of another type is not evaluated. The comparison is
// exact.
bool Property::isFixedAt(const DynamicAttribute& attribute, float value)
{
    // Evaluating a fixed attribute does not change it.
    return attribute.getType() == DynamicAttribute::DynamicAttributeType::Fixed &&
           const_cast<DynamicAttribute&>(attribute).getValue(0) == value;
}

Property Property::reportedAs(std::string_view keyword) const
{
    Property row = *this;
    row.mReportedAs = keyword;
    return row;
}

// Puts the keyword at the front, the one used for writing. The keywords A and B with writtenAs(B)
// become B and A, and both are still read; the erase prevents a duplicate.
Property Property::writtenAs(std::string_view keyword) const
{
    Property row = *this;
    std::erase(row.mKeywords, keyword);
    row.mKeywords.insert(row.mKeywords.begin(), keyword);
    return row;
}

Property Property::withWords(std::vector<std::string_view> words) const
{
    Property row = *this;
    row.mWords = std::move(words);
    return row;
}

Property Property::within(long long least, long long most) const
{
    Property row = *this;
    row.mBounds = {least, most};
    return row;
}

bool Property::hasKeyword(std::string_view keyword) const
{
    return std::ranges::find(mKeywords, keyword) != mKeywords.end();
}

PropertyTable::PropertyTable(std::initializer_list<Property> rows) : mRows(rows) {}

// Inherited rows come first, so they are written first, and for a keyword in both tables the
// lookup finds the inherited row.
PropertyTable::PropertyTable(const PropertyTable& inherited, const PropertyTable& own) : mRows(inherited.mRows)
{
    mRows.insert(mRows.end(), own.mRows.begin(), own.mRows.end());
}

// For callers that rely on the keyword being there: it throws where findRow returns null.
const Property& PropertyTable::row(std::string_view keyword) const
{
    if (const Property* found = findRow(keyword))
        return *found;
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "SF: Cannot find property '" + Ogre::String(keyword) + "'.",
                "PropertyTable::row");
}

const Property* PropertyTable::findRow(std::string_view keyword) const
{
    const auto found = std::ranges::find_if(mRows, [&](const Property& row) { return row.hasKeyword(keyword); });
    return found == mRows.end() ? nullptr : &*found;
}

// Unknown means that no row reads this keyword as a line, which includes rows for sections alone.
// Refused means that a row was found but its reader rejected the values.
PropertyTable::Outcome PropertyTable::readProperty(Ogre::ScriptCompiler* compiler, const Property::Node& node,
                                                   IElement& element) const
{
    auto& property = static_cast<Ogre::PropertyAbstractNode&>(*node);
    const Property* row = findRow(property.name);
    if (!row || !row->mReadLine)
        return Outcome::Unknown;

    const PropertyReader in(compiler, &property, row->mReportedAs.empty() ? property.name : row->mReportedAs,
                            row->mBounds);
    return row->mReadLine(element, in) ? Outcome::Applied : Outcome::Refused;
}

// True says that a reader was found and called, not that the content was valid.
bool PropertyTable::readSection(Ogre::ScriptCompiler* compiler, const Property::Node& node, IElement& element) const
{
    const Property* row = findRow(static_cast<Ogre::ObjectAbstractNode&>(*node).cls);
    if (!row || !row->readsSections())
        return false;
    row->mReadSection(element, compiler, node);
    return true;
}

void PropertyTable::write(ParticleScriptSerializer& serializer, const IElement& element, short indentation) const
{
    for (const Property& row : mRows)
        if (row.mWrite)
            row.mWrite(element, PropertyWriter(serializer, row.mKeywords.front(), indentation));
}

// Gives Ogre's script compiler an id for each keyword that can open a section, second spellings
// included. Without a compiler manager it does nothing, so it has to be called once that exists.
void PropertyTable::registerSectionKeywords() const
{
    auto* compilers = Ogre::ScriptCompilerManager::getSingletonPtr();
    for (const Property& row : mRows)
    {
        if (!compilers || !row.readsSections())
            continue;
        for (const std::string_view keyword : row.mKeywords)
            compilers->registerCustomWordId(Ogre::String(keyword));
    }
}

} // namespace Sparkfield
