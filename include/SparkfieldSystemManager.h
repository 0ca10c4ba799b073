#pragma once

#include "SparkfieldCallScope.h"
#include "SparkfieldCameraDependency.h"
#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldLink.h"
#include "SparkfieldScriptWriter.h"

#include <OgreController.h>
#include <OgreFrameListener.h>
#include <OgreSingleton.h>

#include <map>
#include <memory>
#include <vector>

namespace Sparkfield
{

class AliasRegistry;
class Attachable;
class BoxSet;
class DepthMap;
class Extern;
class ExternFactory;
class IAlias;
class Linkable;
class ParticleAffector;
class ParticleAffectorFactory;
class ParticleBehaviour;
class ParticleBehaviourFactory;
class ParticleEmitter;
class ParticleEmitterFactory;
class ParticleEventHandler;
class ParticleEventHandlerFactory;
class ParticleObserver;
class ParticleObserverFactory;
class ParticlePool;
class ParticleRenderer;
class ParticleRendererFactory;
class ParticleSystem;
class ParticleTechnique;
class ScriptSupport;
class SphereSet;
class SystemRegistry;

/// The host's way into the library: templates, systems, and the factories of every kind of component. It exists while
/// the plug-in is installed.
///
/// A name that is taken raises `Ogre::ItemIdentityException`; an unknown template, type or alias raises
/// `Ogre::InvalidParametersException`. Either way nothing has changed.
class SPARKFIELD_EXPORT ParticleSystemManager : public ScriptWriter,
                                                public Ogre::FrameListener,
                                                public Ogre::Singleton<ParticleSystemManager>
{
public:
    /// The name of the texture unit through which a soft material reads the depth texture.
    static inline const Ogre::String SF_DEPTH_MAP_COMP_NAME = "SparkfieldDepthMap";
    /// The scaled depth that a depth texture stores as 1.
    static constexpr float WHITE_DEPTH = 1e6f;

    ParticleSystemManager();
    /// Destroys every system that is still alive.
    ~ParticleSystemManager() override;

    static ParticleSystemManager& getSingleton();
    /// Null while the plug-in is not installed.
    static ParticleSystemManager* getSingletonPtr();

    // Systems

    /// A stopped copy of a template, for the host to attach to a node and start.
    ParticleSystem* createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                         Ogre::SceneManager* sceneManager);
    /// A system without techniques.
    ParticleSystem* createParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager);
    /// Null for an unknown or empty name.
    ParticleSystem* getParticleSystem(const Ogre::String& name) const;

    /// From inside one of its own events, the system falls silent at once and is destroyed when the frame ends. With a
    /// scene manager that does not hold it, the system only loses its name here.
    void destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager);
    void destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager);
    void destroyAllParticleSystems(Ogre::SceneManager* sceneManager);
    /// A name that no living system has, for one that a pool emits. Each manager numbers them from 0, so that what ran
    /// before it in the process does not change them.
    Ogre::String _nameEmittedSystem(const Ogre::String& templateName, const ParticlePool* pool);

    /// Destroys the children of the node whose names begin with "Sparkfield", as those of the library's own nodes do.
    void removeAndDestroyDanglingSceneNodes(Ogre::SceneNode* node);

    // Templates. The manager owns them; systems made from one do not follow its later changes. A template is stopped,
    // and so is each system made from it until it is started.

    /// An empty template, in the place of any of that name.
    ParticleSystem* createParticleSystemTemplate(const Ogre::String& name, const Ogre::String& resourceGroupName);
    /// Takes over a template that was made with `new`, and stops it.
    void addParticleSystemTemplate(const Ogre::String& name, ParticleSystem* systemTemplate);
    /// Makes the template of that name, if there is one, a copy of the system's techniques and settings.
    void replaceParticleSystemTemplate(const Ogre::String& name, ParticleSystem* system);
    /// Null for an unknown name.
    ParticleSystem* getParticleSystemTemplate(const Ogre::String& name) const;
    void destroyParticleSystemTemplate(const Ogre::String& name);
    void destroyAllParticleSystemTemplates();
    /// Appends the names, in ascending order.
    void particleSystemTemplateNames(std::vector<Ogre::String>& names) const;
    const Ogre::String& getLastCreatedParticleSystemTemplateName() const { return mLastCreatedTemplateName; }

    // Techniques

    /// A technique with a "Billboard" renderer.
    ParticleTechnique* createTechnique();
    ParticleTechnique* cloneTechnique(ParticleTechnique* technique);
    void destroyTechnique(ParticleTechnique* technique);

    // Components: the same seven operations for each kind.
    //
    // A factory stays its maker's, unless it is given to `destroy...Factory`; adding one replaces any of the same type,
    // and `get...Factory` gives null for an unknown type. A created or cloned component is the caller's until it is
    // added to a technique or destroyed here. Null clones to null, and destroying it does nothing.

    void addEmitterFactory(ParticleEmitterFactory* factory);
    ParticleEmitterFactory* getEmitterFactory(const Ogre::String& type) const;
    void removeEmitterFactory(const Ogre::String& type);
    void destroyEmitterFactory(const Ogre::String& type);
    ParticleEmitter* createEmitter(const Ogre::String& type);
    ParticleEmitter* cloneEmitter(ParticleEmitter* emitter);
    void destroyEmitter(ParticleEmitter* emitter);

    void addAffectorFactory(ParticleAffectorFactory* factory);
    ParticleAffectorFactory* getAffectorFactory(const Ogre::String& type) const;
    void removeAffectorFactory(const Ogre::String& type);
    void destroyAffectorFactory(const Ogre::String& type);
    ParticleAffector* createAffector(const Ogre::String& type);
    ParticleAffector* cloneAffector(ParticleAffector* affector);
    void destroyAffector(ParticleAffector* affector);

    void addObserverFactory(ParticleObserverFactory* factory);
    ParticleObserverFactory* getObserverFactory(const Ogre::String& type) const;
    void removeObserverFactory(const Ogre::String& type);
    void destroyObserverFactory(const Ogre::String& type);
    ParticleObserver* createObserver(const Ogre::String& type);
    ParticleObserver* cloneObserver(ParticleObserver* observer);
    void destroyObserver(ParticleObserver* observer);

    void addEventHandlerFactory(ParticleEventHandlerFactory* factory);
    ParticleEventHandlerFactory* getEventHandlerFactory(const Ogre::String& type) const;
    void removeEventHandlerFactory(const Ogre::String& type);
    void destroyEventHandlerFactory(const Ogre::String& type);
    ParticleEventHandler* createEventHandler(const Ogre::String& type);
    ParticleEventHandler* cloneEventHandler(ParticleEventHandler* eventHandler);
    void destroyEventHandler(ParticleEventHandler* eventHandler);

    void addRendererFactory(ParticleRendererFactory* factory);
    ParticleRendererFactory* getRendererFactory(const Ogre::String& type) const;
    void removeRendererFactory(const Ogre::String& type);
    void destroyRendererFactory(const Ogre::String& type);
    ParticleRenderer* createRenderer(const Ogre::String& type);
    ParticleRenderer* cloneRenderer(ParticleRenderer* renderer);
    void destroyRenderer(ParticleRenderer* renderer);

    void addExternFactory(ExternFactory* factory);
    ExternFactory* getExternFactory(const Ogre::String& type) const;
    void removeExternFactory(const Ogre::String& type);
    void destroyExternFactory(const Ogre::String& type);
    Extern* createExtern(const Ogre::String& type);
    Extern* cloneExtern(Extern* externObject);
    void destroyExtern(Extern* externObject);

    void addBehaviourFactory(ParticleBehaviourFactory* factory);
    ParticleBehaviourFactory* getBehaviourFactory(const Ogre::String& type) const;
    void removeBehaviourFactory(const Ogre::String& type);
    void destroyBehaviourFactory(const Ogre::String& type);
    ParticleBehaviour* createBehaviour(const Ogre::String& type);
    ParticleBehaviour* cloneBehaviour(ParticleBehaviour* behaviour);
    void destroyBehaviour(ParticleBehaviour* behaviour);

    // Aliases. The manager owns them.

    void addAlias(IAlias* alias);
    IAlias* getAlias(const Ogre::String& aliasName) const;
    void destroyAlias(IAlias* alias);
    void destroyAllAliasses();
    std::map<Ogre::String, IAlias*>* _getAliasMap();

    // Script output

    /// Writes the system as a script, to the serializer's path followed by the file name.
    void writeScript(const ParticleSystem* system, const Ogre::String& fileName);
    /// The system as a script. The text stays valid until the next call.
    const Ogre::String& writeScript(const ParticleSystem* system);
    ParticleScriptSerializer* getParticleScriptSerializer() const;

    // The depth map. Soft renderers ask for it by themselves; there is one, drawn with the camera of the first to ask.

    /// Creates the depth map unless there is one, or a texture of the host. False if there still is none.
    bool notifyDepthMapNeeded(Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    /// Has the depth drawn from the next frame on, for as long as camera and scene manager live. Needs GLSL and a
    /// camera with a viewport. The texture keeps the size that the viewport had the first time.
    void createDepthMap(Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    /// Stops the drawing. The texture, the material and the programs stay, to be used again.
    void destroyDepthMap();

    /// A registered renderer is left out of the depth map, which is destroyed when the last one is unregistered.
    void registerSoftParticlesRenderer(ParticleRenderer* renderer);
    void unregisterSoftParticlesRenderer(ParticleRenderer* renderer);

    /// What distances are multiplied by before particles fade by them: 100 makes the defaults suit a scene in metres.
    /// A material takes the value when it is made, so set it before the first soft particle is drawn.
    float getDepthScale() const;
    void setDepthScale(float depthScale);

    /// The host's texture if one is set, else the library's; empty before that is made. The library's moves to a new
    /// name when the host gives one of its own textures the old one.
    const Ogre::String& getDepthTextureName() const;
    /// Makes renderers that turn soft from now on read a texture of the host, and the library draw none for them.
    ///
    /// The texture covers the viewport, the way up that OGRE draws to a render texture, and is up to date before the
    /// particles are drawn. It needs the precision of `Ogre::PF_FLOAT32_R`. Its red channel holds
    ///
    ///     depth * getDepthScale() / WHITE_DEPTH
    ///
    /// where `depth` is how far the nearest surface lies in front of the camera, along its axis and in world units (the
    /// negated z of view space). 1 or more means that there is no surface, so clear the texture to white.
    void setExternDepthTextureName(const Ogre::String& depthTextureName);
    /// Soft renderers go back to the library's depth map when they are next drawn.
    void resetExternDepthTextureName();
    /// Links to this are cut when soft renderers have to ask for the depth map again.
    Linkable& _getDepthSource();

    // Other services

    /// A set with a pool of its own shapes, on no node yet. It belongs to the scene manager.
    BoxSet* createBoxSet(const Ogre::String& name, Ogre::SceneManager* sceneManager, unsigned int poolSize);
    void destroyBoxSet(BoxSet* set, Ogre::SceneManager* sceneManager);
    SphereSet* createSphereSet(const Ogre::String& name, Ogre::SceneManager* sceneManager, unsigned int poolSize);
    void destroySphereSet(SphereSet* set, Ogre::SceneManager* sceneManager);

    /// Lists the attachable among the movable objects of a scene manager, until it is unregistered.
    void registerAttachable(Attachable* attachable, Ogre::SceneManager* sceneManager);
    void unregisterAttachable(Attachable* attachable, Ogre::SceneManager* sceneManager);

    /// Lends out the manager's one dependency, reset to a threshold of 1000. A setter that is given it keeps a copy.
    CameraDependency* createCameraDependency();
    bool _owns(const CameraDependency* dependency) const { return dependency == &mCameraDependency; }

    /// The caller's until it is given to a setter; null for an unknown type.
    DynamicAttribute* createDynamicAttribute(DynamicAttribute::DynamicAttributeType type);

    /// Whether naming a material also loads it.
    bool isAutoLoadMaterials() const { return mAutoLoadMaterials; }
    void setAutoLoadMaterials(bool autoLoad) { mAutoLoadMaterials = autoLoad; }

    bool frameStarted(const Ogre::FrameEvent& event) override;
    bool frameEnded(const Ogre::FrameEvent& event) override;
    /// For a controller that has to go while OGRE is calling it.
    void _destroyAtFrameEnd(Ogre::Controller<float>* controller) { mRetiredControllers.push_back(controller); }
    void _pushOwedEventsAtFrameEnd(ParticleSystem* system);

    void write(ParticleScriptSerializer*, const IElement*) override {}

protected:
    friend class ParticleSystemFactory;

    ParticleSystem* _createSystemImpl(const Ogre::String& name);
    ParticleSystem* _createSystemImpl(const Ogre::String& name, const Ogre::String& templateName);
    void _destroySystemImpl(ParticleSystem* system);

private:
    struct Factories;
    class RootRegistrations;

    void destroyRetiredControllers();

    /// First, since renderers unregister as they are destroyed.
    std::unique_ptr<DepthMap> mDepthMap;
    std::unique_ptr<Factories> mFactories;
    std::unique_ptr<ScriptSupport> mScripts;
    std::unique_ptr<AliasRegistry> mAliases;
    std::unique_ptr<SystemRegistry> mSystems;
    std::map<Ogre::String, Owned<ParticleSystem>> mTemplates;
    Ogre::String mLastCreatedTemplateName;
    std::vector<Ogre::Controller<float>*> mRetiredControllers;
    std::vector<Link<ParticleSystem>> mOwingEvents;
    CameraDependency mCameraDependency;
    bool mAutoLoadMaterials = true;
    std::unique_ptr<RootRegistrations> mRootRegistrations;
};

} // namespace Sparkfield
