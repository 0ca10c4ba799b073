/*
 * Opens the window on the engine's root and runs the loop that draws frames and handles input.
 * Keys reach keyPressed(), which restarts, pauses or changes the effect on the stage, while a
 * camera man turns mouse input into orbiting. Both share the stage's camera node, so show() hands
 * the camera from one to the other.
 */
#include "Window.h"

#include "Stage.h"

#include <OgreCameraMan.h>
#include <OgreRenderWindow.h>
#include <OgreTimer.h>

#include <algorithm>
#include <iostream>

namespace Viewer
{

Window::Window(Engine& engine, const Options& options)
    : OgreBites::ApplicationContext("Sparkfield"), mEngine(engine), mOptions(options)
{
    // Uses the root that the engine made, in place of one of the base class's own.
    mRoot = Ogre::Root::getSingletonPtr();
    createWindow("Sparkfield", options.width, options.height, {{"vsync", "true"}});
}

Window::~Window()
{
    // Order matters: the orbit uses the stage's camera node, and the stage draws into the window
    // that shutdown() closes.
    mOrbit.reset();
    mStage.reset();
    shutdown();
}

void Window::play(const std::vector<std::string>& templateNames, std::size_t first)
{
    // A stall, such as that of loading the next effect, is not made up for.
    constexpr float longestFrame = 0.1f;

    mTemplateNames = templateNames;
    mStage = std::make_unique<Stage>(mEngine, *getRenderWindow(), mOptions);
    mOrbit = std::make_unique<OgreBites::CameraMan>(mStage->cameraNode());
    // keyPressed() uses the stage, so the listeners are added once it exists.
    addInputListener(this);
    addInputListener(mOrbit.get());

    std::cout << "Drag: orbit   Wheel: zoom   R: restart   Space: pause   N: next effect   Escape: quit\n";
    show(first);

    Ogre::Timer timer;
    while (!mRoot->endRenderingQueued())
    {
        const float seconds = static_cast<float>(timer.getMicroseconds()) / 1e6f;
        timer.reset();
        mRoot->renderOneFrame(std::min(seconds, longestFrame));
        pollEvents();
    }
}

void Window::show(std::size_t index)
{
    // Wraps round at the end: of 3 templates, index 3 becomes 0.
    mCurrent = index % mTemplateNames.size();
    std::cout << "Playing " << mTemplateNames[mCurrent] << std::endl;

    mOrbit->setStyle(OgreBites::CS_MANUAL);
    mStage->show(mTemplateNames[mCurrent]);

    // Going into orbit moves the camera, so it is put back where the stage had it.
    Ogre::SceneNode* camera = mStage->cameraNode();
    const Ogre::Vector3 position = camera->getPosition();
    const Ogre::Quaternion orientation = camera->getOrientation();
    mOrbit->setTarget(mStage->focusNode());
    mOrbit->setStyle(OgreBites::CS_ORBIT);
    camera->setPosition(position);
    camera->setOrientation(orientation);
}

bool Window::keyPressed(const OgreBites::KeyboardEvent& event)
{
    switch (event.keysym.sym)
    {
    case 'r':
        mStage->restart();
        return true;
    case OgreBites::SDLK_SPACE:
        mStage->togglePause();
        return true;
    case 'n':
    case OgreBites::SDLK_RIGHT:
        show(mCurrent + 1);
        return true;
    case OgreBites::SDLK_LEFT:
        // The size is added first because the index is unsigned: from 0 of 3, this gives 2 rather
        // than a huge number.
        show(mCurrent + mTemplateNames.size() - 1);
        return true;
    case OgreBites::SDLK_ESCAPE:
        mRoot->queueEndRendering();
        return true;
    default:
        return false;
    }
}

} // namespace Viewer
