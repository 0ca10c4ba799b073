#pragma once

#include "SparkfieldLink.h"

#include <OgrePlugin.h>

#include <memory>
#include <vector>

namespace Sparkfield
{

class ComponentFactory;
class ParticleSystemManager;

/// What OGRE installs: it makes the manager and the factories of all built-in types.
class SPARKFIELD_EXPORT SparkfieldPlugin : public Ogre::Plugin
{
public:
    SparkfieldPlugin();
    ~SparkfieldPlugin() override;

    const Ogre::String& getName() const override;
    void install() override;
    void initialise() override {}
    void shutdown() override;
    void uninstall() override;

private:
    template <class Factory>
    void add();

    std::unique_ptr<ParticleSystemManager> mParticleSystemManager;
    /// Owned, unless the host has had the manager destroy one.
    std::vector<Link<ComponentFactory>> mFactories;
};

} // namespace Sparkfield
