/*
 * Ties the particle library to a running OGRE root: it registers the movable-object factories,
 * listens to frames, and passes most calls on to helpers for systems, aliases, scripts and the
 * depth map. Templates are held here in a map by name, and a system created from a template copies
 * its settings from there. Events and destruction that have to wait during a frame are queued and
 * worked off in frameEnded. The root must exist before the manager is constructed and must outlive
 * it, as both constructor and destructor call it.
 */
#include "SparkfieldSystemManager.h"

#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"
#include "Runtime/SparkfieldAliasRegistry.h"
#include "Runtime/SparkfieldDepthMap.h"
#include "Runtime/SparkfieldManagerFactories.h"
#include "Runtime/SparkfieldRetiredLights.h"
#include "Runtime/SparkfieldStepBudget.h"
#include "Runtime/SparkfieldSystemRegistry.h"
#include "Script/SparkfieldScriptSupport.h"
#include "SparkfieldAttachable.h"
#include "SparkfieldDynamicAttributeFactory.h"
#include "SparkfieldSystemFactory.h"

#include <OgreControllerManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

// The specialisation stands in the global namespace because Ogre::Singleton can only be
// specialised in a namespace that encloses Ogre, which Sparkfield does not.
template <>
Sparkfield::ParticleSystemManager* Ogre::Singleton<Sparkfield::ParticleSystemManager>::msSingleton = nullptr;

namespace Sparkfield
{

namespace
{

/// A movable-object factory that the root knows for as long as it exists.
template <class Factory>
class RegisteredWithRoot
{
public:
    // The root keeps this address, so the object must stay where it was built. The member is
    // constructed before this body and destroyed after the destructor's body, so the root never
    // holds a pointer to a dead factory.
    RegisteredWithRoot() { Ogre::Root::getSingleton().addMovableObjectFactory(&mFactory); }
    ~RegisteredWithRoot() { Ogre::Root::getSingleton().removeMovableObjectFactory(&mFactory); }

private:
    Factory mFactory;
};

Ogre::MovableObject* createShapeSet(const Ogre::String& type, const Ogre::String& name,
                                    Ogre::SceneManager* sceneManager, unsigned int poolSize)
{
    // OGRE hands creation parameters to a factory as pairs of strings, so a pool size of 500
    // travels as the text "500".
    const Ogre::NameValuePairList parameters{{"poolSize", std::to_string(poolSize)}};
    return sceneManager->createMovableObject(name, type, &parameters);
}

void log(const Ogre::String& message)
{
    Ogre::LogManager::getSingleton().logMessage("Sparkfield: " + message);
}

} // namespace

// Members register in the order they are declared and unregister in reverse when the manager lets
// go of this object.
class ParticleSystemManager::RootRegistrations
{
    RegisteredWithRoot<ParticleSystemFactory> mSystemFactory;
    RegisteredWithRoot<BoxSetFactory> mBoxSetFactory;
    RegisteredWithRoot<SphereSetFactory> mSphereSetFactory;
};

ParticleSystemManager::ParticleSystemManager()
    : mDepthMap(std::make_unique<DepthMap>()), mFactories(std::make_unique<Factories>()),
      mScripts(std::make_unique<ScriptSupport>()), mAliases(std::make_unique<AliasRegistry>()),
      mSystems(std::make_unique<SystemRegistry>()), mRootRegistrations(std::make_unique<RootRegistrations>())
{
    // A new engine counts its frames from the start again.
    StepBudget::_reset();
    Ogre::Root::getSingleton().addFrameListener(this);
}

ParticleSystemManager::~ParticleSystemManager()
{
    // Systems go first, so that controllers and lights handed over while they are destroyed are
    // still collected by the next two calls; no later frame end would do it.
    mSystems->destroyEverything();
    destroyRetiredControllers();
    destroyRetiredLights();
    destroyAllParticleSystemTemplates();
    // A destructor is noexcept by default, so an OGRE exception that left it would end the
    // program. Logging it here also lets the frame listener below be removed.
    try
    {
        destroyAllAliasses();
    }
    catch (const Ogre::Exception& failure)
    {
        log(failure.getDescription());
    }
    Ogre::Root::getSingleton().removeFrameListener(this);
}

ParticleSystemManager& ParticleSystemManager::getSingleton()
{
    // The pointer is null while no manager exists, so code that may run before or after its
    // lifetime has to use getSingletonPtr and test the result.
    return *msSingleton;
}

ParticleSystemManager* ParticleSystemManager::getSingletonPtr()
{
    return msSingleton;
}

bool ParticleSystemManager::frameStarted(const Ogre::FrameEvent&)
{
    mDepthMap->frameStarted();
    // OGRE leaves its rendering loop when a listener returns false.
    return true;
}

bool ParticleSystemManager::frameEnded(const Ogre::FrameEvent&)
{
    // The list is taken out before the loop, so a handler that makes another system owe events
    // adds to a fresh list. That entry waits for the next frame end and cannot disturb this
    // iteration.
    for (const Link<ParticleSystem>& system : std::exchange(mOwingEvents, {}))
        if (system)
            system->_pushOwedEvents();
    // Retired systems are destroyed only after the owed events have been delivered, and
    // controllers after the systems, so that one handed over by a dying system goes in this same
    // frame end.
    mSystems->destroyRetired();
    destroyRetiredControllers();
    destroyRetiredLights();
    mDepthMap->frameEnded();
    return true;
}

void ParticleSystemManager::_pushOwedEventsAtFrameEnd(ParticleSystem* system)
{
    mOwingEvents.emplace_back(system);
}

void ParticleSystemManager::destroyRetiredControllers()
{
    // A controller waits here when it is released from inside its own call, where destroying it
    // would pull the running object away. Its value has already lost its system by then, so an
    // update in between does nothing. At shutdown the controller manager may be gone, and the
    // pointers are then just dropped.
    for (Ogre::Controller<float>* controller : std::exchange(mRetiredControllers, {}))
        if (Ogre::ControllerManager* controllers = Ogre::ControllerManager::getSingletonPtr())
            controllers->destroyController(controller);
}

// Systems

ParticleSystem* ParticleSystemManager::createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                                            Ogre::SceneManager* sceneManager)
{
    return mSystems->create(name, &templateName, sceneManager);
}

ParticleSystem* ParticleSystemManager::createParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager)
{
    // Null means that no template is wanted, which keeps that case apart from a template name that
    // is empty.
    return mSystems->create(name, nullptr, sceneManager);
}

ParticleSystem* ParticleSystemManager::getParticleSystem(const Ogre::String& name) const
{
    return name.empty() ? nullptr : mSystems->find(name);
}

void ParticleSystemManager::destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    mSystems->destroy(system, sceneManager);
}

void ParticleSystemManager::destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager)
{
    mSystems->destroy(mSystems->find(name), sceneManager);
}

void ParticleSystemManager::destroyAllParticleSystems(Ogre::SceneManager* sceneManager)
{
    mSystems->destroyAll(sceneManager);
}

Ogre::String ParticleSystemManager::_nameEmittedSystem(const Ogre::String& templateName, const ParticlePool* pool)
{
    return mSystems->nameEmitted(templateName, pool);
}

void ParticleSystemManager::removeAndDestroyDanglingSceneNodes(Ogre::SceneNode* node)
{
    if (!node)
        return;

    // Destroying a node changes the parent's list of children, so the loop runs over a copy. Only
    // direct children are tested: "Sparkfield7" goes along with everything below it, whatever the
    // names there, while a child called "Lamp" stays with its whole subtree.
    for (Ogre::Node* child : std::vector(node->getChildren()))
        if (child->getName().starts_with("Sparkfield"))
        {
            auto* doomed = static_cast<Ogre::SceneNode*>(child);
            doomed->removeAndDestroyAllChildren();
            doomed->getCreator()->destroySceneNode(doomed);
        }
}

ParticleSystem* ParticleSystemManager::_createSystemImpl(const Ogre::String& name)
{
    return mSystems->adopt(Owned<ParticleSystem>(new ParticleSystem(name)));
}

ParticleSystem* ParticleSystemManager::_createSystemImpl(const Ogre::String& name, const Ogre::String& templateName)
{
    // The lookup comes before the allocation, so an unknown template throws with nothing created.
    ParticleSystem* systemTemplate = getParticleSystemTemplate(templateName);
    if (!systemTemplate)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "SF: Cannot find required template '" + templateName + "'",
                    "ParticleSystemManager::createSystem");

    Owned<ParticleSystem> system(new ParticleSystem(name));
    system->_copySettingsFrom(*systemTemplate);
    // Set after the copy, so that the copied settings cannot replace the name.
    system->setTemplateName(templateName);
    return mSystems->adopt(std::move(system));
}

void ParticleSystemManager::_destroySystemImpl(ParticleSystem* system)
{
    mSystems->dispose(system);
}

// Templates

ParticleSystem* ParticleSystemManager::createParticleSystemTemplate(const Ogre::String& name,
                                                                    const Ogre::String& resourceGroupName)
{
    const CallScope scope; // The arguments may belong to the template that is replaced.
    // Erasing first is what lets addParticleSystemTemplate accept the name, as it throws on a
    // duplicate.
    if (mTemplates.erase(name) > 0)
        log("Particle System template '" + name + "' already exists; old template deleted.");

    auto* systemTemplate = new ParticleSystem(name, resourceGroupName);
    addParticleSystemTemplate(name, systemTemplate);
    mLastCreatedTemplateName = name;
    return systemTemplate;
}

void ParticleSystemManager::addParticleSystemTemplate(const Ogre::String& name, ParticleSystem* systemTemplate)
{
    // Ownership passes only at the reset below. When this throws, the caller still owns the system
    // it passed in.
    if (mTemplates.contains(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                    "SF: ParticleSystem template with name '" + name + "' already exists.",
                    "ParticleSystemManager::addParticleSystemTemplate");

    systemTemplate->stop();
    mTemplates[name].reset(systemTemplate);
    log("Particle System Template '" + name + "' registered");
}

void ParticleSystemManager::replaceParticleSystemTemplate(const Ogre::String& name, ParticleSystem* system)
{
    // Settings are copied into the existing template, so pointers to it stay valid. An unknown
    // name adds nothing, and a template is not copied onto itself.
    ParticleSystem* systemTemplate = getParticleSystemTemplate(name);
    if (!systemTemplate || !system || system == systemTemplate)
        return;

    // Kept by value across the copy: a template "Smoke" that takes its settings from a system made
    // from "Fire" must not end up named "Fire".
    const Ogre::String templateName = systemTemplate->getTemplateName();
    systemTemplate->_copySettingsFrom(*system);
    systemTemplate->setTemplateName(templateName);
}

ParticleSystem* ParticleSystemManager::getParticleSystemTemplate(const Ogre::String& name) const
{
    const auto entry = mTemplates.find(name);
    return entry == mTemplates.end() ? nullptr : entry->second.get();
}

void ParticleSystemManager::destroyParticleSystemTemplate(const Ogre::String& name)
{
    const CallScope scope;
    mTemplates.erase(name);
}

void ParticleSystemManager::destroyAllParticleSystemTemplates()
{
    // Each entry leaves the map before its template is destroyed, so code that runs during the
    // destruction finds the map consistent and without that name.
    while (!mTemplates.empty())
        mTemplates.extract(mTemplates.begin());
}

void ParticleSystemManager::particleSystemTemplateNames(std::vector<Ogre::String>& names) const
{
    // Names are appended; what the vector already holds is kept.
    for (const auto& entry : mTemplates)
        names.push_back(entry.first);
}

// Aliases

void ParticleSystemManager::addAlias(IAlias* alias)
{
    mAliases->add(alias);
}

IAlias* ParticleSystemManager::getAlias(const Ogre::String& aliasName) const
{
    return mAliases->get(aliasName);
}

void ParticleSystemManager::destroyAlias(IAlias* alias)
{
    mAliases->destroy(alias);
}

void ParticleSystemManager::destroyAllAliasses()
{
    mAliases->destroyAll();
}

std::map<Ogre::String, IAlias*>* ParticleSystemManager::_getAliasMap()
{
    // This is the registry's own map and not a copy, so changes made through the pointer bypass
    // addAlias and destroyAlias.
    return &mAliases->byName();
}

// Script output

void ParticleSystemManager::writeScript(const ParticleSystem* system, const Ogre::String& fileName)
{
    getParticleScriptSerializer()->writeScript(system, fileName);
}

const Ogre::String& ParticleSystemManager::writeScript(const ParticleSystem* system)
{
    return getParticleScriptSerializer()->writeScript(system);
}

ParticleScriptSerializer* ParticleSystemManager::getParticleScriptSerializer() const
{
    return &mScripts->getSerializer();
}

// The depth map

bool ParticleSystemManager::notifyDepthMapNeeded(Ogre::Camera* camera, Ogre::SceneManager* sceneManager)
{
    createDepthMap(camera, sceneManager);
    // Creation may not yield a depth map, so callers must go by this result and not by the call
    // having returned.
    return mDepthMap->isAvailable();
}

void ParticleSystemManager::createDepthMap(Ogre::Camera* camera, Ogre::SceneManager* sceneManager)
{
    mDepthMap->create(camera, sceneManager);
}

void ParticleSystemManager::destroyDepthMap()
{
    mDepthMap->destroy();
}

void ParticleSystemManager::registerSoftParticlesRenderer(ParticleRenderer* renderer)
{
    mDepthMap->registerRenderer(renderer);
}

void ParticleSystemManager::unregisterSoftParticlesRenderer(ParticleRenderer* renderer)
{
    mDepthMap->unregisterRenderer(renderer);
}

float ParticleSystemManager::getDepthScale() const
{
    return mDepthMap->getScale();
}

void ParticleSystemManager::setDepthScale(float depthScale)
{
    mDepthMap->setScale(depthScale);
}

const Ogre::String& ParticleSystemManager::getDepthTextureName() const
{
    return mDepthMap->getTextureName();
}

void ParticleSystemManager::setExternDepthTextureName(const Ogre::String& depthTextureName)
{
    mDepthMap->setExternTextureName(depthTextureName);
}

void ParticleSystemManager::resetExternDepthTextureName()
{
    mDepthMap->resetExternTextureName();
}

Linkable& ParticleSystemManager::_getDepthSource()
{
    return *mDepthMap;
}

// Other services

BoxSet* ParticleSystemManager::createBoxSet(const Ogre::String& name, Ogre::SceneManager* sceneManager,
                                            unsigned int poolSize)
{
    // The unchecked cast holds because the type name selects the factory that the manager
    // registered with the root for this class.
    return static_cast<BoxSet*>(createShapeSet(BoxSetFactory::SF_FACTORY_TYPE_NAME, name, sceneManager, poolSize));
}

void ParticleSystemManager::destroyBoxSet(BoxSet* set, Ogre::SceneManager* sceneManager)
{
    if (set)
        sceneManager->destroyMovableObject(set);
}

SphereSet* ParticleSystemManager::createSphereSet(const Ogre::String& name, Ogre::SceneManager* sceneManager,
                                                  unsigned int poolSize)
{
    return static_cast<SphereSet*>(
        createShapeSet(SphereSetFactory::SF_FACTORY_TYPE_NAME, name, sceneManager, poolSize));
}

void ParticleSystemManager::destroySphereSet(SphereSet* set, Ogre::SceneManager* sceneManager)
{
    if (set)
        sceneManager->destroyMovableObject(set);
}

void ParticleSystemManager::registerAttachable(Attachable* attachable, Ogre::SceneManager* sceneManager)
{
    if (attachable)
        sceneManager->injectMovableObject(attachable);
}

void ParticleSystemManager::unregisterAttachable(Attachable* attachable, Ogre::SceneManager* sceneManager)
{
    // Extracting takes the object out of the scene manager without destroying it, so its deletion
    // stays with the caller.
    if (attachable)
        sceneManager->extractMovableObject(attachable);
}

CameraDependency* ParticleSystemManager::createCameraDependency()
{
    // One object in the manager serves all callers: each call puts it back to these values and
    // returns the same address, so earlier pointers see the reset too. Callers must not delete it.
    mCameraDependency = CameraDependency(1000, false);
    return &mCameraDependency;
}

DynamicAttribute* ParticleSystemManager::createDynamicAttribute(DynamicAttribute::DynamicAttributeType type)
{
    return DynamicAttributeFactory::createDynamicAttribute(type);
}

} // namespace Sparkfield
