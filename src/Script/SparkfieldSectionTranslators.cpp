/*
 * Builds particle systems, techniques, components and attributes from the sections of a parsed
 * script. Objects pass between sections through the node's context: a system, technique or
 * component is stored there before its body is read, so that nested sections find it in their
 * parent. An alias section leaves its context empty, which sends its children to the manager
 * instead. A dynamic attribute is stored after its body is read, and a camera dependency has to be
 * in the context beforehand.
 */
#include "SparkfieldSectionTranslators.h"

#include "Script/SparkfieldComponentKind.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldSystem.h"

#include <memory>

namespace Sparkfield
{

namespace
{

using Compiler = Ogre::ScriptCompiler;

Ogre::ObjectAbstractNode& asSection(Ogre::AbstractNode& node)
{
    return static_cast<Ogre::ObjectAbstractNode&>(node);
}

void report(Compiler* compiler, const Ogre::AbstractNode& node, Ogre::uint32 code, const Ogre::String& message = {})
{
    compiler->addError(code, node.file, int(node.line), message);
}

bool isInsideSystem(const Ogre::AbstractNode& node, const Ogre::String& name)
{
    for (Ogre::AbstractNode* outer = node.parent; outer; outer = outer->parent)
    {
        if (outer->type == Ogre::ANT_OBJECT && asSection(*outer).cls == Keyword::System &&
            asSection(*outer).name == name)
            return true;
    }
    return false;
}

/// Hands a new object to its owner, the enclosing section's object or else the manager, and to its nested sections.
template <class Parent, class Object>
void publish(Ogre::AbstractNode& node, Object* object, void (*attach)(Parent&, Object*))
{
    // The context must hold exactly a Parent pointer, because any_cast does not convert between
    // base and derived classes. It is empty under an alias section, whose name then becomes the
    // alias.
    if (node.parent->context.has_value())
        attach(*Ogre::any_cast<Parent*>(node.parent->context), object);
    else
    {
        object->setAliasName(asSection(*node.parent).name);
        ParticleSystemManager::getSingleton().addAlias(object);
    }
    node.context = object;
}

struct AttributeSection
{
    std::unique_ptr<DynamicAttribute> attribute;
    const PropertyTable& table;
};

// A kind that matches none of these keywords gives a fixed attribute. Both curves share a table,
// as the keyword alone settles the interpolation.
AttributeSection beginAttribute(const Ogre::String& kind)
{
    if (kind == Keyword::DynRandom)
        return {std::make_unique<DynamicAttributeRandom>(), CommonProperties::randomAttribute()};
    if (kind == Keyword::DynCurvedLinear)
        return {std::make_unique<DynamicAttributeCurved>(InterpolationType::Linear),
                CommonProperties::curvedAttribute()};
    if (kind == Keyword::DynCurvedSpline)
        return {std::make_unique<DynamicAttributeCurved>(InterpolationType::Spline),
                CommonProperties::curvedAttribute()};
    if (kind == Keyword::DynOscillate)
        return {std::make_unique<DynamicAttributeOscillate>(), CommonProperties::oscillatingAttribute()};
    return {std::make_unique<DynamicAttributeFixed>(), CommonProperties::empty()};
}

/// Passes over the parameters of other kinds of attribute, without a message.
class OtherAttributeKinds : public ScriptReader
{
public:
    // translateBody has tried the section's own table by now, so a match here belongs to another
    // kind: an oscillation parameter in a random attribute is skipped, while a word that none of
    // the tables has is still reported.
    bool translateChildProperty(Compiler*, const Ogre::AbstractNodePtr& node) override
    {
        const Ogre::String& keyword = node->getValue();
        return CommonProperties::randomAttribute().findRow(keyword) ||
               CommonProperties::curvedAttribute().findRow(keyword) ||
               CommonProperties::oscillatingAttribute().findRow(keyword);
    }
};

} // namespace

void SystemTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    const Ogre::String& name = asSection(*node).name;
    if (name.empty())
        return report(compiler, *node, Compiler::CE_OBJECTNAMEEXPECTED);
    // The new template would replace, and so destroy, the one that is still being read.
    if (isInsideSystem(*node, name))
        return report(compiler, *node, Compiler::CE_INVALIDPARAMETERS,
                      "SF Compiler: system " + name + " is nested in a system of the same name.");

    ParticleSystem* system =
        ParticleSystemManager::getSingleton().createParticleSystemTemplate(name, compiler->getResourceGroup());
    node->context = system;
    translateBody(compiler, node, CommonProperties::system(), *system);
}

void AliasTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    // Without a name the contents are still registered, under the empty one.
    if (asSection(*node).name.empty())
        report(compiler, *node, Compiler::CE_OBJECTNAMEEXPECTED);

    // Just sections count here; other children are skipped without a message.
    for (const Ogre::AbstractNodePtr& child : asSection(*node).children)
        if (child->type == Ogre::ANT_OBJECT)
            translateNestedSection(compiler, child);
}

void TechniqueTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    ParticleTechnique* technique = ParticleSystemManager::getSingleton().createTechnique();
    // The plus turns the lambda into a plain function pointer; without it the compiler could not
    // deduce Parent.
    publish(
        *node, technique, +[](ParticleSystem& system, ParticleTechnique* added) { system.addTechnique(added); });
    technique->setName(asSection(*node).name);
    translateBody(compiler, node, CommonProperties::technique(), *technique);
}

template <class Kind>
void ComponentTranslator<Kind>::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    using Traits = ComponentKind<Kind>;
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    const Ogre::ObjectAbstractNode& section = asSection(*node);
    const Ogre::String& type = section.name;

    // The type's factory doubles as the fallback reader below, for properties and sections that
    // the common table does not know.
    ScriptReader* factory = type.empty() ? nullptr : (manager.*Traits::factory)(type);
    Kind* component = factory ? (manager.*Traits::create)(type) : nullptr;
    // Covers a missing type, a type without a factory and a failed creation; the body is then not
    // read.
    if (!component)
        return report(compiler, section, Compiler::CE_INVALIDPARAMETERS);

    publish(*node, component, Traits::attach);
    if constexpr (NamedKind<Kind>)
    {
        // The section's name is the component's type, so the component's own name is the first
        // value after it, if there is one.
        if (Ogre::String name; !section.values.empty() && getString(section.values.front(), &name))
            component->setName(name);
    }
    translateBody(compiler, node, Traits::properties(), *component, factory);
}

// The template's body is visible in this file alone, so a new kind of component needs a line here
// to link.
template class ComponentTranslator<ParticleRenderer>;
template class ComponentTranslator<ParticleEmitter>;
template class ComponentTranslator<ParticleAffector>;
template class ComponentTranslator<ParticleObserver>;
template class ComponentTranslator<ParticleEventHandler>;
template class ComponentTranslator<ParticleBehaviour>;
template class ComponentTranslator<Extern>;

void DynamicAttributeTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    AttributeSection section = beginAttribute(asSection(*node).name);
    OtherAttributeKinds otherKinds;
    translateBody(compiler, node, section.table, *section.attribute, &otherKinds);
    // Ownership ends here: whoever takes the raw pointer from the context has to delete it or pass
    // it on. Until now the unique_ptr would have freed the attribute if reading threw.
    node->context = section.attribute.release();
}

// Fills an object that exists already: the code that starts this section must have put a
// CameraDependency pointer into the node's own context.
void CameraDependencyTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    translateBody(compiler, node, CommonProperties::cameraDependency(),
                  *Ogre::any_cast<CameraDependency*>(node->context));
}

void RendererSetTranslator::translate(Compiler* compiler, const Ogre::AbstractNodePtr& node)
{
    // The set has no object of its own; its properties go straight to the renderer that encloses
    // it.
    ParticleRenderer& renderer = *Ogre::any_cast<ParticleRenderer*>(node->parent->context);
    for (const Ogre::AbstractNodePtr& child : asSection(*node).children)
    {
        // Unknown properties are passed over here, unlike in other sections.
        if (child->type == Ogre::ANT_PROPERTY)
            CommonProperties::textureCoordsSet().readProperty(compiler, child, renderer);
        else
            errorUnexpectedToken(compiler, child);
    }
}

} // namespace Sparkfield
