/*
 * Emits one particle for each suitable particle that a master technique emits. `_prepare`
 * subscribes to the master, and `particleEmitted` then stores the master particle's data and
 * forces a single emission through the parent technique. The initialisation steps that this sets
 * off read the stored data, so it must be in place first. Between these emissions the emitter is
 * kept switched off, so that it adds nothing by itself.
 */
#include "ParticleEmitters/SparkfieldSlaveEmitter.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldScopedValue.h"
#include "ParticleBehaviours/SparkfieldSlaveBehaviour.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

namespace
{

/// How many slaves of slaves are emitting. A pool of emitted ones could chain until the stack runs out.
int chainLength = 0;
constexpr int MAX_CHAIN_LENGTH = 100;

} // namespace

// The flag tells an empty name that was set from one that was not: only the former filters.
void SlaveEmitter::setMasterEmitterName(const Ogre::String& name)
{
    mNames.emitter = name;
    mNames.emitterSet = true;
}

void SlaveEmitter::_initForEmission()
{
    // Holds the emitter's own address, so a value copied from another emitter would not pass the
    // comparison in `isInPlay`.
    mOwnLife = this;
    ParticleEmitter::_initForEmission();
}

void SlaveEmitter::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    mOwnLife = nullptr;
    ParticleEmitter::_initForExpiration(technique, timeElapsed);
}

void SlaveEmitter::_prepare(ParticleTechnique* technique)
{
    ParticleSystem* system = technique->getParentSystem();
    mSubscription.start(system ? system->getTechnique(mNames.technique) : nullptr, this);
    if (system)
        mEnabled.current = false;
}

void SlaveEmitter::_notifyStart()
{
    ParticleEmitter::_notifyStart();
    // Comes after the base class's start, so that whatever state this leaves, the emitter ends up
    // off.
    setEnabled(false);
}

// An emitter marked for emission counts only while it is itself emitted. The same goes for its
// technique, which needs a pool owner and must not have expired.
bool SlaveEmitter::isInPlay() const
{
    const ParticleTechnique* technique = getParentTechnique();
    if (!technique || (_isMarkedForEmission() && mOwnLife != this))
        return false;
    return !technique->_isMarkedForEmission() || (technique->_getPoolOwner() && !technique->hasEventFlags(Expired));
}

bool SlaveEmitter::passesFilter(const Particle& particle) const
{
    return !mNames.emitterSet || (particle.parentEmitter && particle.parentEmitter->getName() == mNames.emitter);
}

void SlaveEmitter::particleEmitted(ParticleTechnique*, Particle* particle)
{
    // `mEmitting` stops the emitter from answering a particle that its own emission brings about;
    // the chain length limits loops through other slaves.
    if (mEmitting || chainLength >= MAX_CHAIN_LENGTH || !isInPlay() || !passesFilter(*particle))
        return;

    mMasterParticle = particle;
    mMasterPosition = particle->position;
    mMasterDirection = particle->direction;

    const CallScope scope;
    const ScopedFlag emitting(mEmitting);
    const ScopedValue longerChain(chainLength, chainLength + 1);
    // It is on for this one particle and off afterwards, whatever it was. `setEnabled` would touch the timers.
    mEnabled.current = false;
    const ScopedFlag enabled(mEnabled.current);
    getParentTechnique()->forceEmission(this, 1);
}

void SlaveEmitter::_initParticleDirection(Particle* particle)
{
    _aim(*particle, mMasterDirection);
    if (auto* behaviour = dynamic_cast<SlaveBehaviour*>(particle->getBehaviour("Slave")))
        behaviour->masterParticle = mMasterParticle;
}

void SlaveEmitter::_initParticleVelocity(Particle* particle)
{
    ParticleEmitter::_initParticleVelocity(particle);
    if (!isPlaceable(particle->direction)) [[unlikely]]
    {
        particle->direction = heldWithinLimit(particle->direction);
        // The stored length has to follow the shortened direction, or the two would disagree.
        particle->originalScaledDirectionLength = lengthOf(particle->direction);
    }
}

void SlaveEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<SlaveEmitter*>(emitter)->mNames = mNames;
}

} // namespace Sparkfield
