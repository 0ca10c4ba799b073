#include "Runtime/SparkfieldSceneWatch.h"

#include <typeinfo>
#include <utility>

namespace Sparkfield
{

namespace
{

/// Whether OGRE is destroying the scene, which it never tells a listener that is added meanwhile. It tells them from
/// the destructor of the abstract base, and during that the scene's type is the base's.
bool isEnding(const Ogre::SceneManager& scene)
{
    return typeid(scene) == typeid(Ogre::SceneManager);
}

} // namespace

SceneWatch* SceneWatch::of(Ogre::SceneManager* scene)
{
    SceneWatches* watches = SceneWatches::sInstalled;
    return scene && watches && !isEnding(*scene) ? &watches->watch(*scene) : nullptr;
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
    // The watch is the listener that OGRE is calling, and calls nothing on afterwards. Its links are cut as it goes.
    // OGRE walks the scene's list of listeners in place, and that list goes with the scene, so the watch stays on it.
    Ogre::SceneManager& scene = watch.mScene;
    mWatches.erase(&scene);
    mOnEnd(scene);
}

} // namespace Sparkfield
