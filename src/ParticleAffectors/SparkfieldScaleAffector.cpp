#include "ParticleAffectors/SparkfieldScaleAffector.h"

#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

void ScaleAffector::reset(Attribute& scale, bool toDefault, float defaultValue)
{
    if (toDefault)
        scale.set(new DynamicAttributeFixed(defaultValue));
    scale.markSet(!toDefault);
}

float ScaleAffector::_calculateScale(DynamicAttribute* scale, const Particle* particle) const
{
    return particle ? DynamicAttributeHelper::calculate(scale, timeOf(*particle), 0) : 0;
}

inline Ogre::Vector3 ScaleAffector::newSize(const VisualParticle& particle, float timeElapsed) const
{
    if (mScaleXYZ.isSet())
    {
        const float growth =
            mScaleXYZ.at(timeOf(particle)) * timeElapsed * _calculateAffectSpecialisationFactor(&particle);
        return Ogre::Vector3(particle.width, particle.height, particle.depth) + growth * mAffectorScale;
    }

    const auto grown = [&](float size, const Attribute& scale, float systemScale)
    { return scale.isSet() ? size + scale.at(timeOf(particle)) * timeElapsed * systemScale : 0; };
    return {grown(particle.width, mScaleX, mAffectorScale.x), grown(particle.height, mScaleY, mAffectorScale.y),
            grown(particle.depth, mScaleZ, mAffectorScale.z)};
}

void ScaleAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    const Ogre::Vector3 size = newSize(*visual, timeElapsed);
    visual->_resize(size.x > 0 ? size.x : visual->width, size.y > 0 ? size.y : visual->height,
                    size.z > 0 ? size.z : visual->depth);
}

BlockPass ScaleAffector::_getBlockPass() const
{
    return BlockPass::of(
        *this, std::max({mScaleX.getPurity(), mScaleY.getPurity(), mScaleZ.getPurity(), mScaleXYZ.getPurity()}));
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
