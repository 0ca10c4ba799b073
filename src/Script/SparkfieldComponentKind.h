/*
 * Describes each of seven component types by a specialization with the same member names, so that
 * one template can handle them all. Through these names it finds the factory, creates the
 * component, reads its type and attaches it to its Parent. The primary template has no definition,
 * so using a type without a specialization fails to compile.
 */
#pragma once

#include "SparkfieldCommonProperties.h"
#include "SparkfieldComponentFactory.h"
#include "SparkfieldContext.h"
#include "SparkfieldKeywords.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

/// All that sets the seven kinds of component section apart, for their translators and writers.
template <class Kind>
struct ComponentKind;

// What the six kinds that sit directly in a technique have in common. Event handlers sit in an
// observer and so bring their own Parent and INDENTATION.
struct TechniqueChild
{
    using Parent = ParticleTechnique;
    static constexpr short INDENTATION = 8;
};

template <>
struct ComponentKind<ParticleRenderer> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Renderer;
    static constexpr auto SECTION = SectionName::Renderer;
    // Holds the function and not its table, so no table is asked for until someone calls it.
    static constexpr auto properties = CommonProperties::renderer;
    static constexpr auto type = &ParticleRenderer::getRendererType;
    static constexpr auto factory = &ParticleSystemManager::getRendererFactory;
    // With auto, the function named here must not be overloaded: a second createRenderer would
    // leave the type undeducible. The same goes for the other functions whose address is taken in
    // these specializations.
    static constexpr auto create = &ParticleSystemManager::createRenderer;
    // Gives one name to what the parents call differently. A renderer is set, where emitters,
    // affectors and observers are added.
    static void attach(Parent& parent, ParticleRenderer* renderer) { parent.setRenderer(renderer); }
};

template <>
struct ComponentKind<ParticleEmitter> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Emitter;
    static constexpr auto SECTION = SectionName::Emitter;
    static constexpr auto properties = CommonProperties::emitter;
    static constexpr auto type = &ParticleEmitter::getEmitterType;
    static constexpr auto factory = &ParticleSystemManager::getEmitterFactory;
    static constexpr auto create = &ParticleSystemManager::createEmitter;
    static void attach(Parent& parent, ParticleEmitter* emitter) { parent.addEmitter(emitter); }
};

template <>
struct ComponentKind<ParticleAffector> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Affector;
    static constexpr auto SECTION = SectionName::Affector;
    static constexpr auto properties = CommonProperties::affector;
    static constexpr auto type = &ParticleAffector::getAffectorType;
    static constexpr auto factory = &ParticleSystemManager::getAffectorFactory;
    static constexpr auto create = &ParticleSystemManager::createAffector;
    static void attach(Parent& parent, ParticleAffector* affector) { parent.addAffector(affector); }
};

// An observer is a child of the technique here and the Parent of event handlers further down, so
// handlers nest two levels below the technique.
template <>
struct ComponentKind<ParticleObserver> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Observer;
    static constexpr auto SECTION = SectionName::Observer;
    static constexpr auto properties = CommonProperties::observer;
    static constexpr auto type = &ParticleObserver::getObserverType;
    static constexpr auto factory = &ParticleSystemManager::getObserverFactory;
    static constexpr auto create = &ParticleSystemManager::createObserver;
    static void attach(Parent& parent, ParticleObserver* observer) { parent.addObserver(observer); }
};

template <>
struct ComponentKind<ParticleBehaviour> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Behaviour;
    static constexpr auto SECTION = SectionName::Behaviour;
    // Externs and event handlers use this same function, so a row added to its table would appear
    // in all three kinds.
    static constexpr auto properties = CommonProperties::empty;
    static constexpr auto type = &ParticleBehaviour::getBehaviourType;
    static constexpr auto factory = &ParticleSystemManager::getBehaviourFactory;
    static constexpr auto create = &ParticleSystemManager::createBehaviour;
    static void attach(Parent& parent, ParticleBehaviour* behaviour) { parent._addBehaviourTemplate(behaviour); }
};

template <>
struct ComponentKind<Extern> : TechniqueChild
{
    static constexpr auto KEYWORD = Keyword::Extern;
    static constexpr auto SECTION = SectionName::Extern;
    static constexpr auto properties = CommonProperties::empty;
    static constexpr auto type = &Extern::getExternType;
    static constexpr auto factory = &ParticleSystemManager::getExternFactory;
    static constexpr auto create = &ParticleSystemManager::createExtern;
    // The parameter cannot be called extern, which is a reserved word.
    static void attach(Parent& parent, Extern* externObject) { parent.addExtern(externObject); }
};

template <>
struct ComponentKind<ParticleEventHandler>
{
    using Parent = ParticleObserver;
    // One level deeper than the 8 of a technique's children, in a step of 4: 8 + 4 = 12.
    static constexpr short INDENTATION = 12;
    static constexpr auto KEYWORD = Keyword::Handler;
    static constexpr auto SECTION = SectionName::Handler;
    static constexpr auto properties = CommonProperties::empty;
    static constexpr auto type = &ParticleEventHandler::getEventHandlerType;
    static constexpr auto factory = &ParticleSystemManager::getEventHandlerFactory;
    static constexpr auto create = &ParticleSystemManager::createEventHandler;
    static void attach(Parent& parent, ParticleEventHandler* handler) { parent.addEventHandler(handler); }
};

/// Renderers and behaviours have no name of their own.
template <class Kind>
concept NamedKind = requires(Kind& component)
{
    // This only has to compile, and its result is not looked at. A kind that gains a getName
    // therefore counts as named at once, with no change here.
    component.getName();
};

} // namespace Sparkfield
