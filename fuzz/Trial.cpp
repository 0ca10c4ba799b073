#include "Trial.h"

#include "Limits.h"
#include "Stage.h"

#include "SparkfieldKeywords.h"
#include "SparkfieldScriptSerializer.h"
#include "SparkfieldSystemManager.h"
#include "support/Engine.h"

#include <OgreScriptTranslator.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Sparkfield::Fuzzing
{

namespace
{

using Testing::Engine;

/// OGRE's parser crashes on some damaged variables, imports and escapes, before any of our code sees the text.
bool mayCrashOgre(const std::string& script)
{
    return script.find_first_of("$\\") != std::string::npos || script.find("import") != std::string::npos;
}

/// Passes over materials and whatever else stands at the top level for OGRE's own translators to read.
class ForeignSections final : Ogre::ScriptTranslatorManager, Ogre::ScriptTranslator
{
public:
    ForeignSections() { Ogre::ScriptCompilerManager::getSingleton().addTranslatorManager(this); }
    ~ForeignSections() override { Ogre::ScriptCompilerManager::getSingleton().removeTranslatorManager(this); }

private:
    Ogre::ScriptTranslator* getTranslator(const Ogre::AbstractNodePtr& node) override
    {
        const Ogre::String& keyword = node->getValue();
        const bool ours = node->parent || keyword == Keyword::System || keyword == Keyword::Alias ||
                          keyword == Keyword::Emitter || keyword == Keyword::Affector;
        return ours ? nullptr : this;
    }

    void translate(Ogre::ScriptCompiler*, const Ogre::AbstractNodePtr&) override {}
};

/// The few exceptions that a script is allowed to raise end the reading; what came before them stays defined.
void read(Engine& engine, const std::string& script)
{
    try
    {
        despiteMissingMesh([&] { engine.compile(script); });
    }
    catch (const Ogre::Exception& error)
    {
        const bool unknownAlias = error.getDescription() == "SF: Cannot find alias.";
        const bool abstractType = error.getDescription().ends_with("is a dummy factory.");
        const bool refusedByOgre = error.getSource().starts_with("ScriptParser::");
        if (!unknownAlias && !abstractType && !refusedByOgre)
            throw;
    }
}

std::string write(const Ogre::String& name)
{
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    return manager.writeScript(manager.getParticleSystemTemplate(name));
}

/// Reads a text that was written for a template, and writes that again.
std::string rewrite(Engine& engine, const Ogre::String& name, const std::string& written)
{
    ParticleSystemManager::getSingleton().destroyParticleSystemTemplate(name);
    std::ostringstream errors;
    for (const Testing::ScriptError& error : engine.compile(written))
        errors << error << '\n';
    if (!errors.view().empty() || !ParticleSystemManager::getSingleton().getParticleSystemTemplate(name))
        throw std::logic_error("This was written and does not read back:\n" + written + errors.str());
    return write(name);
}

/// Whether any number has more digits than are written.
bool hasLongNumber(const std::string& script)
{
    for (const char* text = script.c_str(); text < script.c_str() + script.size(); ++text)
    {
        const float number = std::strtof(text, nullptr);
        if (std::isfinite(number) && number != std::strtof(ParticleScriptSerializer::toString(number).c_str(), nullptr))
            return true;
    }
    return false;
}

/// Two lines may come or go without changing the effect. An infinite "max_distance" is written as its default, and a
/// decorator's empty material, which OGRE takes for the default one, is not written.
std::string withoutDefaultLines(const std::string& written)
{
    static const std::regex lines(R"(\n {12}(max_distance +3\.40282e\+38|material +BaseWhite)(?=\n))");
    return std::regex_replace(written, lines, "");
}

void checkRoundTrip(Engine& engine, const std::string& script, const Ogre::String& name, std::string first)
{
    std::string second = rewrite(engine, name, first);

    // 1.0000001 is written as 1, which may be the default and is then left out. From there on the text must hold.
    if (second != first && hasLongNumber(script))
    {
        first = second;
        second = rewrite(engine, name, first);
    }
    if (second != first && withoutDefaultLines(second) != withoutDefaultLines(first))
        throw std::logic_error("This was written:\n" + first + "It reads back as:\n" + second);
}

} // namespace

std::size_t tryScript(const std::string& script)
{
    if (mayCrashOgre(script))
        return 0;

    Engine engine;
    const ForeignSections foreignSections;
    makeResourcesFor(script);
    read(engine, script);

    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    std::vector<Ogre::String> names;
    manager.particleSystemTemplateNames(names);

    std::map<Ogre::String, std::string> written;
    for (const Ogre::String& name : names)
    {
        written[name] = write(name);
        limit(*manager.getParticleSystemTemplate(name));
    }

    std::size_t queued = 0;
    for (const Ogre::String& name : names)
        queued += play(engine, name);

    for (const auto& entry : written)
        despiteMissingMesh([&] { checkRoundTrip(engine, script, entry.first, entry.second); });
    return queued;
}

} // namespace Sparkfield::Fuzzing
