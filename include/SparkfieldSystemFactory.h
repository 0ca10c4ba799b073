#pragma once

#include "SparkfieldExport.h"

#include <OgreMovableObject.h>

namespace Sparkfield
{

/// Lets a scene manager make systems. The creation parameter "templateName" names the template to copy.
class SPARKFIELD_EXPORT ParticleSystemFactory : public Ogre::MovableObjectFactory
{
public:
    static const Ogre::String SF_FACTORY_TYPE_NAME;

    const Ogre::String& getType() const override { return SF_FACTORY_TYPE_NAME; }
    void destroyInstance(Ogre::MovableObject* object) override;

protected:
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override;
};

} // namespace Sparkfield
