/*
 * Applies a named affector to the single particle that an event concerns.
 */
#include "ParticleEventHandlers/SparkfieldDoAffectorEventHandler.h"

#include "ParticleEventHandlers/SparkfieldComponentSearch.h"

namespace Sparkfield
{

void DoAffectorEventHandler::_handle(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    // Events without a particle have nothing to affect.
    if (!particle)
        return;

    ParticleAffector* affector = findComponent(*technique, &ParticleTechnique::getAffector, mAffectorName);
    if (!affector)
        return;

    // With `mPrePost` the affector's preparation and follow-up run around this one particle, in
    // addition to any calls it gets elsewhere; without it, the affector works with the state it
    // already has.
    if (mPrePost)
        affector->_preProcessParticles(technique, timeElapsed);
    affector->_affect(technique, particle, timeElapsed);
    if (mPrePost)
        affector->_postProcessParticles(technique, timeElapsed);
}

void DoAffectorEventHandler::copyAttributesTo(ParticleEventHandler* eventHandler)
{
    ParticleEventHandler::copyAttributesTo(eventHandler);
    auto* target = static_cast<DoAffectorEventHandler*>(eventHandler);
    target->mAffectorName = mAffectorName;
    target->mPrePost = mPrePost;
}

} // namespace Sparkfield
