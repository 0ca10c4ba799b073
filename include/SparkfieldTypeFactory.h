#pragma once

#include "SparkfieldCommonProperties.h"
#include "SparkfieldComponentFactory.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldScriptTranslator.h"
#include "SparkfieldSectionWriters.h"
#include "SparkfieldTypeFamily.h"

#include <OgreException.h>

#include <concepts>
#include <type_traits>

// The translator, writer and factory of a component type T. They follow from two things: the component base that T
// derives from, and its `static const PropertyTable& getPropertyTable()`, which a type without properties leaves out.
namespace Sparkfield
{

namespace Detail
{

template <class T, class First, class... Rest>
auto firstBase()
{
    if constexpr (std::derived_from<T, First>)
        return std::type_identity<First>();
    else
        return firstBase<T, Rest...>();
}

/// An extern may also derive from an affector, so Extern is tried first.
template <class T>
using KindOf = typename decltype(firstBase<T, Extern, ParticleRenderer, ParticleEmitter, ParticleAffector,
                                           ParticleObserver, ParticleEventHandler, ParticleBehaviour>())::type;

template <class T>
concept HasTable = requires
{
    T::getPropertyTable();
};

template <class T>
const PropertyTable& tableOf()
{
    if constexpr (HasTable<T>)
        return T::getPropertyTable();
    else
        return CommonProperties::empty();
}

/// Gives each kind's factory operations, which differ only in their names, one set of arguments.
template <class T, Literal TypeName, class Kind = KindOf<T>>
class Creator;

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleRenderer> : public ParticleRendererFactory
{
public:
    Ogre::String getRendererType() const override { return TypeName.text; }
    ParticleRenderer* createRenderer() override { return _instantiateRenderer<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleEmitter> : public ParticleEmitterFactory
{
public:
    Ogre::String getEmitterType() const override { return TypeName.text; }
    ParticleEmitter* createEmitter() override { return _instantiateEmitter<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleAffector> : public ParticleAffectorFactory
{
public:
    Ogre::String getAffectorType() const override { return TypeName.text; }
    ParticleAffector* createAffector() override { return _instantiateAffector<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleObserver> : public ParticleObserverFactory
{
public:
    Ogre::String getObserverType() const override { return TypeName.text; }
    ParticleObserver* createObserver() override { return _instantiateObserver<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleEventHandler> : public ParticleEventHandlerFactory
{
public:
    Ogre::String getEventHandlerType() const override { return TypeName.text; }
    ParticleEventHandler* createEventHandler() override { return _instantiateEventHandler<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, ParticleBehaviour> : public ParticleBehaviourFactory
{
public:
    Ogre::String getBehaviourType() const override { return TypeName.text; }
    ParticleBehaviour* createBehaviour() override { return _instantiateBehaviour<T>(); }
};

template <class T, Literal TypeName>
class Creator<T, TypeName, Extern> : public ExternFactory
{
public:
    Ogre::String getExternType() const override { return TypeName.text; }
    Extern* createExtern() override { return _instantiateExtern<T>(); }
};

/// The script side of a factory: reading goes to the type's translator, and writing to its writer.
template <class Base, class T, class Translator, class Writer>
class Scripted : public Base
{
public:
    Scripted() { tableOf<T>().registerSectionKeywords(); }

    bool translateChildProperty(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override
    {
        return mTranslator.translateChildProperty(compiler, node);
    }

    bool translateChildObject(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override
    {
        return mTranslator.translateChildObject(compiler, node);
    }

    const PropertyTable* getPropertyTable() const override { return &tableOf<T>(); }

    void write(ParticleScriptSerializer* serializer, const IElement* element) override
    {
        mWriter.write(serializer, element);
    }

protected:
    Writer mWriter;
    Translator mTranslator;
};

} // namespace Detail

template <class T>
class TypeTranslator : public ScriptTranslator
{
public:
    bool translateChildProperty(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override
    {
        // A refused value has had its error, so only a keyword that the table lacks is left to the caller.
        return Detail::HasTable<T> &&
               Detail::tableOf<T>().readProperty(compiler, node, componentOf(node)) != PropertyTable::Outcome::Unknown;
    }

    bool translateChildObject(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override
    {
        return Detail::HasTable<T> && Detail::tableOf<T>().readSection(compiler, node, componentOf(node));
    }

private:
    static IElement& componentOf(const Ogre::AbstractNodePtr& node)
    {
        return *Ogre::any_cast<Detail::KindOf<T>*>(node->parent->context);
    }
};

/// For an abstract T, which has no section of its own, this writes the properties without header or braces.
template <class T>
class TypeWriter : public ComponentWriter<Detail::KindOf<T>>
{
    using Base = ComponentWriter<Detail::KindOf<T>>;

public:
    void write(ParticleScriptSerializer* serializer, const IElement* element) override
    {
        if constexpr (!std::is_abstract_v<T>)
            Base::writeOpening(serializer, element);
        Base::write(serializer, element);
        Base::writeProperties(serializer, element, Detail::tableOf<T>());
        if constexpr (!std::is_abstract_v<T>)
            Base::writeClosing(serializer);
    }
};

/// The factory of T, known to scripts as TypeName. A type that no table can describe brings a Translator and a Writer
/// of its own.
template <class T, Literal TypeName, class Translator, class Writer>
class TypeFactory : public Detail::Scripted<Detail::Creator<T, TypeName>, T, Translator, Writer>
{
public:
    ParticleRendererWriter* getRendererWriter() requires std::derived_from<Writer, ParticleRendererWriter>
    {
        return &this->mWriter;
    }
};

/// The factory of an abstract affector class. It is registered like any other, but refuses to create anything.
template <class T, Literal TypeName, Literal FactoryName>
class DummyAffectorFactory : public Detail::Scripted<ParticleAffectorFactory, T, TypeTranslator<T>, TypeWriter<T>>
{
public:
    Ogre::String getAffectorType() const override { return TypeName.text; }

    ParticleAffector* createAffector() override
    {
        const Ogre::String name = FactoryName.text;
        OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED, "SF: " + name + " is a dummy factory.",
                    name + "::createAffector");
    }
};

} // namespace Sparkfield
