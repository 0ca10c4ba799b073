#pragma once

#include "support/Engine.h"

#include "Sparkfield.h"
#include "SparkfieldOwnedNode.h"

#include <array>
#include <functional>
#include <list>
#include <random>
#include <set>
#include <tuple>

namespace Sparkfield::Testing::Stress
{

class World;

struct Action
{
    std::string name;
    /// How often it is chosen, compared with the others.
    unsigned weight;
    std::function<void(World&)> run;
};

/// Everything that the host can do.
std::vector<Action> allActions();

/// Plays seeds 1 to `defaultSeeds`, or what the environment asks for; see CONTRIBUTING.md. Each seed has an engine of
/// its own, but OGRE runs controllers in the order of their addresses and walks a scene's objects by names that hold
/// addresses, so a seed may play differently after others than alone: replay the range from its first seed.
void playSeeds(Graphics graphics, unsigned defaultSeeds);

/// The entity on whose bone the object hangs, or null.
Ogre::Entity* entityHolding(const Ogre::MovableObject& object);

/// Ends an action that finds nothing to work on.
struct NothingToPick
{
};

/// A host that owns a few scenes, nodes, cameras and systems, and acts at random: by itself, and from its listeners.
class World
{
public:
    static constexpr std::size_t MAX_SCENES = 2, MAX_CAMERAS = 2, MAX_NODES = 6, MAX_SYSTEMS = 5, MAX_ENTITIES = 3,
                                 MAX_NAMESAKES = 8;
    /// Beyond this many, a new node of the host's takes the place of its oldest empty one. Moves leave nodes behind,
    /// and in a seed without a clear nothing else would take them away.
    static constexpr std::size_t MAX_HOST_NODES = 16;
    /// The types of OGRE object that the renderers make.
    static inline const std::vector<std::string> RENDERED_TYPES{"BillboardChain", "Entity", "Light", "RibbonTrail"};
    /// The skeleton of every entity, from its root.
    static inline const std::vector<std::string> BONES{"Hip", "Spine", "Head"};

    /// What OGRE or the library can be in the middle of when a listener is called. What OGRE is doing rules out some
    /// calls, as the host's guide says; an action that would make one finds nothing to pick.
    enum class Busy
    {
        /// OGRE is attaching or detaching this system, or something on this node, on a bone of this entity or in this
        /// scene, and goes on with them afterwards.
        Attaching,
        /// It is walking this scene's lists to destroy their entries, and would miss new ones.
        Clearing,
        /// It holds on to scenes, cameras and lights while it draws.
        Drawing,
        /// The library is telling of this system's end. The world forgets it afterwards, so that its listeners can
        /// still pick it.
        Deleting,
        /// The library is telling one of this system's events. When its end has begun, the events that it owed come
        /// before the news of its end, which follows once the listeners return.
        Telling
    };

    class Mark
    {
    public:
        Mark(World& world, Busy busy, const void* object = nullptr)
            : mWorld(world), mEntry(world.mMarks.insert({busy, object}))
        {
        }
        Mark(const Mark&) = delete;
        ~Mark() { mWorld.mMarks.erase(mEntry); }

    private:
        World& mWorld;
        std::multiset<std::pair<Busy, const void*>>::iterator mEntry;
    };

    /// Answers some of the events that it hears with an action.
    struct Listener : ParticleSystemListener, TechniqueListener
    {
        explicit Listener(World& host) : world(host) {}

        void particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event) override;
        void particleEmitted(ParticleTechnique* technique, Particle*) override { world.hear("emitted", technique); }
        void particleExpired(ParticleTechnique* technique, Particle*) override { world.hear("expired", technique); }

        World& world;
    };

    World(Graphics graphics, unsigned seed, bool trace);
    ~World();

    void play(unsigned steps);
    /// Takes the effects out of the world, and fails the test if OGRE still holds anything of theirs.
    void end();

    static ParticleSystemManager& manager() { return ParticleSystemManager::getSingleton(); }

    // Chance

    unsigned below(std::size_t limit) { return unsigned(mRandom() % limit); }
    bool oneIn(unsigned times) { return below(times) == 0; }
    Ogre::Vector3 place() { return {float(below(200)) - 100, float(below(200)) - 100, float(below(200)) - 100}; }
    /// One of the few names that the effects use for everything, so that references often meet a target.
    std::string name() { return oneOf({"A", "B", "C"}); }
    std::string freshName() { return "Host" + std::to_string(mNamesMade++); }

    template <class T>
    T oneOf(const std::vector<T>& choices)
    {
        require(!choices.empty());
        return choices[below(choices.size())];
    }

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return oneOf(std::vector(choices));
    }

    static void require(bool condition)
    {
        if (!condition)
            throw NothingToPick();
    }

    // Picking. A listener prefers what it has just heard of.

    Ogre::SceneManager* scene();
    Ogre::SceneNode* node();
    Ogre::Camera* camera();
    Ogre::Entity* entity();
    ParticleSystem* system();
    /// Of a system, of a pool, or a spare one.
    ParticleTechnique* technique();
    Listener* listener() { return listeners[below(listeners.size())].get(); }
    std::string templateName();
    /// A registered type of a kind such as "emitter".
    std::string type(const std::string& kind);

    bool is(Busy busy, const void* object = nullptr) const { return mMarks.contains({busy, object}); }
    bool isListening() const { return mDepth > 0; }

    // What the host owns

    void addScene();
    void addCamera(Ogre::SceneManager* scene);
    Ogre::SceneNode* addNode(Ogre::SceneNode* parent);
    /// On a new node of its scene, or now and then on none.
    void addEntity(Ogre::SceneManager* scene);
    /// Before OGRE clears or destroys a scene, or destroys every object of a type in it: the host's objects that go
    /// with it, of that type or of any. Its nodes and systems take care of themselves, and its cameras stay.
    void forgetObjectsOf(const Ogre::SceneManager* scene, const std::string& type = "");
    /// Notes the names of the objects of that type, or of every type that the renderers make, that are not the host's,
    /// before OGRE destroys them.
    void noteNames(Ogre::SceneManager* scene, const std::string& type = "");
    void noteName(const Ogre::MovableObject& object);
    /// Makes objects of the host's under noted names that nothing holds now: one of them, or all in the scene.
    void takeNames(Ogre::SceneManager* scene, bool all);
    /// Whether the host made the object, as an entity of its own or under a noted name.
    bool isHosts(const Ogre::MovableObject* object) const;
    /// Keeps track of the system until its last event, and listens to it.
    void addSystem(ParticleSystem* system);
    /// Runs a frame, and then checks that every renderer has made again what OGRE destroyed of its objects.
    void frame(float seconds);
    /// Notes what the renderers hold, before OGRE destroys some of their objects. A few frames later, each that has
    /// been prepared since holds as many again.
    void expectObjectsMadeAgain();

    /// An object that the host made under a name that one of the library's had. The library must leave it alone.
    struct Namesake : Ogre::MovableObject::Listener
    {
        Ogre::SceneManager* scene;
        std::string type;
        std::string name;
        Ogre::MovableObject* object;

        void objectDestroyed(Ogre::MovableObject*) override;
    };

    /// What has been cloned or removed, and is the host's until it is added somewhere.
    template <class T>
    std::vector<T*>& spares()
    {
        return std::get<std::vector<T*>>(mSpares);
    }

    Engine engine;
    std::vector<Ogre::SceneManager*> scenes;
    std::list<OwnedNode> nodes;
    std::vector<ParticleSystem*> systems;
    std::vector<Ogre::Entity*> entities;
    /// Each is its object's listener, so it stays where it is.
    std::list<Namesake> namesakes;
    std::array<std::unique_ptr<Listener>, 2> listeners;
    /// Systems whose end began before a clear of their scene, and which tell of it when the listeners return. The
    /// world must have forgotten each by the end of the action.
    std::vector<Link<ParticleSystem>> endsOwed;

private:
    struct Registrar : Listener
    {
        using Listener::Listener;
        void particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event) override;
    };

    template <class T>
    T* oneOf(const std::vector<T*>& choices, T* favourite)
    {
        return std::ranges::count(choices, favourite) > 0 && !oneIn(3) ? favourite : oneOf(choices);
    }

    void act();
    void hear(const std::string& what, ParticleTechnique* technique);
    void hear(const std::string& what, ParticleSystem* system, ParticleTechnique* technique, unsigned rarity);
    /// What a renderer held when its objects were noted.
    struct Holding
    {
        Link<ParticleRenderer> renderer;
        Link<ParticleTechnique> technique;
        std::size_t capacity;
        std::size_t objects;
    };

    void destroySpares();
    void expectNoSceneObjects();
    /// Destroys the oldest empty nodes that OGRE is not busy with, while there are too many.
    void capNodes();
    void checkRenderers();
    void checkNamesakes();

    std::mt19937 mRandom;
    bool mTrace;
    std::vector<Action> mActions;
    std::vector<std::string> mTypes;
    std::vector<Ogre::Viewport*> mViewports;
    std::multiset<std::pair<Busy, const void*>> mMarks;
    std::tuple<std::vector<ParticleTechnique*>, std::vector<ParticleEmitter*>, std::vector<ParticleAffector*>,
               std::vector<ParticleObserver*>, std::vector<ParticleEventHandler*>, std::vector<ParticleBehaviour*>,
               std::vector<Extern*>, std::vector<ParticleRenderer*>>
        mSpares;
    Registrar mRegistrar{*this};
    unsigned mNamesMade = 0;

    /// Systems that have begun to tell of their end. Their other listeners may still find them in a pool.
    std::vector<Link<ParticleSystem>> mEnding;
    std::vector<Holding> mHoldings;
    /// The names of the library's objects that OGRE destroyed, by scene and type, the latest last.
    std::vector<std::tuple<const Ogre::SceneManager*, std::string, std::string>> mLostNames;
    /// Until the holdings are checked.
    unsigned mFramesToCheck = 0;

    unsigned mDepth = 0;
    unsigned mReactionsLeft = 0;
    ParticleSystem* mHeardSystem = nullptr;
    ParticleTechnique* mHeardTechnique = nullptr;
};

} // namespace Sparkfield::Testing::Stress
