#pragma once

#include "SparkfieldEvent.h"
#include "SparkfieldEventHandler.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Switches a technique, emitter, affector or observer of the system on or off. The observing technique's own
/// components are searched first.
class SPARKFIELD_EXPORT DoEnableComponentEventHandler : public ParticleEventHandler
{
public:
    static const PropertyTable& getPropertyTable();

    const Ogre::String& getComponentName() const { return mComponentName; }
    void setComponentName(const Ogre::String& componentName) { mComponentName = componentName; }

    ComponentType getComponentType() const { return mComponentType; }
    void setComponentType(ComponentType componentType) { mComponentType = componentType; }

    /// The state to switch to. Switching an emitter on restarts its duration, even when it is on already.
    bool isComponentEnabled() const { return mComponentEnabled; }
    void setComponentEnabled(bool enabled) { mComponentEnabled = enabled; }

    void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleEventHandler* eventHandler) override;

private:
    Ogre::String mComponentName;
    ComponentType mComponentType = COMPONENT_EMITTER;
    bool mComponentEnabled = true;
};

using DoEnableComponentEventHandlerTranslator = TypeTranslator<DoEnableComponentEventHandler>;
using DoEnableComponentEventHandlerWriter = TypeWriter<DoEnableComponentEventHandler>;
using DoEnableComponentEventHandlerFactory = TypeFactory<DoEnableComponentEventHandler, "DoEnableComponent">;

} // namespace Sparkfield
