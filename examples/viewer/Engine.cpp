#include "Engine.h"

#include <OgreControllerManager.h>
#include <OgreFrameListener.h>
#include <OgreMaterialManager.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Viewer
{

Engine::Engine()
{
    // The log has no lock, so its listener must be in place before OGRE starts its threads.
    mLogs.createLog("viewer", true, false, true)->addListener(this);
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    mRoot->loadPlugin("Plugin_Sparkfield_x64.so");
    Ogre::Math::SetRandomValueProvider(this);
}

Engine::~Engine()
{
    // OGRE's work queue can hang if it is shut down just after it started or finished a request.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    mRoot.reset();
    Ogre::Math::SetRandomValueProvider(nullptr);
}

void Engine::startOpenGL()
{
    try
    {
        mRoot->loadPlugin(OGRE_PLUGIN_DIR "/RenderSystem_GL");
    }
    catch (const Ogre::Exception& error)
    {
        throw std::runtime_error("cannot start OpenGL (without a display, run under xvfb-run -a): " +
                                 error.getDescription());
    }
    mRoot->loadPlugin(OGRE_PLUGIN_DIR "/Codec_STBI");
    mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
    mRoot->initialise(false);
}

void Engine::startWithoutGraphics()
{
    // A MeshSurface emitter loads its mesh while its script is read.
    mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    Ogre::MaterialManager::getSingleton().initialise();
}

void Engine::advance(float seconds)
{
    Ogre::FrameEvent event{seconds, seconds};
    mRoot->_fireFrameStarted(event);
    Ogre::ControllerManager::getSingleton().updateAllControllers();
    mRoot->_fireFrameRenderingQueued(event);
    mRoot->_fireFrameEnded(event);
}

void Engine::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&)
{
    static constexpr std::string_view marker = "ScriptLexer - ";
    if (const std::size_t at = message.find(marker); at != std::string::npos && onLexerError)
        onLexerError(message.substr(at + marker.size()));
}

Ogre::Real Engine::getRandomUnit()
{
    return std::uniform_real_distribution<Ogre::Real>()(mRandom);
}

} // namespace Viewer
