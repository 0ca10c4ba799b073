/*
 * Emits extra particles from a named emitter when an event fires for a particle, and passes chosen
 * traits of that particle on to the new ones. _handle looks the emitter up when it has none,
 * subscribes to the emitter's technique and forces the emission. The technique then reports new
 * particles to particleEmitted, which copies the traits. The two methods are linked by
 * mBaseParticle, the particle that fired the event.
 */
#include "ParticleEventHandlers/SparkfieldDoPlacementParticleEventHandler.h"

#include "Model/SparkfieldScopedValue.h"
#include "ParticleEventHandlers/SparkfieldComponentSearch.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void DoPlacementParticleEventHandler::setForceEmitterName(const Ogre::String& emitterName)
{
    // A new name drops the emitter found under the old one, so the next event searches again.
    // Setting the same name keeps the subscription.
    if (emitterName != mForceEmitterName)
        removeAsListener();
    mForceEmitterName = emitterName;
}

void DoPlacementParticleEventHandler::removeAsListener()
{
    mSubscription.end();
    mForceEmitter = nullptr;
}

void DoPlacementParticleEventHandler::_handle(ParticleTechnique* technique, Particle* particle, float)
{
    if (!particle)
        return;

    if (!getForceEmitter())
    {
        // The search is repeated at each event until it succeeds. The subscription then goes to
        // the technique the emitter belongs to, not simply to the one that fired the event.
        mForceEmitter = findComponent(*technique, &ParticleTechnique::getEmitter, mForceEmitterName);
        mSubscription.start(mForceEmitter ? mForceEmitter->getParentTechnique() : nullptr, this);
        if (!mForceEmitter)
            return;
    }

    // Another listener may destroy this handler, fire it again, or throw.
    const CallScope scope;
    // Has to be in place before the emission starts, since particleEmitted ignores particles while
    // there is no base particle.
    const ScopedValue base(mBaseParticle, particle);
    mSubscription.getTechnique()->forceEmission(mForceEmitter, mNumberOfParticles);
}

void DoPlacementParticleEventHandler::particleEmitted(ParticleTechnique*, Particle* particle)
{
    // The technique's other emitters report here too; their particles must not inherit anything.
    if (!mBaseParticle || !particle || particle->parentEmitter != mForceEmitter)
        return;

    mInherit.passOnMotion(*mBaseParticle, *particle);
    if (asVisual(mBaseParticle) && asVisual(particle))
        mInherit.passOnLook(*asVisual(mBaseParticle), *asVisual(particle));
}

void DoPlacementParticleEventHandler::Inheritance::passOnMotion(const Particle& from, Particle& to) const
{
    if (position)
        to.originalPosition = to.position = from.position;
    if (direction)
    {
        to.originalDirection = to.direction = from.direction;
        // These three come from the originals of the base particle, while the original direction
        // above is taken from its current one.
        to.originalVelocity = from.originalVelocity;
        to.originalDirectionLength = from.originalDirectionLength;
        to.originalScaledDirectionLength = from.originalScaledDirectionLength;
    }
    if (timeToLive)
    {
        to.timeToLive = from.timeToLive;
        to.totalTimeToLive = from.totalTimeToLive;
        to.timeFraction = from.timeFraction;
    }
    if (mass)
        to.mass = from.mass;
}

void DoPlacementParticleEventHandler::Inheritance::passOnLook(const VisualParticle& from, VisualParticle& to) const
{
    if (orientation)
    {
        to.orientation = from.orientation;
        to.originalOrientation = from.originalOrientation;
    }
    if (textureCoordinate)
    {
        to.textureAnimationTimeStep = from.textureAnimationTimeStep;
        to.textureAnimationTimeStepCount = from.textureAnimationTimeStepCount;
        to.textureCoordinateIndex = from.textureCoordinateIndex;
        to.textureAnimationDirectionUp = from.textureAnimationDirectionUp;
    }
    if (colour)
    {
        to.colour = from.colour;
        to.originalColour = from.originalColour;
    }

    // A 0 marks a dimension that is not inherited. The originals below are read back from the
    // target, so they match what it holds after this call.
    if (width || height || depth)
        to.setOwnDimensions(width ? from.width : 0, height ? from.height : 0, depth ? from.depth : 0);
    if (width)
        to.originalWidth = to.width;
    if (height)
        to.originalHeight = to.height;
    if (depth)
        to.originalDepth = to.depth;
}

void DoPlacementParticleEventHandler::copyAttributesTo(ParticleEventHandler* eventHandler)
{
    ParticleEventHandler::copyAttributesTo(eventHandler);
    auto* target = static_cast<DoPlacementParticleEventHandler*>(eventHandler);
    // Uses the setter, so that a target already bound to an emitter of another name lets go of it.
    target->setForceEmitterName(mForceEmitterName);
    target->mNumberOfParticles = mNumberOfParticles;
    target->mInherit = mInherit;
}

} // namespace Sparkfield
