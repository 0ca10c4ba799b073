#pragma once

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMath.h>
#include <OgreRoot.h>

#include <functional>
#include <memory>
#include <random>

namespace Viewer
{

/// OGRE with the plug-in loaded. It writes no log or configuration file.
class Engine final : Ogre::LogListener, Ogre::Math::RandomValueProvider
{
public:
    Engine();
    ~Engine() override;

    /// Needs a display. A window must follow before anything is loaded.
    void startOpenGL();
    /// Just enough to compile effects.
    void startWithoutGraphics();

    void seed(unsigned value) { mRandom.seed(value); }

    /// A frame in which effects move but nothing is drawn.
    void advance(float seconds);

    /// Told of unbalanced braces and quotes, which OGRE reports only to its log.
    std::function<void(const std::string& message)> onLexerError;

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override;
    Ogre::Real getRandomUnit() override;

    std::mt19937 mRandom;
    Ogre::LogManager mLogs;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::Root> mRoot;
};

} // namespace Viewer
