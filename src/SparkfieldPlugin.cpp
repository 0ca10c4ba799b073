#include "SparkfieldPlugin.h"

#include "SparkfieldSystemManager.h"
#include "SparkfieldTypeFactory.h"

// Renderers
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

// Emitters
#include "ParticleEmitters/SparkfieldPointEmitter.h"

// Affectors
#include "ParticleAffectors/SparkfieldBaseForceAffector.h"
#include "ParticleAffectors/SparkfieldLinearForceAffector.h"

// Observers

// Event handlers

// Externs

// Behaviours

#include <OgreRoot.h>

#include <concepts>

namespace Sparkfield
{

SparkfieldPlugin::SparkfieldPlugin() = default;
SparkfieldPlugin::~SparkfieldPlugin() = default;

const Ogre::String& SparkfieldPlugin::getName() const
{
    static const Ogre::String name = "Sparkfield";
    return name;
}

template <class Factory>
void SparkfieldPlugin::add()
{
    auto* factory = new Factory();
    mFactories.emplace_back(factory);

    ParticleSystemManager& manager = *mParticleSystemManager;
    if constexpr (std::derived_from<Factory, ParticleRendererFactory>)
        manager.addRendererFactory(factory);
    else if constexpr (std::derived_from<Factory, ParticleEmitterFactory>)
        manager.addEmitterFactory(factory);
    else if constexpr (std::derived_from<Factory, ParticleAffectorFactory>)
        manager.addAffectorFactory(factory);
    else if constexpr (std::derived_from<Factory, ParticleObserverFactory>)
        manager.addObserverFactory(factory);
    else if constexpr (std::derived_from<Factory, ParticleEventHandlerFactory>)
        manager.addEventHandlerFactory(factory);
    else if constexpr (std::derived_from<Factory, ExternFactory>)
        manager.addExternFactory(factory);
    else
        manager.addBehaviourFactory(factory);
}

void SparkfieldPlugin::install()
{
    mParticleSystemManager = std::make_unique<ParticleSystemManager>();

    // Renderers
    add<BillboardRendererFactory>();

    // Emitters
    add<PointEmitterFactory>();

    // Affectors
    add<BaseForceAffectorFactory>();
    add<LinearForceAffectorFactory>();

    // Observers

    // Event handlers

    // Externs

    // Behaviours
}

void SparkfieldPlugin::shutdown()
{
    mParticleSystemManager.reset();
}

void SparkfieldPlugin::uninstall()
{
    shutdown(); // OGRE leaves it out when the root was never initialised.
    for (const Link<ComponentFactory>& factory : mFactories)
        delete factory.get();
    mFactories.clear();
}

} // namespace Sparkfield

namespace
{

Sparkfield::SparkfieldPlugin* plugin = nullptr;

} // namespace

extern "C" SPARKFIELD_EXPORT void dllStartPlugin()
{
    plugin = new Sparkfield::SparkfieldPlugin();
    Ogre::Root::getSingleton().installPlugin(plugin);
}

extern "C" SPARKFIELD_EXPORT void dllStopPlugin()
{
    Ogre::Root::getSingleton().uninstallPlugin(plugin);
    delete plugin;
    plugin = nullptr;
}
