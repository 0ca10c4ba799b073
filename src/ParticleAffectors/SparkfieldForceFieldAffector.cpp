#include "ParticleAffectors/SparkfieldForceFieldAffector.h"

#include "Model/SparkfieldLimits.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

ForceFieldAffector& ForceFieldAffector::operator=(const ForceFieldAffector& other)
{
    if (this != &other)
    {
        ParticleAffector::operator=(other);
        mSettings = other.mSettings;
        mField.setForceFieldCalculationFactory(nullptr);
    }
    return *this;
}

void ForceFieldAffector::setMovement(const Ogre::Vector3& movement)
{
    mSettings.movement = movement;
    mSettings.movementSet = movement != Ogre::Vector3::ZERO;
}

void ForceFieldAffector::setMovementFrequency(float period)
{
    mSettings.movementPeriod = period;
    mSettings.movementSet = period > 0;
}

void ForceFieldAffector::_prepare(ParticleTechnique* technique)
{
    ParticleSystem* system = technique ? technique->getParentSystem() : nullptr;
    if (!system)
        return;

    mField.initialise(mSettings.type, system->getDerivedPosition(), mSettings.size, mSettings.octaves,
                      mSettings.frequency, mSettings.amplitude, mSettings.persistence, mSettings.worldSize);
    mRestingBase = mField.getForceFieldPositionBase();
}

void ForceFieldAffector::_notifyStart()
{
    ParticleAffector::_notifyStart();
    mMovementTime = 0;
}

void ForceFieldAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    // A frame longer than a whole swing leaves the box where it is.
    const float period = mSettings.movementPeriod;
    if (!mSettings.movementSet || !(period > 0) || timeElapsed > period)
        return;

    mMovementTime += timeElapsed;
    if (mMovementTime > period)
        mMovementTime -= period;

    const float swing = Ogre::Math::Sin(Ogre::Math::TWO_PI * mMovementTime / period);
    mField.setForceFieldPositionBase(mRestingBase + mSettings.movement * swing);
}

void ForceFieldAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    Ogre::Vector3 force;
    mField.determineForce(particle->position, force, mSettings.delta);
    const Ogre::Vector3 kept(mSettings.ignoreX ? 0 : force.x, mSettings.ignoreY ? 0 : force.y,
                             mSettings.ignoreZ ? 0 : force.z);
    assignUnlessRunaway(particle->direction, particle->direction + kept * (timeElapsed * mSettings.scaleForce));
}

BlockPass ForceFieldAffector::_getBlockPass() const
{
    return BlockPass::of(*this);
}

void ForceFieldAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<ForceFieldAffector*>(affector)->mSettings = mSettings;
}

} // namespace Sparkfield
