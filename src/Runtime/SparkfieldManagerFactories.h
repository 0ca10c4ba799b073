/*
 * Gathers one registry for each kind of component that the manager handles, and tells each
 * registry which factory and component methods to call. The registries share no state, so the same
 * type name may be used in several kinds.
 */
#pragma once

#include "Runtime/SparkfieldFactoryRegistry.h"
#include "SparkfieldComponentFactory.h"
#include "SparkfieldSystemManager.h"

namespace Sparkfield
{

struct ParticleSystemManager::Factories
{
    // The values follow the order of the fields in Kind. The two words have the same type, so
    // swapping them would compile and only garble messages and operation names.
    FactoryRegistry<ParticleEmitterFactory, ParticleEmitter> emitters{
        {"Emitter", "emitter", &ParticleEmitterFactory::getEmitterType, &ParticleEmitterFactory::createEmitter,
         &ParticleEmitter::getEmitterType}};
    FactoryRegistry<ParticleAffectorFactory, ParticleAffector> affectors{
        {"Affector", "affector", &ParticleAffectorFactory::getAffectorType, &ParticleAffectorFactory::createAffector,
         &ParticleAffector::getAffectorType}};
    FactoryRegistry<ParticleObserverFactory, ParticleObserver> observers{
        {"Observer", "observer", &ParticleObserverFactory::getObserverType, &ParticleObserverFactory::createObserver,
         &ParticleObserver::getObserverType}};
    // The two spellings differ by more than case here: a failed creation reports "requested event
    // handler type" but names the operation createEventHandler.
    FactoryRegistry<ParticleEventHandlerFactory, ParticleEventHandler> eventHandlers{
        {"EventHandler", "event handler", &ParticleEventHandlerFactory::getEventHandlerType,
         &ParticleEventHandlerFactory::createEventHandler, &ParticleEventHandler::getEventHandlerType}};
    FactoryRegistry<ParticleRendererFactory, ParticleRenderer> renderers{
        {"Renderer", "renderer", &ParticleRendererFactory::getRendererType, &ParticleRendererFactory::createRenderer,
         &ParticleRenderer::getRendererType}};
    FactoryRegistry<ExternFactory, Extern> externs{
        {"Extern", "extern", &ExternFactory::getExternType, &ExternFactory::createExtern, &Extern::getExternType}};
    FactoryRegistry<ParticleBehaviourFactory, ParticleBehaviour> behaviours{
        {"Behaviour", "behaviour", &ParticleBehaviourFactory::getBehaviourType,
         &ParticleBehaviourFactory::createBehaviour, &ParticleBehaviour::getBehaviourType}};
};

} // namespace Sparkfield
