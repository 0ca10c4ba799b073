#include "Runtime/SparkfieldSceneWatch.h"

#include <utility>

namespace Sparkfield
{

SceneWatch* SceneWatch::of(Ogre::SceneManager* scene)
{
    SceneWatches* watches = SceneWatches::sInstalled;
    return scene && watches ? &watches->watch(*scene) : nullptr;
}

void SceneWatch::sceneManagerDestroyed(Ogre::SceneManager*)
{
    mWatches.end(*this);
}

SceneWatches::SceneWatches(EndHandler onEnd) : mOnEnd(std::move(onEnd))
{
    sInstalled = this;
}

SceneWatches::~SceneWatches()
{
    for (const auto& [scene, watch] : mWatches)
        watch->mScene.removeListener(watch.get());
    if (sInstalled == this)
        sInstalled = nullptr;
}

SceneWatch& SceneWatches::watch(Ogre::SceneManager& scene)
{
    std::unique_ptr<SceneWatch>& watch = mWatches[&scene];
    if (!watch)
    {
        watch = std::make_unique<SceneWatch>(*this, scene);
        scene.addListener(watch.get());
    }
    return *watch;
}

void SceneWatches::end(SceneWatch& watch)
{
    // This is the listener that OGRE is calling; nothing is called on it afterwards, and the scene's list of listeners
    // goes with the scene.
    const auto entry = mWatches.find(&watch.mScene);
    const std::unique_ptr<SceneWatch> ending = std::move(entry->second);
    mWatches.erase(entry);
    ending->_anchor().cut();
    mOnEnd(ending->mScene);
}

} // namespace Sparkfield
