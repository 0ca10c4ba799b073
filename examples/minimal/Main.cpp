// The least that a host needs: load the plug-in, read the scripts, create a system and start it.

#include <Sparkfield.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include <iostream>

int main()
try
{
    // A game would list these in its plugins.cfg.
    Ogre::Root root("", "", "");
    root.loadPlugin(OGRE_PLUGIN_DIR "/RenderSystem_GL");
    root.loadPlugin(OGRE_PLUGIN_DIR "/Codec_STBI");
    root.loadPlugin("Plugin_Sparkfield_x64.so");
    root.setRenderSystem(root.getAvailableRenderers().front());
    root.initialise(false);
    Ogre::RenderWindow* window = root.createRenderWindow("Sparkfield", 800, 600, false);

    // Each system in the .sf files of a resource group becomes a template.
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    resources.addResourceLocation(EXAMPLE_MEDIA_DIR, "FileSystem");
    resources.addResourceLocation(EXAMPLE_EFFECTS_DIR, "FileSystem");
    resources.initialiseAllResourceGroups();

    Ogre::SceneManager* scene = root.createSceneManager();
    Ogre::Camera* camera = scene->createCamera("Camera");
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 180, 700))->attachObject(camera);
    window->addViewport(camera);

    auto& effects = Sparkfield::ParticleSystemManager::getSingleton();
    Sparkfield::ParticleSystem* fountain = effects.createParticleSystem("MyFountain", "Fountain", scene);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(fountain);
    fountain->startAndStopFade(3); // Emits for three seconds, then lets the last drops fall.

    // OGRE's frame loop drives the effect.
    while (fountain->getState() != Sparkfield::ParticleSystem::STATE_STOPPED)
        root.renderOneFrame();
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
