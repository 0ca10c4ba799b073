/*
 * Runs the viewer in one of three ways: it prints the template names, renders one picture to a PNG
 * file, or plays the effects in a window. The engine starts first, and the scripts are compiled
 * before a template is chosen by name. Listing does without graphics, whereas the two other ways
 * open a window before they load. Errors travel as exceptions up to main(), which turns them into
 * a message and an exit code.
 */
#include "Engine.h"
#include "Options.h"
#include "Scripts.h"
#include "Stage.h"
#include "Window.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace Viewer
{

static std::size_t chosenTemplate(const std::vector<std::string>& names, const Options& options)
{
    // Index 0 exists, as loadScripts() throws rather than return an empty list.
    if (options.templateName.empty())
        return 0;

    const auto found = std::ranges::find(names, options.templateName);
    if (found == names.end())
        throw std::runtime_error(options.script.string() + " has no template '" + options.templateName +
                                 "'; --list shows those it has");
    return found - names.begin();
}

static void savePng(Ogre::RenderTarget& target, const std::filesystem::path& file)
{
    Ogre::Image image(Ogre::PF_BYTE_RGB, target.getWidth(), target.getHeight());
    target.copyContentsToMemory(image.getPixelBox(), image.getPixelBox());

    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the test: without it, a full disk might show up only in the destructor,
    // where the error would be lost.
    if (!(stream << image.encode("png")->getAsString() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

static void renderPicture(Engine& engine, const Options& options)
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    const Ogre::NameValuePairList hidden{{"hidden", "true"}};
    // The first window brings the OpenGL context that textures need. It stays hidden, since the
    // picture is drawn into a texture.
    root.createRenderWindow("Sparkfield", 1, 1, false, &hidden);
    const std::vector<std::string> names = loadScripts(engine, options.script, Loading::Everything);

    constexpr unsigned samples = 4;
    const Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "Picture", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, options.width, options.height, 0, Ogre::PF_BYTE_RGBA,
        Ogre::TU_RENDERTARGET, nullptr, false, samples);
    Ogre::RenderTarget& target = *texture->getBuffer()->getRenderTarget();
    Stage stage(engine, target, options);
    stage.show(names[chosenTemplate(names, options)]);

    // Trails and levels of detail depend on being queued in every frame, but only the last two need pixels: soft
    // particles may see the depth of the frame before.
    const long frames = std::max(1L, std::lround(options.time / options.step));
    // By default, 3 s at 1/60 s make 180 frames, of which those numbered 178 and 179 are drawn. A
    // time of 0 still gives one frame.
    for (long frame = 0; frame < frames; ++frame)
    {
        stage.setDrawing(frame >= frames - 2);
        // Dividing the whole time makes the last frame end at the moment asked for: 1 s in steps
        // of 0.3 s becomes 3 frames of 1/3 s.
        root.renderOneFrame(options.time / static_cast<float>(frames));
    }
    savePng(target, options.png);
}

static void run(const Options& options)
{
    if (!std::filesystem::exists(options.script))
        throw std::runtime_error(options.script.string() + ": no such file or folder");
    if (!std::filesystem::is_directory(options.script) && options.script.extension() != ".sf")
        throw std::runtime_error(options.script.string() + " is not a .sf file");

    Engine engine;
    if (options.list)
    {
        engine.startWithoutGraphics();
        for (const std::string& name : loadScripts(engine, options.script, Loading::EffectsOnly))
            std::cout << name << '\n';
        return;
    }

    engine.startOpenGL();
    if (!options.png.empty())
    {
        renderPicture(engine, options);
        return;
    }

    // Declared after the engine, so it is destroyed first, while the root still exists.
    Window window(engine, options);
    const std::vector<std::string> names = loadScripts(engine, options.script, Loading::Everything);
    window.play(names, chosenTemplate(names, options));
}

} // namespace Viewer

int main(int argc, char** argv)
try
{
    const auto options = Viewer::Options::parse({argv + 1, argv + argc});
    if (options.help)
        std::cout << Viewer::Options::HELP;
    else
        Viewer::run(options);
}
catch (const Viewer::UsageError& error)
{
    // UsageError is a std::exception too, so this handler has to precede the general one.
    std::cerr << "sparkfield_viewer: " << error.what() << "; try --help\n";
    return 2;
}
catch (const std::exception& error)
{
    const auto* ogreError = dynamic_cast<const Ogre::Exception*>(&error);
    std::cerr << "sparkfield_viewer: " << (ogreError ? ogreError->getDescription() : error.what()) << '\n';
    return 1;
}
