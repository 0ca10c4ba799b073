#pragma once

#include "SparkfieldSectionTranslators.h"

#include <cstddef>

namespace Sparkfield
{

/// Where OGRE's script compiler finds the translators of our sections.
class SPARKFIELD_EXPORT BuiltinScriptTranslatorManager : public Ogre::ScriptTranslatorManager
{
public:
    /// One for each kind of section.
    std::size_t getNumTranslators() const { return 10; }

    /// Null for whatever is not ours or is out of place. Misplaced sections that OGRE's own translators would take for
    /// theirs, and crash on, get a translator that only reports them.
    ScriptTranslator* getTranslator(const Ogre::AbstractNodePtr& node) override;

    /// Whether the node is one of our sections, in a place where it belongs.
    static bool accepts(const Ogre::AbstractNode& node);

private:
    class SPARKFIELD_EXPORT MisplacedSectionTranslator : public ScriptTranslator
    {
    public:
        void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
    };

    ScriptTranslator* translatorFor(const Ogre::String& keyword);

    SystemTranslator mSystemTranslator;
    AliasTranslator mAliasTranslator;
    TechniqueTranslator mTechniqueTranslator;
    RendererTranslator mRendererTranslator;
    EmitterTranslator mEmitterTranslator;
    AffectorTranslator mAffectorTranslator;
    BehaviourTranslator mBehaviourTranslator;
    ObserverTranslator mObserverTranslator;
    ParticleEventHandlerTranslator mEventHandlerTranslator;
    ExternTranslator mExternTranslator;
    MisplacedSectionTranslator mMisplacedSectionTranslator;
};

} // namespace Sparkfield
