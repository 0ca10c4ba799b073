/*
 * Keeps a stack of the sections that are open while a script is handled, with the innermost at the
 * back. beginSection and endSection have to be called in pairs, and the section closed last stays
 * available as the previous one.
 */
#include "SparkfieldContext.h"

#include <OgreException.h>

#include <algorithm>

namespace Sparkfield
{

void Context::beginSection(const Ogre::String& sectionName, IElement* element, const Ogre::String& elementName)
{
    mOpenSections.push_back({element, elementName, sectionName});
}

void Context::endSection()
{
    if (mOpenSections.empty())
        return;
    // Has to come before pop_back, which destroys the entry. A call with nothing open returns
    // earlier and keeps the old previous section.
    mPreviousSection = std::move(mOpenSections.back());
    mOpenSections.pop_back();
}

IElement* Context::getSectionElement(const Ogre::String& sectionName) const
{
    // The search starts at the outermost section, so of two nested sections with the same name the
    // outer one's element is returned.
    const auto section = std::ranges::find(mOpenSections, sectionName, &Section::name);
    return section == mOpenSections.end() ? nullptr : section->element;
}

void Context::validateCurrentSectionName(const Ogre::String& sectionName, const Ogre::String& caller) const
{
    // Throws when no section is open, too.
    if (hasOpenSections() && getCurrentSectionName() == sectionName)
        return;
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                "Invalid section, expected " + getCurrentSectionName() + " but validated section is " + sectionName,
                caller);
}

const Section* Context::_getCurrentSection() const
{
    return mOpenSections.empty() ? nullptr : &mOpenSections.back();
}

const Section* Context::_getParentSection() const
{
    return mOpenSections.size() < 2 ? nullptr : &mOpenSections[mOpenSections.size() - 2];
}

const Section& Context::orBlank(const Section* section)
{
    // Lives as long as the program, so the returned reference stays valid for a null section.
    static const Section blank;
    return section ? *section : blank;
}

} // namespace Sparkfield
