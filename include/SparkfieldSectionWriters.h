#pragma once

#include "SparkfieldExport.h"
#include "SparkfieldScriptWriter.h"

namespace Sparkfield
{

class Extern;
class ParticleAffector;
class ParticleBehaviour;
class ParticleEmitter;
class ParticleEventHandler;
class ParticleObserver;
class ParticleRenderer;
class PropertyTable;

/// Writes a whole "technique" section, each component through the factory of its type.
class SPARKFIELD_EXPORT ParticleTechniqueWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;
};

/// Writes a whole "system" section.
class SPARKFIELD_EXPORT ParticleSystemWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;

private:
    ParticleTechniqueWriter mTechniqueWriter;
};

/// The base of the writers of one kind of component. A type's writer calls `writeOpening`, this class's `write`, then
/// writes its own properties, and ends with `writeClosing`.
template <class Kind>
class SPARKFIELD_EXPORT ComponentWriter : public ScriptWriter
{
public:
    /// Writes what every component of the kind has, an observer's handlers included, without header or braces.
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;

protected:
    /// The header line and the opening brace.
    static void writeOpening(ParticleScriptSerializer* serializer, const IElement* element);
    static void writeProperties(ParticleScriptSerializer* serializer, const IElement* element,
                                const PropertyTable& table);
    static void writeClosing(ParticleScriptSerializer* serializer);
};

using ParticleRendererWriter = ComponentWriter<ParticleRenderer>;
using ParticleEmitterWriter = ComponentWriter<ParticleEmitter>;
using ParticleAffectorWriter = ComponentWriter<ParticleAffector>;
using ParticleObserverWriter = ComponentWriter<ParticleObserver>;
using ParticleEventHandlerWriter = ComponentWriter<ParticleEventHandler>;
using ParticleBehaviourWriter = ComponentWriter<ParticleBehaviour>;
using ExternWriter = ComponentWriter<Extern>;

/// Writes the distance threshold of an attachable extern.
class SPARKFIELD_EXPORT AttachableWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;
};

/// Writes one attribute under the serializer's keyword, at the serializer's indentation.
class SPARKFIELD_EXPORT DynamicAttributeWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;
};

/// Writes the two properties of a camera dependency as they are stored: it takes no square root of the threshold.
class SPARKFIELD_EXPORT CameraDependencyWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override;
};

/// The manager has no form in a script, so this writes nothing.
class SPARKFIELD_EXPORT ParticleSystemManagerWriter : public ScriptWriter
{
public:
    void write(ParticleScriptSerializer*, const IElement*) override {}
};

} // namespace Sparkfield
