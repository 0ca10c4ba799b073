/*
 * Switches a named technique, emitter, affector or observer on or off when an event occurs; the
 * particle and the elapsed time play no part.
 */
#include "ParticleEventHandlers/SparkfieldDoEnableComponentEventHandler.h"

#include "ParticleEventHandlers/SparkfieldComponentSearch.h"

namespace Sparkfield
{

void DoEnableComponentEventHandler::_handle(ParticleTechnique* technique, Particle*, float)
{
    // Generic, because the component types need only `setEnabled` in common. A name that finds
    // nothing changes nothing.
    const auto apply = [this](auto* component)
    {
        if (component)
            component->setEnabled(mComponentEnabled);
    };

    switch (mComponentType)
    {
    case COMPONENT_TECHNIQUE:
        // Within a system only its lookup counts, with no fallback to the handler's own technique.
        // Without a system, that technique is the sole candidate, and an empty name does not match
        // it even if it is unnamed.
        if (const ParticleSystem* system = technique->getParentSystem())
            apply(system->getTechnique(mComponentName));
        else if (!mComponentName.empty() && technique->getName() == mComponentName)
            apply(technique);
        break;
    case COMPONENT_EMITTER:
        apply(findComponent(*technique, &ParticleTechnique::getEmitter, mComponentName));
        break;
    case COMPONENT_AFFECTOR:
        apply(findComponent(*technique, &ParticleTechnique::getAffector, mComponentName));
        break;
    case COMPONENT_OBSERVER:
        apply(findComponent(*technique, &ParticleTechnique::getObserver, mComponentName));
        break;
    // Systems are not switched from here; the case leaves everything as it is.
    case COMPONENT_SYSTEM:
        break;
    }
}

void DoEnableComponentEventHandler::copyAttributesTo(ParticleEventHandler* eventHandler)
{
    ParticleEventHandler::copyAttributesTo(eventHandler);
    auto* target = static_cast<DoEnableComponentEventHandler*>(eventHandler);
    target->mComponentType = mComponentType;
    target->mComponentName = mComponentName;
    target->mComponentEnabled = mComponentEnabled;
}

} // namespace Sparkfield
