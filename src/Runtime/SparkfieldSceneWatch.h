#pragma once

#include "SparkfieldLink.h"

#include <OgreSceneManager.h>

#include <functional>
#include <map>
#include <memory>

namespace Sparkfield
{

class SceneWatches;

/// A scene manager that the library uses, watched for the moment at which OGRE begins to destroy it. The links to the
/// watch turn null then, while the scene and everything in it still exist, so that nothing of the library's makes an
/// object in the scene during its destruction or calls into it afterwards.
class SceneWatch final : public Linkable, private Ogre::SceneManager::Listener
{
public:
    SceneWatch(SceneWatches& watches, Ogre::SceneManager& scene) : mWatches(watches), mScene(scene) {}
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;

    /// The watch of a scene, begun on first use. Null for null, for a scene that OGRE is destroying, and while the
    /// plug-in is not installed.
    static SceneWatch* of(Ogre::SceneManager* scene);
    /// The scene that a link leads to; null once its end has begun.
    static Ogre::SceneManager* sceneOf(const Link<SceneWatch>& link) { return link ? &link->mScene : nullptr; }

private:
    friend class SceneWatches;

    void sceneManagerDestroyed(Ogre::SceneManager*) override;

    SceneWatches& mWatches;
    Ogre::SceneManager& mScene;
};

/// Every scene that the library's objects use, each watched from the first use until its end begins, or until this
/// goes with the plug-in.
class SceneWatches
{
public:
    /// Is told of a scene whose end begins, after the links to it have turned null.
    using EndHandler = std::function<void(Ogre::SceneManager&)>;

    explicit SceneWatches(EndHandler onEnd);
    SceneWatches(const SceneWatches&) = delete;
    SceneWatches& operator=(const SceneWatches&) = delete;
    ~SceneWatches();

private:
    friend class SceneWatch;

    SceneWatch& watch(Ogre::SceneManager& scene);
    void end(SceneWatch& watch);

    /// The plug-in has one at a time.
    static inline SceneWatches* sInstalled = nullptr;

    EndHandler mOnEnd;
    std::map<const Ogre::SceneManager*, std::unique_ptr<SceneWatch>> mWatches;
};

} // namespace Sparkfield
