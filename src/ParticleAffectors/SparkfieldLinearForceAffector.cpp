#include "ParticleAffectors/SparkfieldLinearForceAffector.h"

#include "Model/SparkfieldFloat4.h"
#include "SparkfieldMath.h"

namespace Sparkfield
{

namespace
{

/// The same in four lanes. Apart, so that the loop's common case does not share the conversion to a vector.
[[gnu::cold, gnu::noinline]] void assignUnlessFurtherOut(Ogre::Vector3& target, Float4 value)
{
    Sparkfield::assignUnlessFurtherOut(target, toVector3(value));
}

} // namespace

void LinearForceAffector::_preProcessParticles(ParticleTechnique*, float timeElapsed)
{
    mScaledVector = mForceVector * timeElapsed;
}

void LinearForceAffector::_affect(ParticleTechnique*, Particle* particle, float)
{
    applyForce(*particle, _calculateAffectSpecialisationFactor(particle));
}

void LinearForceAffector::affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                                      float timeElapsed)
{
    auto& self = static_cast<LinearForceAffector&>(affector);
    // The whole force for each: a share of 1 leaves the product as it is, and the copy stays in a register.
    if (self.getForceApplication() == ForceApplication::Add &&
        self.getAffectSpecialisation() == AffectSpecialisation::Default)
    {
        // Lane by lane, the same sums as Vector3's. A push that runs away is left out, as in `applyForce`.
        const Float4 force = toFloat4(self.mScaledVector);
        for (VisualParticle* particle : block)
        {
            if (const Float4 pushed = toFloat4(particle->direction) + force; isWithin(pushed, WORLD_LIMIT)) [[likely]]
                particle->direction = toVector3(pushed);
            else
                assignUnlessFurtherOut(particle->direction, pushed);
        }
        return;
    }

    for (VisualParticle* particle : block)
        self.LinearForceAffector::_affect(technique, particle, timeElapsed);
}

BlockPass LinearForceAffector::_getBlockPass() const
{
    return BlockPass::of(*this, Purity::Pure, &affectBlock);
}

} // namespace Sparkfield
