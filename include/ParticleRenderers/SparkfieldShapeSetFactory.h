#pragma once

#include "SparkfieldExport.h"

#include <OgreMovableObject.h>

#include <unordered_set>

namespace Sparkfield
{

/// Lets scene managers create a kind of shape set, from the parameters "poolSize" (0) and "externalData" (false).
class SPARKFIELD_EXPORT ShapeSetFactory : public Ogre::MovableObjectFactory
{
public:
    /// Takes the sets that are still alive out of their scenes and destroys them.
    ~ShapeSetFactory() override;

    void destroyInstance(Ogre::MovableObject* object) override;

protected:
    virtual Ogre::MovableObject* createSet(const Ogre::String& name, std::size_t poolSize, bool externalData) = 0;
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override;

private:
    std::unordered_set<Ogre::MovableObject*> mInstances;
};

} // namespace Sparkfield
