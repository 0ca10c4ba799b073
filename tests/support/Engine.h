#pragma once

#include <OgreLogManager.h>
#include <OgreMath.h>
#include <OgreRoot.h>
#include <OgreScriptCompiler.h>

#include <iosfwd>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace Ogre
{
class DefaultHardwareBufferManager;
}

namespace Sparkfield::Testing
{

struct ScriptError
{
    /// One of `Ogre::ScriptCompiler::CE_...`.
    unsigned code;
    int line;
    std::string message;

    bool operator==(const ScriptError&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const ScriptError& error);

enum class Graphics
{
    Off,
    /// Needs a display.
    OpenGL
};

/// A running OGRE with the plug-in loaded, a silent log and repeatable random numbers. Only one can exist at a time.
/// It does not depend on GoogleTest, so fuzzers and benchmarks can use it too.
class Engine final : Ogre::LogListener, Ogre::ScriptCompilerListener, Ogre::Math::RandomValueProvider
{
public:
    static constexpr const char* PLUGIN = "Plugin_Sparkfield_x64.so";

    explicit Engine(Graphics graphics = Graphics::Off);
    ~Engine() override;

    Ogre::Root& root() { return *mRoot; }

    void seed(unsigned value) { mRandom.seed(value); }

    /// Compiles effects, materials or both into the default resource group.
    std::vector<ScriptError> compile(const std::string& script);

    /// Parses the scripts of a folder and makes its files known, as a host would at start-up.
    std::vector<ScriptError> addFolder(const std::string& folder, const std::string& group);

    /// One frame of OGRE's loop: frame listeners, controllers and, with graphics, every render target.
    void frame(float seconds);

    /// Culls the camera's scene and fills the render queue without drawing; gives what would have been drawn.
    std::vector<Ogre::Renderable*> queue(Ogre::Camera* camera);

    /// Every line logged since the plug-in began to load, or since `clearLog`.
    std::vector<std::string> log() const;
    void clearLog();

private:
    void startWithoutGraphics();
    void startOpenGL();

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override;
    void handleError(Ogre::ScriptCompiler*, Ogre::uint32 code, const Ogre::String&, int line,
                     const Ogre::String& message) override;
    Ogre::Real getRandomUnit() override;

    std::mt19937 mRandom{1};
    /// The threads of OGRE's work queue log too.
    mutable std::mutex mLogMutex;
    std::vector<std::string> mLog;
    std::vector<ScriptError> mErrors;

    // In the order that OGRE needs them made and, reversed, destroyed.
    Ogre::LogManager mLogManager;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::TextureManager> mTextures;
    std::unique_ptr<Ogre::ControllerManager> mControllers;
};

} // namespace Sparkfield::Testing
