#pragma once

#include "Engine.h"
#include "Options.h"

#include <OgreApplicationContext.h>
#include <OgreInput.h>

#include <memory>
#include <string>
#include <vector>

namespace OgreBites
{
class CameraMan;
}

namespace Viewer
{

class Stage;

/// The interactive side of the viewer. OgreBites gives the window and its input; the root is the engine's.
class Window final : OgreBites::ApplicationContext, OgreBites::InputListener
{
public:
    Window(Engine& engine, const Options& options);
    ~Window() override;

    /// Returns when the user quits.
    void play(const std::vector<std::string>& templateNames, std::size_t first);

private:
    void show(std::size_t index);

    bool keyPressed(const OgreBites::KeyboardEvent& event) override;

    Engine& mEngine;
    const Options& mOptions;
    std::unique_ptr<Stage> mStage;
    std::unique_ptr<OgreBites::CameraMan> mOrbit;
    std::vector<std::string> mTemplateNames;
    std::size_t mCurrent = 0;
};

} // namespace Viewer
