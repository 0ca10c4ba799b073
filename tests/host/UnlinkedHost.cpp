// A host that knows the plug-in only by its file: it is given either the library or a plugins.cfg that names it.

#include <OgreLogManager.h>
#include <OgreMovableObject.h>
#include <OgrePlugin.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

// Spelled out here because this host includes no header of the plug-in.
static constexpr const char* SYSTEM_TYPE = "SFParticleSystem";

static void require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("expected: ") + what);
}

static bool isInstalled(const Ogre::Root& root)
{
    return std::ranges::any_of(root.getInstalledPlugins(),
                               [](const Ogre::Plugin* plugin) { return plugin->getName() == "Sparkfield"; });
}

// Nothing made here is destroyed again, so the caller unloads the plug-in while a system is still
// attached to a scene. A second call may reuse the name "Effect" because it makes a new scene
// manager, and names are unique per manager.
static void usePlugin(Ogre::Root& root)
{
    require(isInstalled(root), "the plug-in is installed");
    require(root.hasMovableObjectFactory(SYSTEM_TYPE), "its movable type is registered");

    Ogre::SceneManager* scene = root.createSceneManager();
    Ogre::MovableObject* system = scene->createMovableObject("Effect", SYSTEM_TYPE);
    scene->getRootSceneNode()->attachObject(system);
    require(system->getMovableType() == SYSTEM_TYPE, "the scene manager makes a system");
}

int main(int argc, char** argv)
try
{
    require(argc == 2, "one argument");
    const std::string file = argv[1];

    // Made before the root, which then uses this log manager. The flags make it the default log,
    // without debugger output and without a file.
    Ogre::LogManager logs;
    logs.createLog("host", true, false, true);
    // A plugins.cfg is loaded by the constructor itself; an empty name loads nothing.
    Ogre::Root root(file.ends_with(".cfg") ? file : "", "", "");
    if (!file.ends_with(".cfg"))
    {
        root.loadPlugin(file);
        usePlugin(root);
        root.unloadPlugin(file);
        require(!isInstalled(root) && !root.hasMovableObjectFactory(SYSTEM_TYPE), "unloading leaves nothing behind");
        // Loading once more shows that the plug-in can start again in the same process.
        root.loadPlugin(file);
    }
    usePlugin(root);
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
