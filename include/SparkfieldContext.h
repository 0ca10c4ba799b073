#pragma once

#include "SparkfieldExport.h"

#include <OgrePrerequisites.h>

#include <vector>

namespace Sparkfield
{

class IElement;

/// The names under which writers open sections on a Context.
namespace SectionName
{

inline constexpr char Alias[] = "1";
inline constexpr char System[] = "2";
inline constexpr char Technique[] = "3";
inline constexpr char Renderer[] = "4";
inline constexpr char Emitter[] = "5";
inline constexpr char Affector[] = "6";
inline constexpr char Observer[] = "7";
inline constexpr char Handler[] = "8";
inline constexpr char Behaviour[] = "9";
inline constexpr char Extern[] = "10";
inline constexpr char DynamicAttribute[] = "11";
inline constexpr char Dependency[] = "12";
inline constexpr char Other[] = "13";

} // namespace SectionName

/// One level of nesting in the script that is being written.
struct Section
{
    /// Not owned.
    IElement* element = nullptr;
    Ogre::String elementName;
    Ogre::String name;
};

/// The stack of sections that the writers have opened, for a writer that needs to know where it stands.
/// Asked about a section that is not there, it answers with an empty name or a null element.
class SPARKFIELD_EXPORT Context
{
public:
    virtual ~Context() = default;

    void beginSection(const Ogre::String& sectionName, IElement* element = nullptr,
                      const Ogre::String& elementName = {});
    /// Closes the current section, if there is one, and remembers it as the previous section.
    void endSection();
    bool hasOpenSections() const { return !mOpenSections.empty(); }

    const Ogre::String& getCurrentSectionName() const { return orBlank(_getCurrentSection()).name; }
    IElement* getCurrentSectionElement() const { return orBlank(_getCurrentSection()).element; }
    const Ogre::String& getCurrentSectionElementName() const { return orBlank(_getCurrentSection()).elementName; }

    const Ogre::String& getParentSectionName() const { return orBlank(_getParentSection()).name; }
    IElement* getParentSectionElement() const { return orBlank(_getParentSection()).element; }
    const Ogre::String& getParentSectionElementName() const { return orBlank(_getParentSection()).elementName; }

    const Ogre::String& getPreviousSectionName() const { return mPreviousSection.name; }
    IElement* getPreviousSectionElement() const { return mPreviousSection.element; }
    const Ogre::String& getPreviousSectionElementName() const { return mPreviousSection.elementName; }

    /// The element of the outermost open section of that name.
    IElement* getSectionElement(const Ogre::String& sectionName) const;
    /// Raises an invalid-parameters exception from `caller` unless the current section has that name.
    void validateCurrentSectionName(const Ogre::String& sectionName, const Ogre::String& caller = {}) const;

protected:
    const Section* _getCurrentSection() const;
    const Section* _getParentSection() const;

private:
    static const Section& orBlank(const Section* section);

    std::vector<Section> mOpenSections;
    Section mPreviousSection;
};

} // namespace Sparkfield
