#pragma once

#include "SparkfieldExport.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

namespace Ogre
{
class AbstractNode;
class ScriptCompiler;
} // namespace Ogre

namespace Sparkfield
{

class PropertyTable;

/// The hooks through which a factory is offered the parts of a script section that only its type understands.
class SPARKFIELD_EXPORT ScriptReader
{
public:
    virtual ~ScriptReader() = default;

    /// The library itself never calls this.
    virtual void translate(Ogre::ScriptCompiler*, const Ogre::SharedPtr<Ogre::AbstractNode>&) {}
    /// True when the keyword is the type's own, whether its value was read or refused with an error; false makes the
    /// section's translator report the keyword as not recognized.
    virtual bool translateChildProperty(Ogre::ScriptCompiler*, const Ogre::SharedPtr<Ogre::AbstractNode>&)
    {
        return false;
    }
    /// True when the sub-section was read.
    virtual bool translateChildObject(Ogre::ScriptCompiler*, const Ogre::SharedPtr<Ogre::AbstractNode>&)
    {
        return false;
    }

    /// The type's own properties, for tools that list them; null if no table describes them.
    virtual const PropertyTable* getPropertyTable() const { return nullptr; }
};

} // namespace Sparkfield
