/*
 * Runs a particle's behaviours through its life: at emission, in each step and at expiration.
 * BehaviourList owns the behaviours and takes in clones made by the system manager, so no two
 * lists share one. Copying a particle's attributes clones its behaviours into the target as well.
 */
#include "SparkfieldParticle.h"

#include "SparkfieldBehaviour.h"
#include "SparkfieldCallScope.h"
#include "SparkfieldSystemManager.h"

namespace Sparkfield
{

BehaviourList::BehaviourList(const BehaviourList& other)
{
    addClonesOf(other);
}

BehaviourList& BehaviourList::operator=(const BehaviourList& other)
{
    // The clones are made before the old behaviours are given up. A failure while cloning leaves
    // this list as it was, and assigning a list to itself works.
    BehaviourList copy(other);
    mBehaviours.swap(copy.mBehaviours);
    return *this;
}

BehaviourList::~BehaviourList() = default;

void BehaviourList::addCloneOf(ParticleBehaviour* behaviour)
{
    if (behaviour)
        mBehaviours.emplace_back(ParticleSystemManager::getSingleton().cloneBehaviour(behaviour));
}

void BehaviourList::addClonesOf(const BehaviourList& other)
{
    // The count is taken once and elements are reached by index, so a list can be added to itself:
    // 2 behaviours become 4, although the vector grows and may move its storage during the loop.
    for (std::size_t index = 0, count = other.mBehaviours.size(); index < count; ++index)
        addCloneOf(other.mBehaviours[index].get());
}

void BehaviourList::Deleter::operator()(ParticleBehaviour* behaviour) const
{
    CallScope::dispose(behaviour);
}

void Particle::_initForEmission()
{
    // Assigned, not combined, so event flags from an earlier life of a reused particle are
    // dropped.
    mEventFlags = Emitted;
    timeFraction = 0;
    mFreezed = false;
    for (const auto& behaviour : mBehaviours)
        behaviour->_initParticleForEmission(this);
}

void Particle::_initForExpiration(ParticleTechnique* technique, float timeElapsed)
{
    for (const auto& behaviour : mBehaviours)
        behaviour->_initParticleForExpiration(technique, this, timeElapsed);
}

void Particle::_process(ParticleTechnique* technique, float timeElapsed)
{
    // Updated first, so that the behaviours see the time fraction of this step.
    _updateTimeFraction();
    for (const auto& behaviour : mBehaviours)
        behaviour->_processParticle(technique, this, timeElapsed);
}

// Changes the current state only. Whatever setEnabled does to the recorded original is undone, so
// a later return to the original state still finds the earlier value.
void Particle::_setEnabledForNow(bool enabled)
{
    const EnabledState before = mEnabled;
    setEnabled(enabled);
    mEnabled.original = before.original;
    mEnabled.originalRecorded = before.originalRecorded;
}

ParticleBehaviour* Particle::getBehaviour(const Ogre::String& behaviourType) const
{
    // An empty type matches nothing, not even a behaviour whose own type is empty.
    for (const auto& behaviour : mBehaviours)
        if (!behaviourType.empty() && behaviour->getBehaviourType() == behaviourType)
            return behaviour.get();
    return nullptr;
}

void Particle::copyBehaviours(const std::vector<ParticleBehaviour*>& behaviours)
{
    for (ParticleBehaviour* behaviour : behaviours)
        mBehaviours.addCloneOf(behaviour);
    mHasBehaviours |= !behaviours.empty();
}

void Particle::copyAttributesTo(Particle* particle)
{
    // The target keeps its own particleType, parentEmitter and visualData, which are not among the
    // values copied here.
    particle->position = position;
    particle->originalPosition = originalPosition;
    particle->mDerivedPosition = mDerivedPosition;
    particle->direction = direction;
    particle->originalDirection = originalDirection;
    particle->originalDirectionLength = originalDirectionLength;
    particle->originalScaledDirectionLength = originalScaledDirectionLength;
    particle->originalVelocity = originalVelocity;
    particle->mass = mass;
    particle->timeToLive = timeToLive;
    particle->totalTimeToLive = totalTimeToLive;
    particle->timeFraction = timeFraction;
    particle->mEventFlags = mEventFlags;
    particle->mMarkedForEmission = mMarkedForEmission;
    particle->mEnabled = mEnabled;
    particle->mFreezed = mFreezed;
    // Behaviours are added, not replaced: a target with 2 that receives 3 ends up with 5.
    particle->mBehaviours.addClonesOf(mBehaviours);
    particle->mHasBehaviours |= mHasBehaviours;
}

} // namespace Sparkfield
