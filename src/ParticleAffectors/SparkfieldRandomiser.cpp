/*
 * Shakes particles by random offsets at regular steps, changing either their direction or their
 * position. Preprocessing raises mDue, the pass acts on it and postprocessing lowers it, so one
 * due step reaches all particles of the pass.
 */
#include "ParticleAffectors/SparkfieldRandomiser.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "Model/SparkfieldTimers.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

void Randomiser::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    // The emptiness test comes first, so the step's timer stands still while there are no
    // particles.
    if (technique && technique->getNumberOfEmittedParticles() > 0 && passesStep(mTimeStepCount, mTimeStep, timeElapsed))
        mDue = true;
}

void Randomiser::_affect(ParticleTechnique*, Particle* particle, float)
{
    if (!mDue)
        return;

    // A direction changes even for a frozen particle and without the affector's scale; a position
    // changes only for one that is not frozen, and with the scale.
    if (mRandomDirection)
        assignUnlessRunaway(particle->direction, particle->direction + randomOffset(mMaxDeviation));
    else if (!particle->isFreezed())
        assignUnlessRunaway(particle->position, particle->position + mAffectorScale * randomOffset(mMaxDeviation));
}

BlockPass Randomiser::_getBlockPass() const
{
    return BlockPass::of(*this, mDue ? Purity::DrawsRandomNumbers : Purity::Pure);
}

void Randomiser::_postProcessParticles(ParticleTechnique*, float)
{
    mDue = false;
}

void Randomiser::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<Randomiser*>(affector);
    target->mMaxDeviation = mMaxDeviation;
    target->setTimeStep(mTimeStep);
    target->mRandomDirection = mRandomDirection;
}

} // namespace Sparkfield
