/*
 * Brings up OGRE in one of two ways, with a hidden OpenGL window or with managers put together by
 * hand, and then drives both through the same methods. Later calls tell the two apart by whether
 * the root has a render system. The engine is also OGRE's listener: while `compile` or `addFolder`
 * parses, `handleError` gathers errors in `mErrors`, which the caller then receives. Log lines
 * take a similar path, but under a mutex.
 */
#include "support/Engine.h"

#include <OgreCamera.h>
#include <OgreControllerManager.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreFrameListener.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <utility>

namespace Sparkfield::Testing
{

std::ostream& operator<<(std::ostream& stream, const ScriptError& error)
{
    return stream << "line " << error.line << ": " << Ogre::ScriptCompiler::formatErrorCode(error.code) << ": "
                  << error.message;
}

Engine::Engine(Graphics graphics)
{
    mLogManager.createLog("test", true, false, true)->addListener(this);
    if (graphics == Graphics::OpenGL)
        startOpenGL();
    else
        startWithoutGraphics();

    // Installed before the plug-in loads, so that numbers drawn during loading are repeatable too.
    Ogre::Math::SetRandomValueProvider(this);
    Ogre::ScriptCompilerManager::getSingleton().setListener(this);
    clearLog();
    mRoot->loadPlugin(PLUGIN);

    // OGRE runs no controller in its very first frame.
    frame(0);
}

Engine::~Engine()
{
    // OGRE's work queue can hang if it is shut down just after it started or finished a request.
    if (mRoot->getRenderSystem())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    else
        mRoot->shutdown();

    // The reverse of the order of creation. With OpenGL the first two are null, and resetting them
    // does nothing.
    mControllers.reset();
    mTextures.reset();
    mRoot.reset();
    // OGRE holds a plain pointer to this object, which would otherwise dangle.
    Ogre::Math::SetRandomValueProvider(nullptr);
}

void Engine::startWithoutGraphics()
{
    mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    // OGRE takes this step, and makes the two managers below, when a render window or render
    // system starts; here neither does.
    Ogre::MaterialManager::getSingleton().initialise();
    mTextures = std::make_unique<Ogre::DefaultTextureManager>();
    mControllers = std::make_unique<Ogre::ControllerManager>();
}

void Engine::startOpenGL()
{
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    mRoot->loadPlugin(OGRE_PLUGIN_DIR "/RenderSystem_GL");
    mRoot->loadPlugin(OGRE_PLUGIN_DIR "/Codec_STBI");
    // Just one render system was loaded, so the first is the right one.
    mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
    // `false` asks for no automatic window. The one made below, hidden and a single pixel in size,
    // brings the OpenGL context.
    mRoot->initialise(false);

    const Ogre::NameValuePairList hidden{{"hidden", "true"}};
    mRoot->createRenderWindow("Test", 1, 1, false, &hidden);
}

std::vector<ScriptError> Engine::compile(const std::string& script)
{
    mErrors.clear();
    // The stream wants writable bytes and does not copy them, so this copy has to live until
    // parsing ends.
    std::string text = script;
    Ogre::DataStreamPtr stream = std::make_shared<Ogre::MemoryDataStream>("test.sf", text.data(), text.size());
    Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, Ogre::RGN_DEFAULT);
    return std::exchange(mErrors, {});
}

std::vector<ScriptError> Engine::addFolder(const std::string& folder, const std::string& group)
{
    mErrors.clear();
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    resources.addResourceLocation(folder, "FileSystem", group);
    // Scripts are parsed in this call, not when the location is added, so this is where errors
    // arrive.
    resources.initialiseResourceGroup(group);
    return std::exchange(mErrors, {});
}

void Engine::frame(float seconds)
{
    if (mRoot->getRenderSystem())
    {
        mRoot->renderOneFrame(seconds);
        return;
    }

    // No scene is rendered here, and rendering is what normally updates the controllers, so they
    // are called by hand between the frame events.
    Ogre::FrameEvent event{seconds, seconds};
    mRoot->_fireFrameStarted(event);
    mControllers->updateAllControllers();
    mRoot->_fireFrameRenderingQueued(event);
    mRoot->_fireFrameEnded(event);
}

std::vector<Ogre::Renderable*> Engine::queue(Ogre::Camera* camera)
{
    // Without graphics no material has a technique to sort by, so nothing may really enter the queue.
    struct Recorder final : Ogre::RenderQueue::RenderableListener
    {
        bool renderableQueued(Ogre::Renderable* renderable, Ogre::uint8, Ogre::ushort, Ogre::Technique**,
                              Ogre::RenderQueue*) override
        {
            queued.push_back(renderable);
            // Refuses the renderable, which is thereby recorded but never queued.
            return false;
        }

        std::vector<Ogre::Renderable*> queued;
    } recorder;

    Ogre::SceneManager* scene = camera->getSceneManager();
    Ogre::VisibleObjectsBoundsInfo bounds;
    scene->getRenderQueue()->setRenderableListener(&recorder);
    // Brings node transforms and bounds up to date first, so that a node moved since the last call
    // is culled at its new place.
    scene->_updateSceneGraph(camera);
    scene->_findVisibleObjects(camera, &bounds, false);
    // The recorder lives on the stack, so the queue must forget it before this method returns.
    scene->getRenderQueue()->setRenderableListener(nullptr);
    // A member of a local variable is copied on return unless it is moved explicitly.
    return std::move(recorder.queued);
}

std::vector<std::string> Engine::log() const
{
    const std::scoped_lock lock(mLogMutex);
    return mLog;
}

void Engine::clearLog()
{
    const std::scoped_lock lock(mLogMutex);
    mLog.clear();
}

void Engine::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&)
{
    const std::scoped_lock lock(mLogMutex);
    mLog.push_back(message);
}

void Engine::handleError(Ogre::ScriptCompiler*, Ogre::uint32 code, const Ogre::String&, int line,
                         const Ogre::String& message)
{
    mErrors.push_back({code, line, message});
}

Ogre::Real Engine::getRandomUnit()
{
    // The shift leaves 24 bits, as many as a float holds exactly, so the result lies in [0, 1) and
    // rounding cannot make it 1. For example, 0x80000000 becomes 8388608 and gives 0.5.
    return static_cast<float>(mRandom() >> 8) * 0x1p-24f;
}

} // namespace Sparkfield::Testing
