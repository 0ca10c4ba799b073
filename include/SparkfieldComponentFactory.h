/*
 * Gives each kind of component an abstract factory base that names one type, creates components of
 * it and destroys them. A concrete factory supplies the name and a create method, which can pass
 * its class to the protected helper of its base. The helper hands the kind's setter and the name
 * to one shared template, which builds the object and stamps it. Destruction goes through
 * `CallScope`, so while a scope is open the memory of a destroyed component outlives the code that
 * may still be running in it.
 */
#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldBehaviour.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldEventHandler.h"
#include "SparkfieldExtern.h"
#include "SparkfieldObserver.h"
#include "SparkfieldRenderer.h"
#include "SparkfieldScriptReader.h"
#include "SparkfieldScriptWriter.h"

namespace Sparkfield
{

/// Makes, reads and writes the components of one type. A factory may be destroyed while it is registered.
class SPARKFIELD_EXPORT ComponentFactory : public ScriptReader, public ScriptWriter, public Linkable
{
protected:
    // T needs a default constructor. The setter's type is deduced, as it usually belongs to a base
    // of T.
    template <class T, class StampType>
    static T* instantiate(StampType stampType, const Ogre::String& type)
    {
        // Held by a smart pointer until the name is set, so a setter that throws leaks nothing.
        // After the release the caller owns the object.
        auto component = std::make_unique<T>();
        ((*component).*stampType)(type);
        return component.release();
    }
};

// One base for each kind. `get...Type` is the name by which scripts know the type, and `_instantiate...` makes a
// component that carries it.

class SPARKFIELD_EXPORT ParticleEmitterFactory : public ComponentFactory
{
public:
    virtual Ogre::String getEmitterType() const = 0;
    virtual ParticleEmitter* createEmitter() = 0;
    void destroyEmitter(ParticleEmitter* emitter) { CallScope::dispose(emitter); }

protected:
    // The name comes from a virtual call, so a factory that overrides only `getEmitterType` stamps
    // its own name.
    template <class T>
    ParticleEmitter* _instantiateEmitter() const
    {
        return instantiate<T>(&ParticleEmitter::setEmitterType, getEmitterType());
    }
};

class SPARKFIELD_EXPORT ParticleAffectorFactory : public ComponentFactory
{
public:
    virtual Ogre::String getAffectorType() const = 0;
    virtual ParticleAffector* createAffector() = 0;
    // With two scopes nested, the affector is freed when the outer one ends, not the inner.
    void destroyAffector(ParticleAffector* affector) { CallScope::dispose(affector); }

protected:
    template <class T>
    ParticleAffector* _instantiateAffector() const
    {
        return instantiate<T>(&ParticleAffector::setAffectorType, getAffectorType());
    }
};

class SPARKFIELD_EXPORT ParticleObserverFactory : public ComponentFactory
{
public:
    virtual Ogre::String getObserverType() const = 0;
    virtual ParticleObserver* createObserver() = 0;
    void destroyObserver(ParticleObserver* observer) { CallScope::dispose(observer); }

protected:
    template <class T>
    ParticleObserver* _instantiateObserver() const
    {
        return instantiate<T>(&ParticleObserver::setObserverType, getObserverType());
    }
};

class SPARKFIELD_EXPORT ParticleEventHandlerFactory : public ComponentFactory
{
public:
    virtual Ogre::String getEventHandlerType() const = 0;
    virtual ParticleEventHandler* createEventHandler() = 0;
    void destroyEventHandler(ParticleEventHandler* eventHandler) { CallScope::dispose(eventHandler); }

protected:
    template <class T>
    ParticleEventHandler* _instantiateEventHandler() const
    {
        return instantiate<T>(&ParticleEventHandler::setEventHandlerType, getEventHandlerType());
    }
};

class SPARKFIELD_EXPORT ParticleBehaviourFactory : public ComponentFactory
{
public:
    virtual Ogre::String getBehaviourType() const = 0;
    virtual ParticleBehaviour* createBehaviour() = 0;
    void destroyBehaviour(ParticleBehaviour* behaviour) { CallScope::dispose(behaviour); }

protected:
    template <class T>
    ParticleBehaviour* _instantiateBehaviour() const
    {
        // `ParticleBehaviour::copyParentAttributesTo` leaves the type name out, so a clone has to
        // get it here.
        return instantiate<T>(&ParticleBehaviour::setBehaviourType, getBehaviourType());
    }
};

class SPARKFIELD_EXPORT ExternFactory : public ComponentFactory
{
public:
    virtual Ogre::String getExternType() const = 0;
    virtual Extern* createExtern() = 0;
    // Deletes through the base pointer, which also suits an extern with a second base, such as
    // `Attachable`.
    void destroyExtern(Extern* externObject) { CallScope::dispose(externObject); }

protected:
    template <class T>
    Extern* _instantiateExtern() const
    {
        return instantiate<T>(&Extern::setExternType, getExternType());
    }
};

class SPARKFIELD_EXPORT ParticleRendererFactory : public ComponentFactory
{
public:
    virtual Ogre::String getRendererType() const = 0;
    virtual ParticleRenderer* createRenderer() = 0;
    // An `Owned` pointer ends in the same `dispose`, so use one or the other: both would delete
    // the renderer twice.
    void destroyRenderer(ParticleRenderer* renderer) { CallScope::dispose(renderer); }

protected:
    template <class T>
    ParticleRenderer* _instantiateRenderer() const
    {
        return instantiate<T>(&ParticleRenderer::setRendererType, getRendererType());
    }
};

} // namespace Sparkfield
