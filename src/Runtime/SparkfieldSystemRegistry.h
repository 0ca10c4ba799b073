#pragma once

#include "Runtime/SparkfieldSceneWatch.h"
#include "SparkfieldSystem.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Sparkfield
{

/// The systems that live in scenes. Their scene managers own them; this knows them by name, and sees to their end.
class SystemRegistry
{
public:
    /// Without a template name the system has no techniques.
    ParticleSystem* create(const Ogre::String& name, const Ogre::String* templateName,
                           Ogre::SceneManager* sceneManager);
    ParticleSystem* find(const Ogre::String& name) const;

    /// Forgets the name, and destroys the system if that scene manager holds it. A system that is in the middle of a
    /// call to a listener only falls silent; it is destroyed by `destroyRetired`.
    void destroy(ParticleSystem* system, Ogre::SceneManager* sceneManager);
    void destroyAll(Ogre::SceneManager* sceneManager);
    void destroyRetired();
    /// Also those that the host made straight through a scene manager.
    void destroyEverything();

    /// What the factory calls when a scene manager makes and destroys a system.
    ParticleSystem* adopt(Owned<ParticleSystem> system);
    void dispose(ParticleSystem* system);

    /// A name for a system that the pool emits: the pool's address and a number counted by this registry. No living
    /// system has it, not even a destroyed one that lingers in its scene until the frame ends.
    Ogre::String nameEmitted(const Ogre::String& templateName, const void* pool);

private:
    /// Walks go in the order in which the systems were made, not by address, so that their listeners hear of them
    /// alike in every run.
    std::vector<ParticleSystem*> aliveInOrderMade() const;

    /// Takes every system off the nodes of a scene whose destruction begins.
    void leaveScene(const Ogre::SceneManager& scene);

    void forgetName(const ParticleSystem& system);
    void destroyNow(ParticleSystem& system);

    std::map<Ogre::String, ParticleSystem*> mByName;
    /// Each with its number in the order made.
    std::map<ParticleSystem*, std::uint64_t> mAlive;
    std::uint64_t mSystemsMade = 0;
    std::uint64_t mEmittedNamed = 0;
    std::vector<Link<ParticleSystem>> mRetired;
    SceneWatches mScenes{[this](const Ogre::SceneManager& scene) { leaveScene(scene); }};
};

} // namespace Sparkfield
