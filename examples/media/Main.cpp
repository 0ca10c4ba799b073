// Computes the textures and meshes of the examples and writes them into a folder. The build runs it.

#include "Media.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>

#include <iostream>

int main(int argc, char** argv)
try
{
    if (argc != 2)
    {
        std::cerr << "usage: sparkfield_make_media <folder>\n";
        return 2;
    }

    Ogre::LogManager logs;
    logs.createLog("media", true, false, true);
    const Ogre::DefaultHardwareBufferManager buffers;
    Ogre::Root root("", "", "");
    root.loadPlugin(OGRE_PLUGIN_DIR "/Codec_STBI");
    Ogre::MaterialManager::getSingleton().initialise();

    std::filesystem::create_directories(argv[1]);
    writeTextures(argv[1]);
    writeMeshes(argv[1]);
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
