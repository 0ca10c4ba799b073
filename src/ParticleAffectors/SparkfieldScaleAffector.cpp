/*
 * Grows or shrinks visual particles by a rate per unit of time, either one for all axes or one for
 * each. _affect handles a single particle and affectBlock a whole block; both filter the new size
 * through stepped, so they accept and reject the same sizes. The block version works out the
 * growth once where it is the same for all particles.
 */
#include "ParticleAffectors/SparkfieldScaleAffector.h"

#include "Model/SparkfieldFloat4.h"
#include "Model/SparkfieldLimits.h"
#include "ParticleRenderers/SparkfieldQuietNotices.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

namespace
{

/// The width, height and depth after a step, in the first three lanes. A size of 0 or below is left out, and so is one
/// that has run away, as `assignUnlessRunaway` leaves it out.
Float4 stepped(const VisualParticle& particle, Float4 size)
{
    const Float4 dimensions{particle.width, particle.height, particle.depth, 0};
    const Float4 magnitudes = maxOf(dimensions, -dimensions); // Compares as the absolute values do, NaN included.
    // Decided for each lane alone, so one bad dimension does not hold back the others. A size
    // already past the limit may still shrink. NaN fails each comparison and keeps the old value.
    const auto takes = (size > 0) & ((size <= WORLD_LIMIT) | (size <= magnitudes));
    return takes ? size : dimensions;
}

/// `VisualParticle::_resize` without the notice, which the caller gives.
void takeSize(VisualParticle& particle, Float4 size)
{
    const Float4 kept = stepped(particle, size);
    particle.ownDimensions = true;
    particle.width = kept[0];
    particle.height = kept[1];
    particle.depth = kept[2];
    // Must follow the three assignments, since the radius is to match the new dimensions.
    particle._calculateBoundingSphereRadius();
}

} // namespace

void ScaleAffector::reset(Attribute& scale, bool toDefault, float defaultValue)
{
    if (toDefault)
        scale.set(new DynamicAttributeFixed(defaultValue));
    // newSize goes by this mark, not by the value, so an attribute reset to its default no longer
    // changes any size.
    scale.markSet(!toDefault);
}

float ScaleAffector::_calculateScale(DynamicAttribute* scale, const Particle* particle) const
{
    return particle ? DynamicAttributeHelper::calculate(scale, timeOf(*particle), 0) : 0;
}

inline Ogre::Vector3 ScaleAffector::newSize(const VisualParticle& particle, float timeElapsed) const
{
    // The common scale wins: once it is set, the three separate ones are ignored.
    if (mScaleXYZ.isSet())
    {
        const float growth =
            mScaleXYZ.at(timeOf(particle)) * timeElapsed * _calculateAffectSpecialisationFactor(&particle);
        return Ogre::Vector3(particle.width, particle.height, particle.depth) + growth * mAffectorScale;
    }

    // An axis without a scale yields 0, which stepped rejects, so that dimension stays as it is.
    // If only X is set, with a rate of 3, 0.5 elapsed and a system scale of 2, a width of 4
    // becomes 7 while height and depth are kept.
    const auto grown = [&](float size, const Attribute& scale, float systemScale)
    { return scale.isSet() ? size + scale.at(timeOf(particle)) * timeElapsed * systemScale : 0; };
    return {grown(particle.width, mScaleX, mAffectorScale.x), grown(particle.height, mScaleY, mAffectorScale.y),
            grown(particle.depth, mScaleZ, mAffectorScale.z)};
}

// Returns the growth shared by all particles, or nothing if it depends on the particle, through
// its time or through a specialisation by its time to live. The caller then has to use newSize for
// each.
std::optional<Ogre::Vector3> ScaleAffector::commonGrowth(float timeElapsed) const
{
    // As in `newSize`, where the specialisation's factor is 1.
    const AffectSpecialisation specialisation = getAffectSpecialisation();
    if (!mScaleXYZ.isSet() || !mScaleXYZ.isConstant() || specialisation == AffectSpecialisation::TtlIncrease ||
        specialisation == AffectSpecialisation::TtlDecrease)
        return std::nullopt;
    // A constant attribute gives the same value at any time, so 0 will do.
    return mScaleXYZ.at(0) * timeElapsed * mAffectorScale;
}

void ScaleAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const Float4 size = stepped(*visual, toFloat4(newSize(*visual, timeElapsed)));
    visual->_resize(size[0], size[1], size[2]);
}

void ScaleAffector::affectBlock(ParticleAffector& affector, ParticleTechnique*, ParticleBlock block, float timeElapsed)
{
    const auto& self = static_cast<const ScaleAffector&>(affector);
    ResizeNotices notices;
    const auto commonGrowth = [&]() -> std::optional<Float4>
    {
        const std::optional<Ogre::Vector3> growth = self.commonGrowth(timeElapsed);
        return growth ? std::optional(toFloat4(*growth)) : std::nullopt;
    };
    // Computed before the loop and held in a local, so it must be refreshed whenever the settings
    // may have changed.
    std::optional<Float4> growth = commonGrowth();
    for (VisualParticle* particle : block)
    {
        takeSize(*particle, growth ? Float4{particle->width, particle->height, particle->depth, 0} + *growth
                                   : toFloat4(self.newSize(*particle, timeElapsed)));
        // The notice comes after takeSize, so whoever receives it sees the new dimensions.
        if (notices.give(*particle)) // The renderer may have changed the settings.
            growth = commonGrowth();
    }
}

BlockPass ScaleAffector::_getBlockPass() const
{
    return BlockPass::of(
        *this, std::max({mScaleX.getPurity(), mScaleY.getPurity(), mScaleZ.getPurity(), mScaleXYZ.getPurity()}),
        &affectBlock);
}

void ScaleAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<ScaleAffector*>(affector);
    target->mScaleX = mScaleX;
    target->mScaleY = mScaleY;
    target->mScaleZ = mScaleZ;
    target->mScaleXYZ = mScaleXYZ;
    target->mSinceStartSystem = mSinceStartSystem;
}

} // namespace Sparkfield
