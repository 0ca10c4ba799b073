#include "Script/SparkfieldScriptSupport.h"

#include "SparkfieldKeywords.h"

#include <algorithm>

namespace Sparkfield
{

ScriptSupport::ScriptSupport()
{
    Ogre::ScriptCompilerManager& compilers = Ogre::ScriptCompilerManager::getSingleton();

    // Aliases come first, since they have to be defined before they are used. OGRE cannot forget a pattern, and reads
    // the files twice if a reloaded plug-in adds it again.
    for (const char* pattern : {"*.sfa", "*.sf"})
        if (std::ranges::count(compilers.getScriptPatterns(), pattern) == 0)
            compilers.addScriptPattern(pattern);

    // OGRE reports a section whose keyword it does not know, even if a translator takes it.
    for (const Ogre::String& keyword : SCRIPT_KEYWORDS)
        if (!keyword.empty())
            compilers.registerCustomWordId(keyword);

    compilers.addTranslatorManager(&mTranslators);
}

ScriptSupport::~ScriptSupport()
{
    if (auto* compilers = Ogre::ScriptCompilerManager::getSingletonPtr())
        compilers->removeTranslatorManager(&mTranslators);
}

} // namespace Sparkfield
