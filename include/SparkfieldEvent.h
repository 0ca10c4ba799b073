#pragma once

#include "SparkfieldLink.h"

#include <OgrePrerequisites.h>

namespace Sparkfield
{

class ParticleEmitter;
class ParticleSystem;
class ParticleTechnique;

enum EventType
{
    /// Also pushed when the system is detached.
    EVENT_ATTACHING,
    EVENT_ATTACHED,
    EVENT_PREPARING,
    EVENT_PREPARED,
    EVENT_STARTING,
    EVENT_STARTED,
    EVENT_STOPPING,
    EVENT_STOPPED,
    EVENT_PAUSING,
    EVENT_PAUSED,
    EVENT_RESUMING,
    EVENT_RESUMED,
    EVENT_DELETING,
    EVENT_LOD_CHANGED,
    EVENT_EMITTER_STARTED,
    EVENT_EMITTER_STOPPED,
    EVENT_NO_PARTICLES_LEFT
};

enum ComponentType
{
    COMPONENT_SYSTEM = 1,
    COMPONENT_TECHNIQUE,
    COMPONENT_EMITTER,
    COMPONENT_AFFECTOR,
    COMPONENT_OBSERVER
};

/// What happened, and to which part of a system.
struct SparkfieldEvent
{
    EventType eventType = EVENT_ATTACHING;
    ComponentType componentType = COMPONENT_SYSTEM;
    Ogre::String componentName;
    /// Set for the events of a technique.
    ParticleTechnique* technique = nullptr;
    /// Set for the events of an emitter.
    ParticleEmitter* emitter = nullptr;
};

/// Hears of a system's events, from inside the operation that causes them. It may change or destroy the system from
/// there, and may itself be destroyed while it is registered.
class SPARKFIELD_EXPORT ParticleSystemListener : public Linkable
{
public:
    virtual ~ParticleSystemListener() = default;

    virtual void particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event) = 0;
};

} // namespace Sparkfield
