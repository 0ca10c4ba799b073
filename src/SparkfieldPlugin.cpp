/*
 * Connects the library to OGRE as a plugin: it creates the particle system manager, registers the
 * component factories with it and takes both down again. OGRE calls dllStartPlugin, which makes
 * the plugin object and installs it, and install creates the manager before add hands it a
 * factory. The plugin owns the factories through mFactories, while the manager works with plain
 * pointers to them. Teardown therefore runs the other way: the manager goes first, then the
 * factories, and last the plugin object.
 */
#include "SparkfieldPlugin.h"

#include "SparkfieldSystemManager.h"
#include "SparkfieldTypeFactory.h"

// Renderers
#include "ParticleRenderers/SparkfieldBeamRenderer.h"
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"
#include "ParticleRenderers/SparkfieldBoxRenderer.h"
#include "ParticleRenderers/SparkfieldEntityRenderer.h"
#include "ParticleRenderers/SparkfieldLightRenderer.h"
#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"
#include "ParticleRenderers/SparkfieldSphereRenderer.h"

// Emitters
#include "ParticleEmitters/SparkfieldBoxEmitter.h"
#include "ParticleEmitters/SparkfieldCircleEmitter.h"
#include "ParticleEmitters/SparkfieldLineEmitter.h"
#include "ParticleEmitters/SparkfieldMeshSurfaceEmitter.h"
#include "ParticleEmitters/SparkfieldPointEmitter.h"
#include "ParticleEmitters/SparkfieldPositionEmitter.h"
#include "ParticleEmitters/SparkfieldSlaveEmitter.h"
#include "ParticleEmitters/SparkfieldSphereSurfaceEmitter.h"
#include "ParticleEmitters/SparkfieldVertexEmitter.h"

// Affectors
#include "ParticleAffectors/SparkfieldAlignAffector.h"
#include "ParticleAffectors/SparkfieldBaseForceAffector.h"
#include "ParticleAffectors/SparkfieldBoxCollider.h"
#include "ParticleAffectors/SparkfieldCollisionAvoidanceAffector.h"
#include "ParticleAffectors/SparkfieldColourAffector.h"
#include "ParticleAffectors/SparkfieldFlockCenteringAffector.h"
#include "ParticleAffectors/SparkfieldForceFieldAffector.h"
#include "ParticleAffectors/SparkfieldGeometryRotator.h"
#include "ParticleAffectors/SparkfieldGravityAffector.h"
#include "ParticleAffectors/SparkfieldInterParticleCollider.h"
#include "ParticleAffectors/SparkfieldJetAffector.h"
#include "ParticleAffectors/SparkfieldLineAffector.h"
#include "ParticleAffectors/SparkfieldLinearForceAffector.h"
#include "ParticleAffectors/SparkfieldParticleFollower.h"
#include "ParticleAffectors/SparkfieldPathFollower.h"
#include "ParticleAffectors/SparkfieldPlaneCollider.h"
#include "ParticleAffectors/SparkfieldRandomiser.h"
#include "ParticleAffectors/SparkfieldScale2Affector.h"
#include "ParticleAffectors/SparkfieldScaleAffector.h"
#include "ParticleAffectors/SparkfieldScaleVelocityAffector.h"
#include "ParticleAffectors/SparkfieldSineForceAffector.h"
#include "ParticleAffectors/SparkfieldSphereCollider.h"
#include "ParticleAffectors/SparkfieldTextureAnimator.h"
#include "ParticleAffectors/SparkfieldTextureRotator.h"
#include "ParticleAffectors/SparkfieldVelocityMatchingAffector.h"
#include "ParticleAffectors/SparkfieldVortexAffector.h"

// Observers
#include "ParticleObservers/SparkfieldOnClearObserver.h"
#include "ParticleObservers/SparkfieldOnCollisionObserver.h"
#include "ParticleObservers/SparkfieldOnCountObserver.h"
#include "ParticleObservers/SparkfieldOnEmissionObserver.h"
#include "ParticleObservers/SparkfieldOnEventFlagObserver.h"
#include "ParticleObservers/SparkfieldOnExpireObserver.h"
#include "ParticleObservers/SparkfieldOnPositionObserver.h"
#include "ParticleObservers/SparkfieldOnQuotaObserver.h"
#include "ParticleObservers/SparkfieldOnRandomObserver.h"
#include "ParticleObservers/SparkfieldOnTimeObserver.h"
#include "ParticleObservers/SparkfieldOnVelocityObserver.h"

// Event handlers
#include "ParticleEventHandlers/SparkfieldDoAffectorEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoEnableComponentEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoExpireEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoFreezeEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoPlacementParticleEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoScaleEventHandler.h"
#include "ParticleEventHandlers/SparkfieldDoStopSystemEventHandler.h"

// Externs
#include "Externs/SparkfieldBoxColliderExtern.h"
#include "Externs/SparkfieldGravityExtern.h"
#include "Externs/SparkfieldSceneDecoratorExtern.h"
#include "Externs/SparkfieldSphereColliderExtern.h"
#include "Externs/SparkfieldVortexExtern.h"

// Behaviours
#include "ParticleBehaviours/SparkfieldSlaveBehaviour.h"

#include <OgreRoot.h>

#include <concepts>

namespace Sparkfield
{

SparkfieldPlugin::SparkfieldPlugin() = default;
// Defined here, where ParticleSystemManager is a complete type, as the std::unique_ptr needs that
// to delete it. The factories are freed by uninstall and not by this destructor.
SparkfieldPlugin::~SparkfieldPlugin() = default;

const Ogre::String& SparkfieldPlugin::getName() const
{
    // Static, because the caller gets a reference that has to outlive the call.
    static const Ogre::String name = "Sparkfield";
    return name;
}

// Makes one factory and registers it under the kind that its base class tells. The manager has to
// exist already, as the pointer to it is dereferenced without a check. A factory derived from
// ParticleEmitterFactory, say, fails the first test, passes the second and goes to
// addEmitterFactory.
template <class Factory>
void SparkfieldPlugin::add()
{
    auto* factory = new Factory();
    // Listed before it is registered, so uninstall can still delete it if registering throws.
    mFactories.emplace_back(factory);

    ParticleSystemManager& manager = *mParticleSystemManager;
    // The choice is made at compile time and the branches not taken are not instantiated, so a
    // factory has to fit only the call for its own kind. The last branch has no test: a factory of
    // an unlisted kind ends up there and compiles only if addBehaviourFactory accepts it. A new
    // kind of component needs its own branch above that one.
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

// OGRE calls this from installPlugin. A built-in component reaches the manager through its add
// line here, and including its header is not enough. The grouping of the lines is for the reader,
// since add sorts the factories by base class.
void SparkfieldPlugin::install()
{
    // The add calls below dereference this pointer, so none may move above this line.
    mParticleSystemManager = std::make_unique<ParticleSystemManager>();

    // Renderers
    add<BeamRendererFactory>();
    add<BillboardRendererFactory>();
    add<BoxRendererFactory>();
    add<SphereRendererFactory>();
    add<EntityRendererFactory>();
    add<RibbonTrailRendererFactory>();
    add<LightRendererFactory>();

    // Emitters
    add<PointEmitterFactory>();
    add<LineEmitterFactory>();
    add<BoxEmitterFactory>();
    add<CircleEmitterFactory>();
    add<SphereSurfaceEmitterFactory>();
    add<VertexEmitterFactory>();
    add<MeshSurfaceEmitterFactory>();
    add<PositionEmitterFactory>();
    add<SlaveEmitterFactory>();

    // Affectors
    add<BaseForceAffectorFactory>();
    add<LinearForceAffectorFactory>();
    add<GravityAffectorFactory>();
    add<ParticleFollowerFactory>();
    add<VortexAffectorFactory>();
    add<RandomiserFactory>();
    add<LineAffectorFactory>();
    add<ScaleAffectorFactory>();
    add<Scale2AffectorFactory>();
    add<ScaleVelocityAffectorFactory>();
    add<GeometryRotatorFactory>();
    add<TextureRotatorFactory>();
    add<TextureAnimatorFactory>();
    add<JetAffectorFactory>();
    add<AlignAffectorFactory>();
    add<FlockCenteringAffectorFactory>();
    add<CollisionAvoidanceAffectorFactory>();
    add<VelocityMatchingAffectorFactory>();
    add<ColourAffectorFactory>();
    add<SineForceAffectorFactory>();
    // The includes above list no header of its own for this one. Its declaration comes in through
    // another of them, so trimming those can break this line.
    add<BaseColliderFactory>();
    add<SphereColliderFactory>();
    add<PlaneColliderFactory>();
    add<BoxColliderFactory>();
    add<InterParticleColliderFactory>();
    add<PathFollowerFactory>();
    add<ForceFieldAffectorFactory>();

    // Observers
    add<OnExpireObserverFactory>();
    add<OnEmissionObserverFactory>();
    add<OnCountObserverFactory>();
    add<OnEventFlagObserverFactory>();
    add<OnCollisionObserverFactory>();
    add<OnVelocityObserverFactory>();
    add<OnTimeObserverFactory>();
    add<OnPositionObserverFactory>();
    add<OnClearObserverFactory>();
    add<OnQuotaObserverFactory>();
    add<OnRandomObserverFactory>();

    // Event handlers
    add<DoExpireEventHandlerFactory>();
    add<DoFreezeEventHandlerFactory>();
    add<DoPlacementParticleEventHandlerFactory>();
    add<DoStopSystemEventHandlerFactory>();
    add<DoEnableComponentEventHandlerFactory>();
    add<DoAffectorEventHandlerFactory>();
    add<DoScaleEventHandlerFactory>();

    // Externs
    add<GravityExternFactory>();
    // Unlike the collider affectors of similar name above, these derive from ExternFactory and are
    // registered as externs.
    add<SphereColliderExternFactory>();
    add<BoxColliderExternFactory>();
    add<VortexExternFactory>();
    add<SceneDecoratorExternFactory>();

    // Behaviours
    add<SlaveBehaviourFactory>();
}

// Ends the manager but keeps the factories, so the manager's pointers to them stay valid while it
// is destroyed. A second call does nothing, as resetting an empty std::unique_ptr has no effect,
// and uninstall relies on that.
void SparkfieldPlugin::shutdown()
{
    mParticleSystemManager.reset();
}

void SparkfieldPlugin::uninstall()
{
    shutdown(); // OGRE leaves it out when the root was never initialised.
    // The manager is gone by now, so it cannot reach a deleted factory. Deleting goes through the
    // common base, whose destructor has to be virtual for the derived parts to be released.
    for (const Link<ComponentFactory>& factory : mFactories)
        delete factory.get();
    // Drops the dangling entries, so a further install starts from an empty list and no factory is
    // deleted twice.
    mFactories.clear();
}

} // namespace Sparkfield

namespace
{

// Set by dllStartPlugin, and null again after dllStopPlugin.
Sparkfield::SparkfieldPlugin* plugin = nullptr;

} // namespace

// OGRE finds this function and its counterpart by name in the loaded library, hence extern "C",
// which keeps C++ mangling off the names.
extern "C" SPARKFIELD_EXPORT void dllStartPlugin()
{
    plugin = new Sparkfield::SparkfieldPlugin();
    // Runs install at once, so the root has to exist by now.
    Ogre::Root::getSingleton().installPlugin(plugin);
}

extern "C" SPARKFIELD_EXPORT void dllStopPlugin()
{
    // OGRE calls the plugin's uninstall from here, so the object may be deleted only afterwards.
    Ogre::Root::getSingleton().uninstallPlugin(plugin);
    delete plugin;
    plugin = nullptr;
}
