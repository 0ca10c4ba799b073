/*
 * Plays random sequences of host actions against the particle library, one World per seed, and
 * checks what the library holds and leaves behind. playSeeds builds the World, play draws weighted
 * actions, and a listener may answer an event with further actions, nested inside the call that
 * raised it. Marks record which objects are busy at that moment, and the picking methods give up
 * rather than hand out one that must be left alone. end then tears everything down in one of
 * several ways and counts what remains in the scenes.
 */
#include "Stress/World.h"

#include "ParticleRenderers/SparkfieldChainRenderer.h"
#include "support/AllocationCounter.h"
#include "support/Files.h"
#include "support/Probes.h"
#include "support/RegisteredTypes.h"
#include "support/Resources.h"

#include <OgreCamera.h>
#include <OgreControllerManager.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTagPoint.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

// Weak, so the program links without the leak sanitizer too. The address is then null and has to
// be tested before the call.
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

namespace Sparkfield::Testing::Stress
{

namespace
{

// OGRE does not say how many of these it holds, other than to a derived class.

struct SceneCensus : Ogre::SceneManager
{
    // Naming the protected member through the derived class satisfies the access check, yet the
    // result is a pointer to a member of Ogre::SceneManager. It applies to any scene, and no
    // SceneCensus is ever made.
    static std::size_t nodes(Ogre::SceneManager& scene) { return (scene.*&SceneCensus::mSceneNodes).size(); }
    static std::size_t listeners(Ogre::SceneManager& scene) { return (scene.*&SceneCensus::mListeners).size(); }
};

struct CameraCensus : Ogre::Camera
{
    static std::size_t listeners(Ogre::Camera& camera) { return (camera.*&CameraCensus::mListeners).size(); }
};

/// What a renderer that hangs objects in the scene holds, and what of it someone else has destroyed.
struct SlotCensus : SlotRenderer
{
    // Counts the shared object and the slots' objects together: a shared one and no slots give 1,
    // no shared one and five filled slots give 5.
    static std::size_t held(SlotRenderer& renderer)
    {
        const auto isHeld = [](const SceneObject& scene) { return scene.getObject() != nullptr; };
        return isHeld(renderer.*&SlotCensus::mShared) +
               std::size_t(std::ranges::count_if((renderer.*&SlotCensus::getSlots)(),
                                                 [&](const auto& slot) { return isHeld(slot->scene); }));
    }

    /// Whether it holds all that it makes for the capacity: one chain object, or one object for each slot. Until its
    /// next update, it may not have seen a new quota, or the node of the entity whose bone it hangs on.
    static bool isSettled(SlotRenderer& renderer, std::size_t capacity)
    {
        const std::size_t objects = held(renderer);
        if (dynamic_cast<ChainRenderer*>(&renderer))
            return objects == 1;
        // A capacity of zero never counts as settled, as there would be nothing to compare later.
        return objects > 0 && objects == capacity && (renderer.*&SlotCensus::getSlots)().size() == capacity;
    }

    /// Each leaves its node behind. The slots of a chain renderer have nodes alone.
    static std::size_t lost(SlotRenderer& renderer)
    {
        // A slot that was never filled has neither node nor object and is not lost. Only a node
        // without its object shows that something was destroyed.
        const auto isLost = [](const SceneObject& scene) { return scene.getNode() && !scene.getObject(); };
        if (dynamic_cast<ChainRenderer*>(&renderer))
            return isLost(renderer.*&SlotCensus::mShared);
        return std::size_t(std::ranges::count_if((renderer.*&SlotCensus::getSlots)(),
                                                 [&](const auto& slot) { return isLost(slot->scene); }));
    }
};

using RendererVisit = std::function<void(SlotRenderer&, ParticleTechnique&)>;

// Declared ahead because the two overloads call each other: a technique can emit systems, which
// have techniques of their own.
void visitRenderers(ParticleSystem& system, const RendererVisit& visit);

/// Also those of the techniques and systems that it emitted.
void visitRenderers(ParticleTechnique& technique, const RendererVisit& visit)
{
    // A missing renderer, or one of another kind, is passed over, but the technique's pool is
    // still searched below.
    if (auto* renderer = dynamic_cast<SlotRenderer*>(technique.getRenderer()))
        visit(*renderer, technique);
    ParticlePool& pool = *technique._getParticlePool();
    pool.forEachActive<ParticleTechnique>(Particle::ParticleType::Technique,
                                          [&](ParticleTechnique& emitted) { visitRenderers(emitted, visit); });
    pool.forEachActive<ParticleSystem>(Particle::ParticleType::System,
                                       [&](ParticleSystem& emitted) { visitRenderers(emitted, visit); });
}

void visitRenderers(ParticleSystem& system, const RendererVisit& visit)
{
    for (std::size_t index = 0; index < system.getNumTechniques(); ++index)
        visitRenderers(*system.getTechnique(index), visit);
}

bool hangsOnANode(const ParticleTechnique& technique)
{
    const ParticleSystem* system = technique.getParentSystem();
    return system && system->getParentSceneNode();
}

// Compares with == alone, so a pointer can be looked up here even when its object may be gone.
template <class T, class Element>
bool holds(const std::vector<T>& list, const Element& element)
{
    return std::ranges::find(list, element) != list.end();
}

// Puts the technique before those it emitted. Unlike visitRenderers, it does not enter emitted
// systems.
void collect(ParticleTechnique& technique, std::vector<ParticleTechnique*>& techniques)
{
    techniques.push_back(&technique);
    technique._getParticlePool()->forEachActive<ParticleTechnique>(
        Particle::ParticleType::Technique, [&](ParticleTechnique& emitted) { collect(emitted, techniques); });
}

/// Asks what OGRE would ask before it draws.
void inspect(Ogre::Renderable& renderable, const Ogre::Camera* camera)
{
    Ogre::Matrix4 transform;
    Ogre::RenderOperation operation;
    renderable.getWorldTransforms(&transform);
    renderable.getSquaredViewDepth(camera);
    renderable.getRenderOperation(operation);
    EXPECT_TRUE(renderable.getMaterial());
}

// An unset variable gives the fallback. Text that does not start with a number makes stoul throw,
// so a mistyped value stops the test instead of being ignored.
unsigned setting(const char* variable, unsigned otherwise)
{
    const char* text = std::getenv(variable);
    return text ? unsigned(std::stoul(text)) : otherwise;
}

} // namespace

// An object on a bone has a tag point for its parent node, which is what makes the cast valid. An
// object on a scene node, or on nothing, gives null.
Ogre::Entity* entityHolding(const Ogre::MovableObject& object)
{
    return object.isParentTagPoint() ? static_cast<const Ogre::TagPoint*>(object.getParentNode())->getParentEntity()
                                     : nullptr;
}

void playSeeds(Graphics graphics, unsigned defaultSeeds)
{
    const unsigned first = setting("STRESS_SEED", 1);
    // STRESS_SEED=42 alone plays just 42. With STRESS_SEEDS=10 as well, it plays 42 to 51.
    const unsigned count = setting("STRESS_SEEDS", std::getenv("STRESS_SEED") ? 1 : defaultSeeds);
    // The difference is compared, not the seed, so the count stays right if the unsigned seed
    // wraps round to zero. The loop ends after the first seed that fails, which makes the last
    // number printed the one to replay.
    for (unsigned seed = first; seed - first < count && !testing::Test::HasFailure(); ++seed)
    {
        // Said beforehand, since a sanitizer or an assertion leaves no time for it.
        std::cout << "STRESS_SEED=" << seed << std::endl;
        const auto heapBefore = heapBytesInUse();
        {
            // The enclosing block destroys the World before the heap is read again. A single seed
            // is traced without being asked, since it is likely a replay.
            World world(graphics, seed, count == 1 || std::getenv("STRESS_TRACE"));
            world.play(setting("STRESS_STEPS", 300));
            world.end();
        }
        // Heap growth is only a reason to look, not a failure in itself, since caches may stay.
        // The sanitizer decides whether anything has leaked.
        if (__lsan_do_recoverable_leak_check && heapBytesInUse() > heapBefore)
        {
            EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
        }
    }
}

World::World(Graphics graphics, unsigned seed, bool trace) : engine(graphics), mRandom(seed), mTrace(trace)
{
    // The engine gets the same seed as mRandom, so that both start from a known state in a replay.
    engine.seed(seed);
    for (const RegisteredType& type : registeredTypes(engine))
        mTypes.push_back(type.section);
    makeMaterial("Flat");
    makeSquareMesh("Square.mesh", 10);
    makeSkinnedMesh("Skinned.mesh", 10, BONES, "Flat");
    EXPECT_EQ(engine.compile(readFile(sourceFolder() / "tests/Stress/Effects.sf")), std::vector<ScriptError>());

    if (graphics == Graphics::OpenGL)
    {
        const Ogre::TexturePtr picture = Ogre::TextureManager::getSingleton().createManual(
            "Picture", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 32, 32, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
        // Two viewports share one target, in Z order 0 and 1. They start without a camera, and
        // frame gives them one.
        for (const int order : {0, 1})
            mViewports.push_back(picture->getBuffer()->getRenderTarget()->addViewport(nullptr, order));
    }

    for (auto& listener : listeners)
        listener = std::make_unique<Listener>(*this);
    // Gives the first actions a scene with a camera to pick from.
    addScene();

    // Each seed does without some of the rare actions, so that the others meet more often.
    for (const Action& action : allActions())
        if (action.weight >= 10 || !oneIn(3))
            mActions.insert(mActions.end(), action.weight, action);
}

World::~World()
{
    // Events raised during the teardown must not start new actions on a World that is half gone.
    mReactionsLeft = 0;
    // Unloading the plugin may have taken the manager away already. The spares are still here only
    // if end did not run, for example after an exception.
    if (ParticleSystemManager::getSingletonPtr())
        destroySpares();

    // The scenes go with the root, and with them the host's objects.
    for (const Namesake& each : namesakes)
        if (each.object)
            each.object->setListener(nullptr);
    // Released in the destructor's body, while the engine, a member, still exists.
    for (OwnedNode& node : nodes)
        node.reset();
}

void World::play(unsigned steps)
{
    for (unsigned step = 0; step < steps; ++step)
    {
        // One budget for the whole step, shared by reactions at every depth, so that events which
        // raise events come to an end.
        mReactionsLeft = 8;
        act();
        // A link that has become empty means the system is gone. One that is alive and still in
        // systems has not passed through the Registrar, which removes it when it hears of the
        // deletion. The exchange makes each debt count for one step only.
        for (const Link<ParticleSystem>& owing : std::exchange(endsOwed, {}))
            EXPECT_FALSE(owing && holds(systems, owing.get())) << "a system of a cleared scene never told of its end";
    }
    // From here on, the events of the teardown are heard without a reaction.
    mReactionsLeft = 0;
}

void World::act()
{
    // An action stands in the list once for each unit of its weight, so an even draw is a weighted
    // one. With weights of 10 and 30 alone, the second comes up three times in four.
    const Action& action = mActions[below(mActions.size())];
    if (mTrace)
        std::cout << std::string(mDepth * 4, ' ') << action.name << std::endl;
    // A pick that cannot be met ends this action only. Caught here, the exception of a nested
    // action does not unwind through the library call that raised the event.
    try
    {
        action.run(*this);
    }
    catch (const NothingToPick&)
    {
    }
}

void World::frame(float seconds)
{
    // A listener may be running inside a frame already, and frames must not nest.
    require(!isListening());
    if (!mViewports.empty())
    {
        // A viewport keeps its camera from frame to frame and changes it now and then.
        for (Ogre::Viewport* viewport : mViewports)
            if (!viewport->getCamera() || oneIn(8))
                viewport->setCamera(camera());
        {
            // The mark covers the frame alone. While it stands, capNodes erases nothing, since the
            // scene is being traversed.
            const Mark drawing(*this, Busy::Drawing);
            engine.frame(seconds);
        }
        return checkRenderers();
    }

    engine.frame(seconds);
    // Comes before the camera is picked, because that pick may give up and end the action with the
    // checks undone.
    checkRenderers();
    Ogre::Camera* eye = camera();
    // With no target to draw to, the queued renderables are asked the questions that drawing would
    // have asked.
    for (Ogre::Renderable* renderable : engine.queue(eye))
        inspect(*renderable, eye);
}

// Notes what each settled renderer holds now, for checkRenderers to compare later. Call it before
// the objects are destroyed, as only those that still exist are counted. A second call restarts
// the countdown for the earlier notes too.
void World::expectObjectsMadeAgain()
{
    // A renderer that is to be prepared, or that has lost objects already, may hold fewer than it will.
    mFramesToCheck = 3;
    for (ParticleSystem* system : systems)
        visitRenderers(*system,
                       [&](SlotRenderer& renderer, ParticleTechnique& technique)
                       {
                           const std::size_t capacity = technique._getVisualCapacity();
                           if (!renderer._needsPreparation() && SlotCensus::isSettled(renderer, capacity) &&
                               hangsOnANode(technique))
                               mHoldings.push_back({&renderer, &technique, capacity, SlotCensus::held(renderer)});
                       });
}

void World::checkRenderers()
{
    checkNamesakes();
    for (ParticleSystem* system : systems)
        visitRenderers(*system,
                       [](SlotRenderer& renderer, ParticleTechnique&)
                       {
                           if (!renderer._needsPreparation())
                           {
                               EXPECT_EQ(SlotCensus::lost(renderer), 0u)
                                   << "a renderer will not make its objects again";
                           }
                       });
    // Starting from 3, two calls count down to 1 and return, and the third reaches 0 and compares.
    // A counter already at 0 means that nothing is waiting.
    if (mFramesToCheck == 0 || --mFramesToCheck > 0)
        return;

    // Any other change that makes a renderer anew either changes its technique's capacity or leaves it to be prepared.
    for (const Holding& holding : std::exchange(mHoldings, {}))
    {
        // The links are null once their target is gone. A note is dropped unchecked if its
        // renderer has moved to another technique, its capacity has changed or its system has left
        // its node, since the old count then proves nothing.
        ParticleRenderer* renderer = holding.renderer.get();
        ParticleTechnique* technique = holding.technique.get();
        if (renderer && technique && renderer->getParentTechnique() == technique && !renderer->_needsPreparation() &&
            technique->_getVisualCapacity() == holding.capacity && hangsOnANode(*technique))
        {
            // The cast holds because visitRenderers hands out slot renderers only, and the notes
            // come from there.
            EXPECT_EQ(SlotCensus::held(static_cast<SlotRenderer&>(*renderer)), holding.objects)
                << renderer->getRendererType() << " renderer";
        }
    }
}

// Listening

void World::Listener::particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event)
{
    // A list builds each mark in place and never moves it as more are added. All of them last
    // until the reactions below are over.
    std::list<Mark> marks;
    marks.emplace_back(world, Busy::Telling, system);
    // While a system is being attached, its scene, its node and the entity whose bone it hangs on
    // are in use by the caller. Marking them makes node and entity refuse them and keeps capNodes
    // from erasing the node.
    if (event.eventType == EVENT_ATTACHING || event.eventType == EVENT_ATTACHED)
    {
        marks.emplace_back(world, Busy::Attaching, system);
        marks.emplace_back(world, Busy::Attaching, system->getSceneManager());
        if (const Ogre::SceneNode* node = system->getParentSceneNode())
        {
            marks.emplace_back(world, Busy::Attaching, node);
            marks.emplace_back(world, Busy::Attaching, node->getCreator());
        }
        if (const Ogre::Entity* holder = entityHolding(*system))
        {
            marks.emplace_back(world, Busy::Attaching, holder);
            marks.emplace_back(world, Busy::Attaching, holder->_getManager());
        }
    }
    // Emitter events come so often that they would use up the step's budget, so they are answered
    // about once in 12 times instead of once in 3.
    const bool frequent = event.componentType == COMPONENT_EMITTER;
    world.hear("event " + std::to_string(event.eventType), system, event.technique, frequent ? 12 : 3);
}

void World::Registrar::particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event)
{
    if (event.eventType != EVENT_DELETING)
        return Listener::particleSystemEvent(system, event);

    // Linked before anyone reacts, so that addSystem refuses to list a system that is on its way
    // out, both during the event and until it is really gone.
    world.mEnding.emplace_back(system);
    {
        const Mark deleting(world, Busy::Deleting, system);
        Listener::particleSystemEvent(system, event);
    }
    // Removed only after the reactions, which can therefore still pick the dying system while the
    // Deleting mark stands.
    std::erase(world.systems, system);
}

void World::hear(const std::string& what, ParticleTechnique* technique)
{
    hear(what, technique->getParentSystem(), technique, 12);
}

// Once the draw succeeds, one action is certain and each further one has an even chance, as long
// as the budget lasts.
void World::hear(const std::string& what, ParticleSystem* system, ParticleTechnique* technique, unsigned rarity)
{
    if (mReactionsLeft == 0 || !oneIn(rarity))
        return;

    if (mTrace)
        std::cout << std::string(mDepth * 4 + 2, ' ') << "on " << what << std::endl;
    // Saved because this call may itself be inside a reaction, whose depth and favourites must
    // return when it ends.
    const auto outer = std::tuple(mDepth, mHeardSystem, mHeardTechnique);
    ++mDepth;
    mHeardSystem = system;
    mHeardTechnique = technique;
    do
    {
        // Nested reactions take from the same counter. It is tested on entry and after each
        // action, so it cannot fall below zero.
        --mReactionsLeft;
        act();
    } while (mReactionsLeft > 0 && oneIn(2));
    std::tie(mDepth, mHeardSystem, mHeardTechnique) = outer;
}

// Picking

Ogre::SceneManager* World::scene()
{
    Ogre::SceneManager* picked = oneOf(scenes);
    // A busy scene is not replaced by another draw: the action simply ends, and the same goes for
    // nodes and entities.
    require(!is(Busy::Clearing, picked));
    return picked;
}

Ogre::SceneNode* World::node()
{
    // A handle is empty once its node has been destroyed along with its scene or parent, so those
    // are dropped before the draw.
    nodes.remove_if([](const OwnedNode& each) { return !each; });
    require(!nodes.empty());
    Ogre::SceneNode* picked = std::next(nodes.begin(), below(nodes.size()))->get();
    require(picked && !is(Busy::Attaching, picked) && !is(Busy::Clearing, picked->getCreator()));
    return picked;
}

Ogre::Camera* World::camera()
{
    const auto& cameras = scene()->getCameras();
    require(!cameras.empty());
    return std::next(cameras.begin(), below(cameras.size()))->second;
}

Ogre::Entity* World::entity()
{
    // An earlier reaction may have destroyed the system that was heard. Its address is looked up
    // in the list before anything is read through it.
    Ogre::Entity* favourite = holds(systems, mHeardSystem) ? entityHolding(*mHeardSystem) : nullptr;
    Ogre::Entity* picked = oneOf(entities, favourite);
    require(!is(Busy::Attaching, picked) && !is(Busy::Clearing, picked->_getManager()));
    return picked;
}

ParticleSystem* World::system()
{
    return oneOf(systems, mHeardSystem);
}

ParticleTechnique* World::technique()
{
    // Now and then the pick is a technique that belongs to no system.
    if (!spares<ParticleTechnique>().empty() && oneIn(10))
        return oneOf(spares<ParticleTechnique>());

    const ParticleSystem* owner = system();
    // Emitted techniques stand beside the system's own, so actions reach those that live in a pool
    // too.
    std::vector<ParticleTechnique*> all;
    for (std::size_t index = 0; index < owner->getNumTechniques(); ++index)
        collect(*owner->getTechnique(index), all);
    return oneOf(all, mHeardTechnique);
}

std::string World::templateName()
{
    std::vector<Ogre::String> names;
    manager().particleSystemTemplateNames(names);
    return oneOf(names);
}

std::string World::type(const std::string& kind)
{
    std::vector<std::string> types;
    for (const std::string& section : mTypes)
        if (section.starts_with(kind))
            types.push_back(section.substr(kind.size() + 1));
    return oneOf(types);
}

// What the host owns

void World::addScene()
{
    require(scenes.size() < MAX_SCENES);
    scenes.push_back(engine.root().createSceneManager());
    addCamera(scenes.back());
}

void World::addCamera(Ogre::SceneManager* scene)
{
    const std::string cameraName = name();
    // Tested before anything is created, so giving up leaves no tripod without a camera. A name
    // may come up twice, and OGRE refuses a second camera of the same name in a scene.
    require(scene->getCameras().size() < MAX_CAMERAS && !scene->hasCamera(cameraName));
    Ogre::SceneNode* tripod = nodes.emplace_back(scene->getRootSceneNode()->createChildSceneNode()).get();
    capNodes();
    tripod->setPosition(0, 0, oneOf({500.0f, 1500.0f}));
    tripod->attachObject(scene->createCamera(cameraName));
}

// The node stays owned by the list. The pointer is good until the node is erased there or
// destroyed with its scene.
Ogre::SceneNode* World::addNode(Ogre::SceneNode* parent)
{
    Ogre::SceneNode* made = nodes.emplace_back(parent->createChildSceneNode(place())).get();
    capNodes();
    return made;
}

void World::capNodes()
{
    // Empty handles go first, as the test below reads through each one.
    nodes.remove_if([](const OwnedNode& each) { return !each; });
    const auto isSpare = [this](const OwnedNode& each)
    {
        // A node with objects or children is in use, and one that is being attached to or cleared
        // is in use by a caller further up.
        return each->numAttachedObjects() == 0 && each->numChildren() == 0 && !is(Busy::Drawing) &&
               !is(Busy::Attaching, each.get()) && !is(Busy::Clearing, each->getCreator());
    };
    // The newest node is exempt, since its maker has yet to hang anything on it: addCamera places
    // its tripod after this call. Both callers here add a node first, so the list is not empty.
    const auto newest = std::prev(nodes.end());
    // The limit is a soft one. If too few nodes are spare, the list stays longer than
    // MAX_HOST_NODES.
    for (auto each = nodes.begin(); nodes.size() > MAX_HOST_NODES && each != newest;)
        each = isSpare(*each) ? nodes.erase(each) : std::next(each);
}

void World::addEntity(Ogre::SceneManager* scene)
{
    require(entities.size() < MAX_ENTITIES);
    Ogre::Entity* made = scene->createEntity(freshName(), "Skinned.mesh");
    entities.push_back(made);
    // About one entity in four starts out attached to nothing.
    if (!oneIn(4))
        addNode(scene->getRootSceneNode())->attachObject(made);
}

// An empty type stands for all types. Call this while the objects still exist, because it asks
// each entity for its scene and each namesake's object to drop its listener.
void World::forgetObjectsOf(const Ogre::SceneManager* scene, const std::string& type)
{
    if (type.empty() || type == Ogre::EntityFactory::FACTORY_TYPE_NAME)
        std::erase_if(entities, [=](const Ogre::Entity* each) { return each->_getManager() == scene; });
    namesakes.remove_if(
        [&](Namesake& each)
        {
            const bool goes = each.scene == scene && (type.empty() || each.type == type);
            // The object is about to go with the host's consent, which must not be reported. The
            // listener is also the very element that is being removed.
            if (goes && each.object)
                each.object->setListener(nullptr);
            return goes;
        });
}

// Names that the library's objects had

void World::noteNames(Ogre::SceneManager* scene, const std::string& type)
{
    // The host's own objects are left out, so that only names used by others are collected for
    // takeNames.
    for (const std::string& each : type.empty() ? RENDERED_TYPES : std::vector{type})
        for (const auto& [name, object] : scene->getMovableObjects(each))
            if (!isHosts(object))
                noteName(*object);
}

void World::noteName(const Ogre::MovableObject& object)
{
    // Enough for a few clears; a scene that is gone may leave some behind, and a new one at its address may take them.
    constexpr std::size_t KEPT = 32;
    // The 33rd name pushes out the oldest.
    mLostNames.emplace_back(object._getManager(), object.getMovableType(), object.getName());
    if (mLostNames.size() > KEPT)
        mLostNames.erase(mLostNames.begin());
}

// Gives host objects the names that the library's objects had before a clear. If the library later
// destroys something by an old name, it hits one of these, and objectDestroyed or checkNamesakes
// reports it.
void World::takeNames(Ogre::SceneManager* scene, bool all)
{
    std::vector<std::pair<std::string, std::string>> free;
    // A name counts as free only if nothing in this scene bears it now. The same name may have
    // been noted at several clears, and is taken once.
    for (const auto& [where, type, name] : mLostNames)
        if (where == scene && !scene->hasMovableObject(name, type) && !holds(free, std::pair(type, name)))
            free.emplace_back(type, name);
    require(!free.empty() && namesakes.size() < MAX_NAMESAKES);
    if (!all)
        free = {oneOf(free)};

    // An entity cannot be made this way without the name of a mesh. The other types are given the
    // same list.
    static const Ogre::NameValuePairList mesh{{"mesh", "Square.mesh"}};
    for (const auto& [type, name] : free)
    {
        // There may be more free names than places left, so the limit is tested again for each.
        if (namesakes.size() == MAX_NAMESAKES)
            return;
        // The object will keep this element's address as its listener, so the container must not
        // move its elements. Should the creation throw, the element stays with a null object,
        // which the other loops skip.
        Namesake& made = namesakes.emplace_back();
        made.scene = scene;
        made.type = type;
        made.name = name;
        made.object = scene->createMovableObject(name, type, &mesh);
        made.object->setListener(&made);
        if (oneIn(2))
            addNode(scene->getRootSceneNode())->attachObject(made.object);
    }
}

bool World::isHosts(const Ogre::MovableObject* object) const
{
    return std::ranges::count(entities, object) > 0 ||
           std::ranges::any_of(namesakes, [=](const Namesake& each) { return each.object == object; });
}

void World::Namesake::objectDestroyed(Ogre::MovableObject*)
{
    // The host takes the listener off before it lets an object go, so a call that arrives here is
    // a failure.
    ADD_FAILURE() << "the library destroyed the host's " << type << " " << name;
    // Later checks must not read through the pointer.
    object = nullptr;
}

void World::checkNamesakes()
{
    for (const Namesake& each : namesakes)
        if (each.object)
        {
            // Asks whether the name exists first, since getMovableObject throws for one that does
            // not. Another object under the same name fails as well.
            EXPECT_TRUE(each.scene->hasMovableObject(each.name, each.type) &&
                        each.scene->getMovableObject(each.name, each.type) == each.object)
                << "the host's " << each.type << " " << each.name << " is no longer listed under its name";
        }
}

void World::addSystem(ParticleSystem* system)
{
    // Empties out the links of systems that are gone, which keeps the list short.
    std::erase_if(mEnding, [](const Link<ParticleSystem>& each) { return !each; });
    const auto isEnding = [=](const Link<ParticleSystem>& each) { return each.get() == system; };
    // A system may be offered more than once. Listing it twice would add the registrar twice as
    // well.
    if (holds(systems, system) || std::ranges::any_of(mEnding, isEnding))
        return;

    systems.push_back(system);
    // The registrar takes the system off the list when it is deleted. Without it, systems would
    // keep a dangling pointer.
    system->addParticleSystemListener(&mRegistrar);
    for (std::size_t index = 0; index < system->getNumTechniques(); ++index)
        system->getTechnique(index)->addTechniqueListener(listener());
}

// The end

void World::destroySpares()
{
    // The list is emptied before the first technique goes, so nothing that runs meanwhile can pick
    // one that is being destroyed.
    for (ParticleTechnique* spare : std::exchange(spares<ParticleTechnique>(), {}))
        manager().destroyTechnique(spare);
    std::apply([](auto&... lists) { (std::ranges::for_each(std::exchange(lists, {}), Disposer()), ...); }, mSpares);
}

// About one run in eight stops with the systems still running. Of the others, half destroy the
// systems first, and the rest unload the plugin while they are alive.
void World::end()
{
    if (mTrace)
        std::cout << "the end" << std::endl;
    destroySpares();
    if (oneIn(8))
        return; // The root goes while the systems run.

    if (oneIn(2))
    {
        for (Ogre::SceneManager* each : scenes)
            manager().destroyAllParticleSystems(each);
        engine.frame(0);
        // The list shrinks only as the registrar hears of deletions, so this also shows that each
        // one was announced.
        EXPECT_TRUE(systems.empty());
        expectNoSceneObjects();
    }

    engine.root().unloadPlugin(Engine::PLUGIN);
    expectNoSceneObjects();
    // OGRE may add listeners of its own to any scene, so a new scene serves as the measure. It is
    // made after the plugin has gone: if it has one listener, each older scene must have exactly
    // one too.
    const std::size_t ogresOwn = SceneCensus::listeners(*engine.root().createSceneManager());
    for (Ogre::SceneManager* each : scenes)
    {
        EXPECT_EQ(SceneCensus::listeners(*each), ogresOwn);
        for (const auto& [cameraName, eye] : each->getCameras())
            EXPECT_EQ(CameraCensus::listeners(*eye), 0u);
    }

    // This would call a listener that the root or a render target still has.
    engine.frame(0);
}

void World::expectNoSceneObjects()
{
    EXPECT_EQ(ControllerCensus::count(), 0u);
    for (Ogre::SceneManager* each : scenes)
    {
        const auto isHere = [=](const OwnedNode& own) { return own && own->getCreator() == each; };
        // Each living handle of the host accounts for one node, so a node that the library left
        // behind makes the scene's number the larger.
        EXPECT_EQ(SceneCensus::nodes(*each), std::size_t(std::ranges::count_if(nodes, isHere)));
        std::size_t objects = 0;
        // Goes through every registered type, not just the library's, so that a helper object of
        // any kind is found.
        for (const auto& [typeName, factory] : engine.root().getMovableObjectFactories())
            for (const auto& [name, object] : each->getMovableObjects(typeName))
            {
                ++objects;
                EXPECT_TRUE(isHosts(object)) << typeName << " " << name;
            }
        const auto isOwn = [=](const Ogre::Entity* entity) { return entity->_getManager() == each; };
        const auto isNamesake = [=](const Namesake& namesake) { return namesake.object && namesake.scene == each; };
        // The loop above finds objects that are not the host's, and the total finds host objects
        // that have vanished. Three entities and two namesakes here call for exactly five.
        EXPECT_EQ(objects,
                  std::size_t(std::ranges::count_if(entities, isOwn) + std::ranges::count_if(namesakes, isNamesake)));
    }
}

} // namespace Sparkfield::Testing::Stress
