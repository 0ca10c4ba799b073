#pragma once

#include "SparkfieldScriptTranslator.h"

// A section's translator leaves what it built in its node's context, where nested sections find their parent.
// None of them keeps any state, so sections may nest in any way.
namespace Sparkfield
{

class Extern;
class ParticleAffector;
class ParticleBehaviour;
class ParticleEmitter;
class ParticleEventHandler;
class ParticleObserver;
class ParticleRenderer;

/// Reads a "system" section into a new template.
class SPARKFIELD_EXPORT SystemTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

/// Reads an "alias" section. Its context stays empty, which makes the nested sections register as aliases.
class SPARKFIELD_EXPORT AliasTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

class SPARKFIELD_EXPORT TechniqueTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

/// Reads the section of one kind of component, and offers the type's factory what is not common to the kind.
template <class Kind>
class SPARKFIELD_EXPORT ComponentTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

using RendererTranslator = ComponentTranslator<ParticleRenderer>;
using EmitterTranslator = ComponentTranslator<ParticleEmitter>;
using AffectorTranslator = ComponentTranslator<ParticleAffector>;
using ObserverTranslator = ComponentTranslator<ParticleObserver>;
using ParticleEventHandlerTranslator = ComponentTranslator<ParticleEventHandler>;
using BehaviourTranslator = ComponentTranslator<ParticleBehaviour>;
using ExternTranslator = ComponentTranslator<Extern>;

/// Leaves a new `DynamicAttribute*` in the node's context, for the caller to own.
class SPARKFIELD_EXPORT DynamicAttributeTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

/// Fills the `CameraDependency*` that the caller has put in the node's context.
class SPARKFIELD_EXPORT CameraDependencyTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

/// Reads a "texture_coords_set" section into the renderer in its parent's context.
class SPARKFIELD_EXPORT RendererSetTranslator : public ScriptTranslator
{
public:
    void translate(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override;
};

} // namespace Sparkfield
