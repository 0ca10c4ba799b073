/*
 * Picks the translator for a script section by its keyword and by the section it stands in. A
 * section in a fitting place gets the translator listed for its keyword. One that is out of place
 * gets null, or a translator that just reports an error if OGRE would otherwise take it for its
 * own.
 */
#include "SparkfieldBuiltinScriptTranslatorManager.h"

#include "SparkfieldKeywords.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Sparkfield
{

// A declaration is enough here, as typeid is taken of a pointer to the class.
class ParticleTechnique;

namespace
{

/// Empty for anything but a section.
std::string_view keywordOf(const Ogre::AbstractNode* node)
{
    // The null test lets callers pass a node's parent unchecked, since a section at the top of a
    // script may have none.
    return node && node->type == Ogre::ANT_OBJECT ? node->getValue() : std::string_view();
}

bool isOneOf(std::string_view keyword, std::initializer_list<std::string_view> keywords)
{
    return std::ranges::find(keywords, keyword) != keywords.end();
}

/// The keyword alone does not tell: materials and compositors have a "technique" too.
template <class Object>
bool isOurs(const Ogre::AbstractNode* node, std::string_view keyword)
{
    // The keyword is compared first, so a null node never reaches its context. The type must match
    // exactly: a context that holds a pointer to a derived class does not count.
    return keywordOf(node) == keyword && node->context.type() == typeid(Object*);
}

/// OGRE's translators take these by their keyword, and then trust the parent to be one of theirs.
bool wouldMisleadOgre(const Ogre::AbstractNode& node)
{
    if (isOneOf(keywordOf(&node), {Keyword::Emitter, Keyword::Affector}))
        return keywordOf(node.parent) != "particle_system";
    // A pass in a material's technique has the same parent keyword but another context type, so it
    // stays with OGRE.
    return isOneOf(keywordOf(&node), {"pass", "target", "target_output"}) &&
           isOurs<ParticleTechnique>(node.parent, Keyword::Technique);
}

} // namespace

ScriptTranslator* BuiltinScriptTranslatorManager::getTranslator(const Ogre::AbstractNodePtr& node)
{
    // This has to come first: an emitter in one of our techniques has no particle_system as parent
    // either, so wouldMisleadOgre would call it misplaced.
    if (accepts(*node))
        return translatorFor(node->getValue());
    return wouldMisleadOgre(*node) ? &mMisplacedSectionTranslator : nullptr;
}

bool BuiltinScriptTranslatorManager::accepts(const Ogre::AbstractNode& node)
{
    const std::string_view keyword = keywordOf(&node);
    // Inside an alias the parent's keyword is enough, and its context is not looked at.
    const bool inAlias = keywordOf(node.parent) == Keyword::Alias;

    if (isOneOf(keyword, {Keyword::System, Keyword::Alias}))
        return true;
    if (keyword == Keyword::Technique)
        return inAlias || keywordOf(node.parent) == Keyword::System;
    if (keyword == Keyword::Handler)
        return inAlias || isOurs<ParticleObserver>(node.parent, Keyword::Observer);
    if (isOneOf(keyword, {Keyword::Renderer, Keyword::Emitter, Keyword::Affector, Keyword::Behaviour, Keyword::Observer,
                          Keyword::Extern}))
        return inAlias || isOurs<ParticleTechnique>(node.parent, Keyword::Technique);
    return false;
}

ScriptTranslator* BuiltinScriptTranslatorManager::translatorFor(const Ogre::String& keyword)
{
    // Built on each call because it holds the addresses of this manager's own members. A keyword
    // that accepts lets through needs a row here too, or its section ends up with null.
    const std::pair<std::string_view, ScriptTranslator*> translators[] = {
        {Keyword::System, &mSystemTranslator},        {Keyword::Alias, &mAliasTranslator},
        {Keyword::Technique, &mTechniqueTranslator},  {Keyword::Renderer, &mRendererTranslator},
        {Keyword::Emitter, &mEmitterTranslator},      {Keyword::Affector, &mAffectorTranslator},
        {Keyword::Behaviour, &mBehaviourTranslator},  {Keyword::Observer, &mObserverTranslator},
        {Keyword::Handler, &mEventHandlerTranslator}, {Keyword::Extern, &mExternTranslator}};
    for (const auto& [section, translator] : translators)
        if (section == keyword)
            return translator;
    return nullptr;
}

void BuiltinScriptTranslatorManager::MisplacedSectionTranslator::translate(Ogre::ScriptCompiler* compiler,
                                                                           const Ogre::AbstractNodePtr& node)
{
    errorUnexpectedSection(compiler, node);
}

} // namespace Sparkfield
