/*
 * Builds the weighted list of random actions from which a stress run on particle systems draws.
 * Each action takes what it needs from the World, states with w.require what must hold, and then
 * calls OGRE or the particle manager. As such a call can reach listeners that start further
 * actions, it is made under marks that tell those what is busy, and the World's own lists are put
 * in order beforehand. Parts that can be added, removed, cloned and destroyed alike share the Kind
 * template, which turns one description into a set of actions.
 */
#include "Stress/World.h"

#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

// An action picks all it needs first, and then makes one call that can reach a listener: afterwards, whatever it had
// picked may be gone.

namespace Sparkfield::Testing::Stress
{

namespace
{

using Busy = World::Busy;
using Manager = ParticleSystemManager;
using ParticleType = Particle::ParticleType;
using Technique = ParticleTechnique;

ParticleType particleType(World& w)
{
    return ParticleType(w.below(5));
}

float seconds(World& w)
{
    // Repeating 0.1 makes it the likeliest step. Zero is included so that updates and timers that
    // take no time are tried as well.
    return w.oneOf({0.0f, 0.05f, 0.1f, 0.1f, 0.3f});
}

// Scenes, cameras and nodes

Ogre::SceneManager* idleScene(World& w)
{
    Ogre::SceneManager* scene = w.scene();
    // Attaching marks the scenes it touches as well as the object and the node, so this one test
    // keeps a scene from being emptied while OGRE is still linking something in it.
    w.require(!w.is(Busy::Attaching, scene) && !w.is(Busy::Drawing));
    return scene;
}

/// Every system of the scene is gone, and the world has heard of each. A system that is telling the world an event has
/// told of its end too, unless that end had begun before: then the event is one that it owed, and the news of its end
/// follows once the listeners return.
void expectSystemsGone(World& w, const Ogre::SceneManager* scene)
{
    // A system whose deletion is under way may still be listed, so it is not counted as left
    // behind. Systems that belong to another scene do not count either, even if they hang on a
    // node of this one.
    const auto isLeft = [&](const ParticleSystem* each)
    { return !w.is(Busy::Deleting, each) && each->_getManager() == scene; };
    for (ParticleSystem* each : w.systems)
        if (isLeft(each) && w.is(Busy::Telling, each))
            w.endsOwed.emplace_back(each);
    EXPECT_TRUE(std::ranges::none_of(w.systems, [&](const ParticleSystem* each)
                                     { return isLeft(each) && !w.is(Busy::Telling, each); }));
}

/// As a host that loads a level again may: it makes objects of its own under the names that it listed before.
void maybeTakeNames(World& w, Ogre::SceneManager* scene)
{
    if (w.oneIn(2))
        w.takeNames(scene, true);
}

void clearScene(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    // Clearing a scene leaves its cameras, so their number is taken now and compared afterwards.
    const std::size_t cameras = scene->getCameras().size();
    // The names must be read while the objects still exist, and the World must drop its pointers
    // before they die. Neither can wait until after the call.
    w.noteNames(scene);
    w.forgetObjectsOf(scene);
    {
        // The inner braces end the mark as soon as the call returns, so the checks and the new
        // objects below come when the scene is no longer marked.
        const World::Mark clearing(w, Busy::Clearing, scene);
        scene->clearScene();
    }

    // Every node of the scene is gone too.
    const auto isHere = [=](const OwnedNode& own) { return own && own->getCreator() == scene; };
    EXPECT_TRUE(std::ranges::none_of(w.nodes, isHere));
    expectSystemsGone(w, scene);
    EXPECT_EQ(scene->getCameras().size(), cameras);
    maybeTakeNames(w, scene);
}

// OGRE destroys these without a clear, and leaves their nodes. The renderers make theirs again.

void destroyRenderedType(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    const std::string type = w.oneOf(World::RENDERED_TYPES);
    w.noteNames(scene, type);
    w.forgetObjectsOf(scene, type);
    w.expectObjectsMadeAgain();
    {
        const World::Mark clearing(w, Busy::Clearing, scene);
        // Lights and entities have a call of their own in OGRE besides the general one, and half
        // of the draws go each way. For other types no second draw is made.
        if (type == "Light" && w.oneIn(2))
            scene->destroyAllLights();
        else if (type == "Entity" && w.oneIn(2))
            scene->destroyAllEntities();
        else
            scene->destroyAllMovableObjectsByType(type);
    }
    maybeTakeNames(w, scene);
}

void destroyRenderedObject(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    // All candidates are gathered before one is drawn. Objects that belong to the host are passed
    // over, since the renderers would not make those again.
    std::vector<Ogre::MovableObject*> made;
    for (const std::string& type : World::RENDERED_TYPES)
        for (const auto& [name, object] : scene->getMovableObjects(type))
            if (!w.isHosts(object))
                made.push_back(object);
    Ogre::MovableObject* doomed = w.oneOf(made);
    // This reads the object, so it has to come before the object is destroyed.
    w.noteName(*doomed);
    w.expectObjectsMadeAgain();
    {
        const World::Mark clearing(w, Busy::Clearing, scene);
        scene->destroyMovableObject(doomed);
    }
    maybeTakeNames(w, scene);
}

void destroyNamesake(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    std::vector<World::Namesake*> here;
    // An entry may have outlived its object, in which case there is nothing left to destroy.
    for (World::Namesake& each : w.namesakes)
        if (each.scene == scene && each.object)
            here.push_back(&each);
    World::Namesake* doomed = w.oneOf(here);
    Ogre::MovableObject* object = doomed->object;
    // An object that hangs nowhere can go at once; otherwise its node must not be in the middle of
    // attaching or detaching.
    w.require(!object->getParentNode() || !w.is(Busy::Attaching, object->getParentNode()));
    // The listener is taken off and the entry removed by hand, so the destruction below has
    // nothing left to report for it.
    object->setListener(nullptr);
    // This ends the entry that doomed points to, which is why object was copied out of it above.
    w.namesakes.remove_if([=](const World::Namesake& each) { return &each == doomed; });
    const World::Mark clearing(w, Busy::Clearing, scene);
    scene->destroyMovableObject(object);
}

void emptyVisitedScene(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    // A visitor hangs on a node of this scene but was made by another one. It survives the call
    // below, while objects that its renderers made in this scene do not and have to be made again.
    const auto isVisitor = [=](const ParticleSystem* each)
    {
        const Ogre::SceneNode* node = each->getParentSceneNode();
        return node && node->getCreator() == scene && each->_getManager() != scene;
    };
    w.require(std::ranges::any_of(w.systems, isVisitor));
    w.noteNames(scene);
    w.forgetObjectsOf(scene);
    w.expectObjectsMadeAgain();
    {
        const World::Mark clearing(w, Busy::Clearing, scene);
        scene->destroyAllMovableObjects();
    }
    // This looks at the systems that the scene made itself, so the visitors may well still be
    // there.
    expectSystemsGone(w, scene);
    maybeTakeNames(w, scene);
}

void destroyScene(World& w)
{
    Ogre::SceneManager* scene = idleScene(w);
    w.forgetObjectsOf(scene);
    const World::Mark clearing(w, Busy::Clearing, scene);
    // The scene leaves the list first, so that a listener called during its destruction cannot
    // draw it.
    std::erase(w.scenes, scene);
    w.engine.root().destroySceneManager(scene);
    // Other actions draw a scene without asking whether there is one, so the last to go is
    // replaced at once.
    if (w.scenes.empty())
        w.addScene();
}

void destroyCamera(World& w)
{
    Ogre::Camera* camera = w.camera();
    // A frame being drawn may still be using the camera.
    w.require(!w.is(Busy::Drawing));
    camera->getSceneManager()->destroyCamera(camera);
}

void moveCamera(World& w)
{
    Ogre::Camera* camera = w.camera();
    // On its first move a camera gets a node of its own under the root of its scene. Later moves
    // only shift that node.
    if (!camera->isAttached())
        w.addNode(camera->getSceneManager()->getRootSceneNode())->attachObject(camera);
    // Seen from the origin, 500 and 1500 lie on either side of the distance of 1000 that "set
    // levels of detail" uses, so moving between them can switch levels. A camera looks along
    // negative z, so from -5000 whatever is near the origin lies behind it.
    camera->getParentNode()->setPosition(0, 0, w.oneOf({500.0f, 1500.0f, 500.0f, 1500.0f, -5000.0f}));
}

void createNode(World& w)
{
    // Nodes are made more readily than they are used up, so the cap keeps a long run from growing
    // without end.
    w.require(w.nodes.size() < World::MAX_NODES);
    // Half of the nodes go below an existing one, which gives trees of some depth for the actions
    // that destroy children.
    w.addNode(w.oneIn(2) ? w.node() : w.scene()->getRootSceneNode());
}

void moveNode(World& w)
{
    Ogre::SceneNode* node = w.node();
    node->setPosition(w.place());
    // The turn adds to the earlier ones, whereas position and scale replace what was there.
    node->yaw(Ogre::Degree(float(w.below(90))));
    node->setScale(Ogre::Vector3(w.oneOf({1.0f, 1.0f, 2.0f})));
}

void destroyNode(World& w)
{
    Ogre::SceneNode* node = w.node();
    node->getCreator()->destroySceneNode(node);
}

void destroyChildNodes(World& w)
{
    Ogre::SceneNode* node = w.node();
    // An object being attached marks the scene of its node, so this covers the children too,
    // however deep they are.
    w.require(!w.is(Busy::Attaching, node->getCreator()));
    if (w.oneIn(2))
        node->removeAndDestroyAllChildren();
    else
        w.manager().removeAndDestroyDanglingSceneNodes(node);
}

/// Stands while OGRE attaches the object to the node or to a bone of the entity, or detaches it.
class Attaching
{
public:
    // The object may come from another scene than the node, so both scenes are marked. A listener
    // then finds any of the four busy.
    Attaching(World& w, const Ogre::MovableObject* object, const Ogre::SceneNode* node)
    {
        mark(w, {object, node, node->getCreator(), object->_getManager()});
    }

    Attaching(World& w, const Ogre::MovableObject* object, const Ogre::Entity* entity)
    {
        mark(w, {object, entity, entity->_getManager(), object->_getManager()});
        // Work on a bone also touches the node that carries the entity, if it has one, and that
        // node must not be changed meanwhile either.
        if (const Ogre::SceneNode* node = entity->getParentSceneNode())
            mark(w, {node});
    }

private:
    void mark(World& w, std::initializer_list<const void*> objects)
    {
        for (const void* object : objects)
            mMarks.emplace_back(w, Busy::Attaching, object);
    }

    // A list builds each mark in place and does not move it when more are added. The marks end
    // together with this object.
    std::list<World::Mark> mMarks;
};

/// OGRE throws for an object that is attached already, or that has the name of one on the same holder.
void requireAttachable(World& w, const Ogre::MovableObject* object, const std::vector<Ogre::MovableObject*>& holds)
{
    const auto isNamesake = [=](const Ogre::MovableObject* other) { return other->getName() == object->getName(); };
    w.require(!object->isAttached() && std::ranges::none_of(holds, isNamesake));
}

void attach(World& w, Ogre::MovableObject* object, Ogre::SceneNode* node)
{
    // This comes before the marks, since it inspects the node as it is before OGRE changes it.
    requireAttachable(w, object, node->getAttachedObjects());
    const Attaching attaching(w, object, node);
    node->attachObject(object);
}

void attach(World& w, Ogre::MovableObject* object, Ogre::Entity* entity)
{
    // Names are compared across the whole entity, not just the bone, because OGRE keeps its
    // attached objects in one collection.
    requireAttachable(w, object, entity->getAttachedObjects());
    // The bone is drawn before anything is marked, so that only OGRE's own call runs under the
    // marks.
    const std::string& bone = w.oneOf(World::BONES);
    const Attaching attaching(w, object, entity);
    entity->attachObjectToBone(bone, object);
}

/// The depth map of soft particles moves to a new name, and leaves the host's texture alone.
void takeDepthTextureName(World& w)
{
    w.require(!w.is(Busy::Drawing));
    auto& textures = Ogre::TextureManager::getSingleton();
    const std::string name = w.manager().getDepthTextureName();
    w.require(!name.empty()); // Until the first soft renderer is drawn.
    // The current texture has to go first, as its name could not be given to another while it is
    // registered.
    if (const Ogre::TexturePtr depth = textures.getByName(name, Ogre::RGN_DEFAULT))
        textures.remove(depth);

    // The host's texture takes one of three forms: one that is declared but has no content yet, a
    // small ordinary one, or a float render target, which comes closest to a depth map.
    switch (w.below(3))
    {
    case 0:
        textures.create(name, Ogre::RGN_DEFAULT);
        break;
    case 1:
        textures.createManual(name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_BYTE_RGBA);
        break;
    default:
        textures.createManual(name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 16, 16, 0, Ogre::PF_FLOAT32_R,
                              Ogre::TU_RENDERTARGET);
    }
}

// Systems

/// One that is the host's to attach and detach.
ParticleSystem* movableSystem(World& w)
{
    ParticleSystem* system = w.system();
    // A system marked for emission belongs to the pool of a technique, which attaches and detaches
    // it itself.
    w.require(!system->_isMarkedForEmission() && !w.is(Busy::Attaching, system));
    // The system may be idle while its node or its entity is busy with another object, so the
    // holders are tested as well.
    w.require(!system->isAttached() || !w.is(Busy::Attaching, system->getParentSceneNode()));
    w.require(!w.is(Busy::Attaching, entityHolding(*system)));
    return system;
}

/// An entity that is the host's to attach to, detach from and destroy.
Ogre::Entity* idleEntity(World& w)
{
    Ogre::Entity* entity = w.entity();
    w.require(!entity->getParentSceneNode() || !w.is(Busy::Attaching, entity->getParentSceneNode()));
    return entity;
}

void detach(World& w, ParticleSystem* system)
{
    // The bone is tested first because OGRE's getParentSceneNode answers with the node of the
    // entity for an object on a bone. The branch below would then ask a node to detach what it
    // does not hold.
    if (Ogre::Entity* entity = entityHolding(*system))
    {
        const Attaching attaching(w, system, entity);
        entity->detachObjectFromBone(system);
        return;
    }

    Ogre::SceneNode* node = system->getParentSceneNode();
    // A system that hangs nowhere is left as it is, so the callers need not ask beforehand.
    if (!node)
        return;

    const Attaching attaching(w, system, node);
    node->detachObject(system);
}

void moveSystem(World& w)
{
    // Detaching can reach a listener that destroys this very system, so a Link is held across the
    // call instead of a bare pointer.
    const Link<ParticleSystem> system = movableSystem(w);
    detach(w, system);
    // The system is looked up again before it is attached, since it may have gone in the meantime.
    // The node is drawn only now, because one drawn earlier might have gone too.
    w.require(std::ranges::count(w.systems, system.get()) > 0);
    attach(w, system, w.node());
}

void moveSystemToBone(World& w)
{
    const Link<ParticleSystem> system = movableSystem(w);
    detach(w, system);
    w.require(std::ranges::count(w.systems, system.get()) > 0);
    // The entity is drawn after the system has been detached, for the same reason as the node in
    // moveSystem.
    attach(w, system, idleEntity(w));
}

void detachAllFromBones(World& w)
{
    idleEntity(w)->detachAllObjectsFromBone();
}

void destroyEntity(World& w)
{
    Ogre::Entity* entity = idleEntity(w);
    Ogre::SceneManager* scene = entity->_getManager();
    // The list lets go of the entity before OGRE destroys it, so a listener cannot draw one that
    // is half gone.
    std::erase(w.entities, entity);
    const World::Mark clearing(w, Busy::Clearing, scene);
    scene->destroyEntity(entity);
}

ParticleSystem* createSystem(World& w)
{
    w.require(w.systems.size() < World::MAX_SYSTEMS);
    Ogre::SceneManager* scene = w.scene();
    const std::string name = w.oneIn(2) ? w.name() : w.freshName();
    // The name must be free with the manager and in the scene, since each of them keeps names of
    // its own.
    w.require(!w.manager().getParticleSystem(name) && !scene->hasMovableObject(name, "SFParticleSystem"));

    // About one system in ten starts empty, without a template.
    ParticleSystem* system = w.oneIn(10) ? w.manager().createParticleSystem(name, scene)
                                         : w.manager().createParticleSystem(name, w.templateName(), scene);
    system->suppressNotifyEmissionChange(false);
    w.addSystem(system);
    return system;
}

void playSystem(World& w)
{
    const Link<ParticleSystem> system = createSystem(w);
    attach(w, system, w.addNode(system->getSceneManager()->getRootSceneNode()));
    // Attaching can reach a listener too, so the system is started only if the World still lists
    // it.
    w.require(std::ranges::count(w.systems, system.get()) > 0);
    system->start();
}

void destroySystem(World& w)
{
    ParticleSystem* system = w.system();
    // Nothing is required here: the manager has to cope with this call at any moment, even while
    // the system is being attached or is telling of an event.
    w.manager().destroyParticleSystem(system, system->getSceneManager());
}

void destroySystemThroughScene(World& w)
{
    ParticleSystem* system = w.system();
    Ogre::SceneManager* scene = system->getSceneManager();
    // OGRE destroys the system here without asking the manager, so neither the system nor its
    // scene may be in the middle of something. A system without a scene has nobody to ask.
    w.require(scene && !w.is(Busy::Attaching, system) && !w.is(Busy::Clearing, scene));
    // Only the manager may destroy what hangs on an entity that OGRE is attaching to or detaching from.
    w.require(!w.is(Busy::Attaching, entityHolding(*system)));
    const World::Mark clearing(w, Busy::Clearing, scene);
    scene->destroyMovableObject(system);
}

void takeUpEmittedSystem(World& w)
{
    std::vector<ParticleSystem*> emitted;
    // The pool is walked to its end before anything is drawn or changed. The system drawn then
    // joins w.systems, so the other actions can hit it while its technique still counts it as
    // emitted; movableSystem sorts such systems out.
    w.technique()->_getParticlePool()->forEachActive<ParticleSystem>(ParticleType::System, [&](ParticleSystem& system)
                                                                     { emitted.push_back(&system); });
    w.addSystem(w.oneOf(emitted));
}

void assignSystem(World& w)
{
    // Target and source are drawn independently, so a system may be assigned to itself.
    ParticleSystem* target = w.system();
    *target = w.oneIn(2) ? *w.system() : *w.manager().getParticleSystemTemplate(w.templateName());
}

// Techniques and components

void setQuotas(World& w, Technique* technique)
{
    // Zero is among the values, so a quota can be taken away altogether while particles of that
    // kind are alive.
    technique->setVisualParticleQuota(w.below(12));
    technique->setEmittedEmitterQuota(w.below(4));
    technique->setEmittedAffectorQuota(w.below(4));
    technique->setEmittedTechniqueQuota(w.below(3));
    technique->setEmittedSystemQuota(w.below(3));
}

/// The calls for one kind of part, and for the owner that holds such parts.
template <class Owner, class Part>
struct Kind
{
    // This word ends the name of each action: "clone one" and "emitter" give "clone one emitter".
    std::string word;
    Owner* (*owner)(World&);
    std::function<Part*(World&)> create;
    // Must give null for the first index past the end, because pick counts upwards until it meets
    // null.
    std::function<Part*(Owner*, std::size_t)> get;
    void (Owner::*add)(Part*);
    void (Owner::*remove)(Part*);
    void (Owner::*destroyAll)();
    Part* (Manager::*clone)(Part*);
    void (Manager::*destroy)(Part*);

    // Gathers the parts of this owner and draws one. The number found so far serves as the next
    // index, so no separate count is needed.
    Part* pick(World& w, Owner* from) const
    {
        std::vector<Part*> parts;
        while (Part* part = get(from, parts.size()))
            parts.push_back(part);
        return w.oneOf(parts);
    }

    // For callers that do not need to know the owner. Those that do, such as "remove one", pick
    // the owner first and pass it in.
    Part* pick(World& w) const { return pick(w, owner(w)); }

    // The spare leaves the list before it is handed over, so it cannot be added to a second owner
    // or destroyed twice.
    Part* takeSpare(World& w) const
    {
        Part* spare = w.oneOf(w.spares<Part>());
        std::erase(w.spares<Part>(), spare);
        return spare;
    }

    void addActionsTo(std::vector<Action>& actions) const
    {
        const auto row = [&](const std::string& verb, unsigned weight, void (*run)(const Kind&, World&)) {
            // The action keeps a copy of the whole Kind, so it does not depend on how long the
            // original lives. The functions given to row capture nothing, which is what lets them
            // be passed as plain pointers.
            actions.push_back({verb + " " + word, weight, [kind = *this, run](World& w) { run(kind, w); }});
        };
        row("add a new", 3,
            [](const Kind& kind, World& w)
            {
                // The owner comes first, so that a part is made only once there is somebody to
                // take it.
                Owner* to = kind.owner(w);
                (to->*kind.add)(kind.create(w));
            });
        row("add a spare", 3,
            [](const Kind& kind, World& w)
            {
                // If the spare were taken first and no owner found, it would have left the list
                // without going anywhere.
                Owner* to = kind.owner(w);
                (to->*kind.add)(kind.takeSpare(w));
            });
        row("remove one", 2,
            [](const Kind& kind, World& w)
            {
                Owner* from = kind.owner(w);
                Part* part = kind.pick(w, from);
                (from->*kind.remove)(part);
                // A removed part has no owner any more. The list of spares keeps it until it is
                // added again or destroyed.
                w.spares<Part>().push_back(part);
            });
        row("clone one", 2,
            [](const Kind& kind, World& w) { w.spares<Part>().push_back((w.manager().*kind.clone)(kind.pick(w))); });
        row("destroy one", 1, [](const Kind& kind, World& w) { (w.manager().*kind.destroy)(kind.pick(w)); });
        row("destroy a spare", 1, [](const Kind& kind, World& w) { (w.manager().*kind.destroy)(kind.takeSpare(w)); });
        row("destroy every", 1, [](const Kind& kind, World& w) { (kind.owner(w)->*kind.destroyAll)(); });
    }
};

template <class Part>
Part* named(World& w, Part* part)
{
    // Emitters draw the name of what they emit from the same source, so a part named here can be
    // the one that an emitter asks for.
    part->setName(w.name());
    return part;
}

Technique* anyTechnique(World& w)
{
    return w.technique();
}

const Kind<ParticleSystem, Technique> TECHNIQUES{"technique",
                                                 [](World& w) { return w.system(); },
                                                 [](World& w)
                                                 {
                                                     // A new technique would be empty. Quotas, an emitter
                                                     // and a listener let it emit, and report events, as
                                                     // soon as it is added.
                                                     Technique* technique = named(w, w.manager().createTechnique());
                                                     setQuotas(w, technique);
                                                     technique->createEmitter("Point");
                                                     technique->addTechniqueListener(w.listener());
                                                     return technique;
                                                 },
                                                 [](ParticleSystem* system, std::size_t index)
                                                 { return system->getTechnique(index); },
                                                 &ParticleSystem::addTechnique,
                                                 &ParticleSystem::removeTechnique,
                                                 &ParticleSystem::destroyAllTechniques,
                                                 &Manager::cloneTechnique,
                                                 &Manager::destroyTechnique};

const Kind<Technique, ParticleEmitter> EMITTERS{
    "emitter",
    anyTechnique,
    [](World& w) { return named(w, w.manager().createEmitter(w.type("emitter"))); },
    [](Technique* technique, std::size_t index) { return technique->getEmitter(index); },
    &Technique::addEmitter,
    &Technique::removeEmitter,
    &Technique::destroyAllEmitters,
    &Manager::cloneEmitter,
    &Manager::destroyEmitter};

const Kind<Technique, ParticleAffector> AFFECTORS{
    "affector",
    anyTechnique,
    [](World& w) { return named(w, w.manager().createAffector(w.type("affector"))); },
    [](Technique* technique, std::size_t index) { return technique->getAffector(index); },
    &Technique::addAffector,
    &Technique::removeAffector,
    &Technique::destroyAllAffectors,
    &Manager::cloneAffector,
    &Manager::destroyAffector};

const Kind<Technique, ParticleObserver> OBSERVERS{
    "observer",
    anyTechnique,
    [](World& w) { return named(w, w.manager().createObserver(w.type("observer"))); },
    [](Technique* technique, std::size_t index) { return technique->getObserver(index); },
    &Technique::addObserver,
    &Technique::removeObserver,
    &Technique::destroyAllObservers,
    &Manager::cloneObserver,
    &Manager::destroyObserver};

// The owner is an observer here, so a technique is drawn first and then one of its observers. As
// for the other kinds, the entries follow the order of the members of Kind.
const Kind<ParticleObserver, ParticleEventHandler> HANDLERS{
    "handler",
    [](World& w) { return OBSERVERS.pick(w); },
    [](World& w) { return w.manager().createEventHandler(w.type("handler")); },
    [](ParticleObserver* observer, std::size_t index) { return observer->getEventHandler(index); },
    &ParticleObserver::addEventHandler,
    &ParticleObserver::removeEventHandler,
    &ParticleObserver::destroyAllEventHandlers,
    &Manager::cloneEventHandler,
    &Manager::destroyEventHandler};

// What a technique is given here are templates of behaviours, hence the calls with an underscore.
const Kind<Technique, ParticleBehaviour> BEHAVIOURS{
    "behaviour",
    anyTechnique,
    [](World& w) { return w.manager().createBehaviour(w.type("behaviour")); },
    [](Technique* technique, std::size_t index) { return technique->_getBehaviourTemplate(index); },
    &Technique::_addBehaviourTemplate,
    &Technique::_removeBehaviourTemplate,
    &Technique::_destroyAllBehaviourTemplates,
    &Manager::cloneBehaviour,
    &Manager::destroyBehaviour};

const Kind<Technique, Extern> EXTERNS{"extern",
                                      anyTechnique,
                                      [](World& w) { return w.manager().createExtern(w.type("extern")); },
                                      [](Technique* technique, std::size_t index)
                                      { return technique->getExtern(index); },
                                      &Technique::addExtern,
                                      &Technique::removeExtern,
                                      &Technique::destroyAllExterns,
                                      &Manager::cloneExtern,
                                      &Manager::destroyExtern};

// A technique has one renderer, so get answers for index 0 alone. Without that test it would give
// the same renderer for every index, and the loop in pick would never end.
const Kind<Technique, ParticleRenderer> RENDERERS{
    "renderer",
    anyTechnique,
    [](World& w)
    {
        ParticleRenderer* renderer = w.manager().createRenderer(w.type("renderer"));
        // An entity renderer needs a mesh before it can show anything; the other renderers have no
        // such name to set.
        if (auto* entities = dynamic_cast<EntityRenderer*>(renderer))
            entities->setMeshName("Square.mesh");
        return renderer;
    },
    [](Technique* technique, std::size_t index) { return index == 0 ? technique->getRenderer() : nullptr; },
    &Technique::setRenderer,
    &Technique::removeRenderer,
    &Technique::destroyRenderer,
    &Manager::cloneRenderer,
    &Manager::destroyRenderer};

void changeWhatIsEmitted(World& w)
{
    ParticleEmitter* emitter = EMITTERS.pick(w);
    // Kind and name are drawn independently, so the name may well belong to no part, or to a part
    // of another kind. Both have to be borne.
    emitter->setEmitsType(particleType(w));
    emitter->setEmitsName(w.name());
}

void attachExtern(World& w)
{
    // An extern need not be attachable, and the cast gives null for one that is not.
    auto* attachable = dynamic_cast<Attachable*>(EXTERNS.pick(w));
    w.require(attachable);
    attach(w, attachable, w.node());
}

void forceEmission(World& w)
{
    Technique* technique = w.technique();
    // The emitter is picked from the same technique that is told to emit, and the number asked for
    // is 1 to 4.
    technique->forceEmission(EMITTERS.pick(w, technique), 1 + w.below(4));
}

void copyTechnique(World& w)
{
    Technique* source = w.technique();
    // Both are drawn independently, so a technique may be copied onto itself.
    source->copyAttributesTo(w.technique());
}

void replaceTemplate(World& w)
{
    const std::string name = w.templateName();
    ParticleSystem* system = w.system();

    // A ring of templates would be sound, but its thousand copies take minutes.
    const bool isEmitted = name.size() == 1;
    // The written script serves to search the whole system at once: "system_particle" in it means
    // that some emitter emits systems. Such a system may not take the place of a template with a
    // one-letter name.
    w.require(!isEmitted || w.manager().writeScript(system).find("system_particle") == std::string::npos);
    w.manager().replaceParticleSystemTemplate(name, system);
}

} // namespace

// Gives each action as a description, a weight and the call itself. A higher weight makes an
// action likelier; running a frame has by far the highest, so that the changes made between frames
// get time to take effect. The order of the entries matters as well, since a seed repeats a run
// only as long as the same draw leads to the same action.
std::vector<Action> allActions()
{
    // The object of a call is evaluated before its argument, so a seed means the same with every compiler.
    std::vector<Action> actions{
        {"run a frame", 90, [](World& w) { w.frame(seconds(w)); }},

        {"create a scene", 2, [](World& w) { w.addScene(); }},
        {"clear a scene", 1, clearScene},
        {"destroy what the renderers make of one type", 2, destroyRenderedType},
        {"destroy an object that a renderer made", 2, destroyRenderedObject},
        {"destroy every object of a scene that shows a visitor", 1, emptyVisitedScene},
        {"make objects under the names of those that OGRE destroyed", 3,
         [](World& w) { w.takeNames(w.scene(), w.oneIn(2)); }},
        {"destroy an object made under such a name", 1, destroyNamesake},
        {"make a texture under the depth map's name", 1, takeDepthTextureName},
        {"destroy a scene", 1, destroyScene},
        {"create a camera", 10, [](World& w) { w.addCamera(w.scene()); }},
        {"move a camera", 10, moveCamera},
        {"destroy a camera", 1, destroyCamera},
        {"create a node", 2, createNode},
        {"move a node", 4, moveNode},
        {"hide or show a node", 1, [](World& w) { w.node()->setVisible(!w.oneIn(3)); }},
        {"empty a node", 1, [](World& w) { w.node()->detachAllObjects(); }},
        {"destroy a node", 3, destroyNode},
        {"destroy the children of a node", 2, destroyChildNodes},
        {"create an entity", 3, [](World& w) { w.addEntity(w.scene()); }},
        {"detach everything from the bones of an entity", 2, detachAllFromBones},
        {"destroy an entity", 2, destroyEntity},

        {"create a system", 2, createSystem},
        {"create, attach and start a system", 20, playSystem},
        {"take up an emitted system", 6, takeUpEmittedSystem},
        {"move a system to a node", 10, moveSystem},
        {"move a system to a bone", 8, moveSystemToBone},
        {"detach a system", 2, [](World& w) { detach(w, movableSystem(w)); }},
        {"destroy a system", 10, destroySystem},
        {"destroy a system through its scene", 1, destroySystemThroughScene},
        {"destroy all systems", 1, [](World& w) { w.manager().destroyAllParticleSystems(w.scene()); }},
        {"assign to a system", 2, assignSystem},
        {"write a system", 1, [](World& w) { w.manager().writeScript(w.system()); }},
        {"replace a template", 1, replaceTemplate},
        {"destroy a template", 1, [](World& w) { w.manager().destroyParticleSystemTemplate(w.name()); }},

        {"start", 15, [](World& w) { w.system()->start(); }},
        {"start for a while", 1, [](World& w) { w.system()->start(seconds(w)); }},
        {"start and fade", 1, [](World& w) { w.system()->startAndStopFade(seconds(w)); }},
        {"prepare", 2, [](World& w) { w.system()->prepare(); }},
        {"pause", 1, [](World& w) { w.system()->pause(); }},
        {"pause for a while", 1, [](World& w) { w.system()->pause(seconds(w)); }},
        {"resume", 2, [](World& w) { w.system()->resume(); }},
        {"fade", 2, [](World& w) { w.system()->stopFade(); }},
        {"stop", 5, [](World& w) { w.system()->stop(); }},
        {"update by hand", 4, [](World& w) { w.system()->_update(seconds(w)); }},
        {"switch the controller", 1, [](World& w) { w.system()->setUseController(w.oneIn(2)); }},
        {"set a fast-forward", 1, [](World& w) { w.system()->setFastForward(seconds(w), 0.1f); }},
        {"set an interval", 1, [](World& w) { w.system()->setIterationInterval(seconds(w)); }},
        {"rescale", 2, [](World& w) { w.system()->setScale(Ogre::Vector3(float(w.below(3)))); }},
        {"rescale velocity", 1, [](World& w) { w.system()->setScaleVelocity(float(w.below(3))); }},
        {"keep local", 1, [](World& w) { w.system()->setKeepLocal(w.oneIn(2)); }},
        {"set levels of detail", 2, [](World& w) { w.system()->setLodDistances({1000}); }},
        {"switch smooth levels", 1, [](World& w) { w.system()->setSmoothLod(w.oneIn(2)); }},
        {"set the main camera", 1, [](World& w) { w.system()->setMainCamera(w.camera()); }},
        {"set the queue group", 1,
         [](World& w) {
             w.system()->setRenderQueueGroup(w.oneOf({50, 60}));
         }},

        {"listen to a system", 2, [](World& w) { w.system()->addParticleSystemListener(w.listener()); }},
        {"leave a system", 1, [](World& w) { w.system()->removeParticleSystemListener(w.listener()); }},
        {"listen to a technique", 10, [](World& w) { w.technique()->addTechniqueListener(w.listener()); }},
        {"leave a technique", 1, [](World& w) { w.technique()->removeTechniqueListener(w.listener()); }},
        {"delete a listener", 1, [](World& w) { w.listeners[0] = std::make_unique<World::Listener>(w); }},

        {"change quotas", 4, [](World& w) { setQuotas(w, w.technique()); }},
        {"change a material", 2,
         [](World& w) {
             w.technique()->setMaterialName(w.oneOf({"Flat", "Unknown", ""}));
         }},
        {"change a level", 1, [](World& w) { w.technique()->setLodIndex(w.below(2)); }},
        {"switch a technique", 2, [](World& w) { w.technique()->setEnabled(w.oneIn(2)); }},
        {"switch an emitter", 1, [](World& w) { EMITTERS.pick(w)->setEnabled(w.oneIn(2)); }},
        {"switch sorting", 1, [](World& w) { RENDERERS.pick(w)->setSorted(w.oneIn(2)); }},
        {"switch soft particles", 2, [](World& w) { RENDERERS.pick(w)->setUseSoftParticles(w.oneIn(2)); }},
        {"hide or show a renderer", 1, [](World& w) { RENDERERS.pick(w)->setVisible(w.oneIn(2)); }},
        {"change what is emitted", 3, changeWhatIsEmitted},
        {"force emission", 4, forceEmission},
        {"free all particles", 1, [](World& w) { w.technique()->lockAllParticles(); }},
        {"copy onto a technique", 2, copyTechnique},
        {"attach an extern", 4, attachExtern},
    };
    // Adds seven actions for each of the eight kinds, 56 in all, in the order in which the kinds
    // stand here. The weights of one kind come to 13. A new kind needs a place in this list, or
    // its actions are never drawn.
    std::apply([&](const auto&... kinds) { (kinds.addActionsTo(actions), ...); },
               std::tie(TECHNIQUES, EMITTERS, AFFECTORS, OBSERVERS, HANDLERS, BEHAVIOURS, EXTERNS, RENDERERS));
    return actions;
}

} // namespace Sparkfield::Testing::Stress
