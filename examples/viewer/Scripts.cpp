/*
 * Compiles the scripts of a folder, or one effect file with what lies beside it, and returns the
 * names of the templates. While OGRE parses the resource group, a watcher decides which files and
 * sections are compiled and collects errors from three sources: the compiler, the lexer by way of
 * the engine's log, and exceptions. Errors are printed as they come and counted, and loadScripts()
 * throws once parsing is over.
 */
#include "Scripts.h"

#include <Sparkfield.h>

#include <OgreResourceGroupManager.h>
#include <OgreScriptCompiler.h>

#include <iostream>
#include <stdexcept>

namespace Viewer
{
namespace
{

namespace fs = std::filesystem;

/// While it lives, chooses what OGRE compiles and prints the errors.
class ScriptWatcher final : Ogre::ScriptCompilerListener, Ogre::ResourceGroupListener
{
public:
    ScriptWatcher(Engine& engine, fs::path folder, fs::path onlyEffectFile, Loading loading)
        : mEngine(engine), mFolder(std::move(folder)), mOnlyEffectFile(std::move(onlyEffectFile)), mLoading(loading)
    {
        Ogre::ScriptCompilerManager::getSingleton().setListener(this);
        Ogre::ResourceGroupManager::getSingleton().addResourceGroupListener(this);
        // The callback holds a pointer to this watcher, so the destructor has to clear it, along
        // with both registrations.
        mEngine.onLexerError = [this](const std::string& message) { report(message); };
    }

    ~ScriptWatcher() override
    {
        mEngine.onLexerError = nullptr;
        Ogre::ResourceGroupManager::getSingleton().removeResourceGroupListener(this);
        Ogre::ScriptCompilerManager::getSingleton().setListener(nullptr);
    }

    int errorCount() const { return mErrorCount; }

    /// For the errors of OGRE's lexer and parser, whose text ends with the line.
    void report(const std::string& message)
    {
        const std::string line = message.substr(message.find_last_not_of("0123456789") + 1);
        report(mCurrentFile, line.empty() ? "1" : line, message);
    }

private:
    void report(const std::string& file, const std::string& line, const std::string& message)
    {
        std::cerr << (mFolder / file).string() << ':' << line << ": " << message << '\n';
        ++mErrorCount;
    }

    void scriptParseStarted(const Ogre::String& file, bool& skip) override
    {
        // Kept because lexer errors and exceptions arrive without a file name; report() puts them
        // down to the file begun last.
        mCurrentFile = file;
        // With "fire.sf" chosen, a "smoke.sf" beside it is skipped. Alias files keep OGRE's own
        // choice, since effects may build on them.
        if (file.ends_with(".sf"))
            skip = !mOnlyEffectFile.empty() && file != mOnlyEffectFile;
        else if (!file.ends_with(".sfa"))
            skip = mLoading == Loading::EffectsOnly;
    }

    bool postConversion(Ogre::ScriptCompiler*, const Ogre::AbstractNodeListPtr& nodes) override
    {
        // Skipping files is not enough, as a script that is read may hold such sections itself.
        if (mLoading == Loading::EffectsOnly)
            nodes->remove_if(isOgreSection);
        return true;
    }

    static bool isOgreSection(const Ogre::AbstractNodePtr& node)
    {
        // The cast below is valid for object nodes alone, so this test has to come first.
        if (node->type != Ogre::ANT_OBJECT)
            return false;
        const Ogre::String& kind = static_cast<const Ogre::ObjectAbstractNode&>(*node).cls;
        return kind == "material" || kind == "compositor" || kind == "particle_system" || kind.ends_with("_program");
    }

    void handleError(Ogre::ScriptCompiler*, Ogre::uint32 code, const Ogre::String& file, int line,
                     const Ogre::String& message) override
    {
        // A deprecated symbol is not counted, so it does not make loading fail.
        if (code != Ogre::ScriptCompiler::CE_DEPRECATEDSYMBOL)
            report(file, std::to_string(line),
                   Ogre::ScriptCompiler::formatErrorCode(code) + (message.empty() ? "" : ": " + message));
    }

    Engine& mEngine;
    fs::path mFolder;
    fs::path mOnlyEffectFile;
    Loading mLoading;
    std::string mCurrentFile;
    int mErrorCount = 0;
};

} // namespace

std::vector<std::string> loadScripts(Engine& engine, const fs::path& fileOrFolder, Loading loading)
{
    const bool isFolder = fs::is_directory(fileOrFolder);
    const fs::path folder = isFolder ? fileOrFolder : fileOrFolder.parent_path();
    // Must exist before the group is initialised, as that is when the scripts are parsed.
    ScriptWatcher watcher(engine, folder, isFolder ? fs::path() : fileOrFolder.filename(), loading);

    // Of two files with one name, OGRE takes that of the earlier location.
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    // A bare "fire.sf" has an empty parent path, which stands for the current folder.
    resources.addResourceLocation(folder.empty() ? "." : folder, "FileSystem");
    resources.addResourceLocation(EXAMPLE_MEDIA_DIR, "FileSystem");
    try
    {
        resources.initialiseResourceGroup(Ogre::RGN_DEFAULT);
    }
    catch (const Ogre::Exception& error)
    {
        watcher.report(error.getDescription());
    }
    if (const int count = watcher.errorCount(); count > 0)
        throw std::runtime_error(std::to_string(count) + (count == 1 ? " script error" : " script errors"));

    std::vector<std::string> names;
    Sparkfield::ParticleSystemManager::getSingleton().particleSystemTemplateNames(names);
    // Callers rely on a list with at least one name: they use index 0 and divide by the size.
    if (names.empty())
        throw std::runtime_error(fileOrFolder.string() + " defines no system");
    return names;
}

} // namespace Viewer
