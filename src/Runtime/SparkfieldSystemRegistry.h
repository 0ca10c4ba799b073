#pragma once

#include "Runtime/SparkfieldSceneWatch.h"
#include "SparkfieldSystem.h"

#include <map>
#include <set>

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

private:
    /// Takes every system off the nodes of a scene whose destruction begins.
    void leaveScene(const Ogre::SceneManager& scene);

    void forgetName(const ParticleSystem& system);
    void destroyNow(ParticleSystem& system);

    std::map<Ogre::String, ParticleSystem*> mByName;
    std::set<ParticleSystem*> mAlive;
    std::vector<Link<ParticleSystem>> mRetired;
    SceneWatches mScenes{[this](const Ogre::SceneManager& scene) { leaveScene(scene); }};
};

} // namespace Sparkfield
