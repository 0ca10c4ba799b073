/*
 * Writes a particle system back as script text, from the outside in. The system writer puts out
 * its header and properties and then calls the technique writer, which leaves the components to
 * the factories of their types. A component's text comes from ComponentWriter in three steps,
 * writeOpening, write and writeClosing, which have to run in that order to give a valid section.
 * Properties go through the same CommonProperties tables that the section translators read with,
 * and the serializer's context is told where groups of children begin and end.
 */
#include "SparkfieldSectionWriters.h"

#include "Script/SparkfieldComponentKind.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldSystem.h"

#include <type_traits>

namespace Sparkfield
{

namespace
{

using Serializer = ParticleScriptSerializer;

constexpr short SYSTEM_INDENTATION = 0;
constexpr short TECHNIQUE_INDENTATION = 4;
constexpr short COMPONENT_BODY_INDENTATION = TechniqueChild::INDENTATION + Serializer::INDENT;

/// The header, the opening brace and the properties of a system or technique.
void writeHead(Serializer& serializer, std::string_view keyword, const Ogre::String& name, short indentation,
               const PropertyTable& table, const IElement& element)
{
    // A tab of 1 sets the name one blank after the keyword; a negative one would push it to the
    // column stop at 48.
    serializer.writeLine(keyword, Serializer::toOptionalName(name), indentation, 1);
    serializer.writeLine("{", indentation);
    table.write(serializer, element, indentation + Serializer::INDENT);
}

/// A component whose type has no factory is left out.
template <class ComponentAt>
void writeComponents(Serializer& serializer, std::size_t count, ComponentAt componentAt)
{
    using Traits = ComponentKind<std::remove_cvref_t<decltype(*componentAt(0))>>;
    // Opened even for a count of 0, which leaves componentAt uncalled: the decltype above does not
    // evaluate it.
    serializer.context.beginSection(Traits::SECTION);
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto* component = componentAt(i);
        if (auto* factory = (ParticleSystemManager::getSingleton().*Traits::factory)((component->*Traits::type)()))
            factory->write(&serializer, component);
    }
    serializer.context.endSection();
}

} // namespace

void ParticleSystemWriter::write(Serializer* serializer, const IElement* element)
{
    const auto& system = dynamic_cast<const ParticleSystem&>(*element);
    // The template name is the one that a script section declares; a system without it falls back
    // to getName.
    const Ogre::String& name = system.getTemplateName().empty() ? system.getName() : system.getTemplateName();
    writeHead(*serializer, Keyword::System, name, SYSTEM_INDENTATION, CommonProperties::system(), system);

    serializer->context.beginSection(SectionName::Technique);
    for (std::size_t i = 0; i < system.getNumTechniques(); ++i)
        mTechniqueWriter.write(serializer, system.getTechnique(i));
    serializer->context.endSection();

    serializer->writeLine("}", SYSTEM_INDENTATION);
}

void ParticleTechniqueWriter::write(Serializer* serializer, const IElement* element)
{
    const auto& technique = dynamic_cast<const ParticleTechnique&>(*element);
    writeHead(*serializer, Keyword::Technique, technique.getName(), TECHNIQUE_INDENTATION,
              CommonProperties::technique(), technique);

    // The single renderer is treated as a list of one or none, so the index is ignored and a
    // missing renderer is not dereferenced.
    writeComponents(*serializer, technique.getRenderer() ? 1 : 0, [&](std::size_t) { return technique.getRenderer(); });
    writeComponents(*serializer, technique.getNumEmitters(), [&](std::size_t i) { return technique.getEmitter(i); });
    writeComponents(*serializer, technique.getNumAffectors(), [&](std::size_t i) { return technique.getAffector(i); });
    writeComponents(*serializer, technique.getNumObservers(), [&](std::size_t i) { return technique.getObserver(i); });
    writeComponents(*serializer, technique._getNumBehaviourTemplates(),
                    [&](std::size_t i) { return technique._getBehaviourTemplate(i); });
    writeComponents(*serializer, technique.getNumExterns(), [&](std::size_t i) { return technique.getExtern(i); });

    serializer->writeLine("}", TECHNIQUE_INDENTATION);
}

// Writes the inside of a component, without header and closing brace, so a caller can add
// properties of its own before writeClosing. An observer's event handlers are nested in it and so
// belong to this step.
template <class Kind>
void ComponentWriter<Kind>::write(Serializer* serializer, const IElement* element)
{
    writeProperties(serializer, element, ComponentKind<Kind>::properties());
    if constexpr (std::is_same_v<Kind, ParticleObserver>)
    {
        const auto& observer = dynamic_cast<const ParticleObserver&>(*element);
        writeComponents(*serializer, observer.getNumEventHandlers(),
                        [&](std::size_t i) { return observer.getEventHandler(i); });
    }
}

template <class Kind>
void ComponentWriter<Kind>::writeOpening(Serializer* serializer, const IElement* element)
{
    using Traits = ComponentKind<Kind>;
    const auto& component = dynamic_cast<const Kind&>(*element);
    const Ogre::String& type = (component.*Traits::type)();

    const PropertyWriter header(*serializer, Traits::KEYWORD, Traits::INDENTATION);
    // Kinds without a name get the type alone. The name has gone through toOptionalName and is
    // marked Verbatim, to be put out as it stands.
    if constexpr (NamedKind<Kind>)
        header.write(type, Verbatim{Serializer::toOptionalName(component.getName())});
    else
        header.write(type);
    serializer->writeLine("{", Traits::INDENTATION);
}

template <class Kind>
void ComponentWriter<Kind>::writeProperties(Serializer* serializer, const IElement* element, const PropertyTable& table)
{
    table.write(*serializer, *element, ComponentKind<Kind>::INDENTATION + Serializer::INDENT);
}

template <class Kind>
void ComponentWriter<Kind>::writeClosing(Serializer* serializer)
{
    serializer->writeLine("}", ComponentKind<Kind>::INDENTATION);
}

// As with the translators, a new kind needs its line here, because the template's bodies are
// visible in this file alone.
template class ComponentWriter<ParticleRenderer>;
template class ComponentWriter<ParticleEmitter>;
template class ComponentWriter<ParticleAffector>;
template class ComponentWriter<ParticleObserver>;
template class ComponentWriter<ParticleEventHandler>;
template class ComponentWriter<ParticleBehaviour>;
template class ComponentWriter<Extern>;

// Uses the body indentation of a component, because these properties stand directly in the
// component's body, without a section of their own.
void AttachableWriter::write(Serializer* serializer, const IElement* element)
{
    CommonProperties::attachable().write(*serializer, *element, COMPONENT_BODY_INDENTATION);
}

void CameraDependencyWriter::write(Serializer* serializer, const IElement* element)
{
    CommonProperties::cameraDependency().write(*serializer, *element, COMPONENT_BODY_INDENTATION);
}

void DynamicAttributeWriter::write(Serializer* serializer, const IElement* element)
{
    using Type = DynamicAttribute::DynamicAttributeType;
    const auto& attribute = dynamic_cast<const DynamicAttribute&>(*element);
    // Keyword and indentation come from the serializer, so the code that writes an attribute has
    // to set both before the call.
    const PropertyWriter out(*serializer, serializer->getKeyword(), serializer->getIndentation());
    switch (attribute.getType())
    {
    // A fixed attribute has no section: it is written as keyword and plain value, and the argument
    // 0 does not matter.
    case Type::Fixed:
        // Evaluating a fixed attribute does not change it.
        return out.write(const_cast<DynamicAttribute&>(attribute).getValue(0));
    case Type::Random:
        return out.writeSection(Keyword::DynRandom, CommonProperties::randomAttribute(), attribute);
    case Type::Curved:
    {
        const auto& curve = dynamic_cast<const DynamicAttributeCurved&>(attribute);
        // One table serves both curves, so the section keyword is all that tells spline from
        // linear, and beginAttribute relies on it when reading.
        const bool spline = curve.getInterpolationType() == InterpolationType::Spline;
        return out.writeSection(spline ? Keyword::DynCurvedSpline : Keyword::DynCurvedLinear,
                                CommonProperties::curvedAttribute(), attribute);
    }
    case Type::Oscillate:
        return out.writeSection(Keyword::DynOscillate, CommonProperties::oscillatingAttribute(), attribute);
    }
}

} // namespace Sparkfield
