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

inline float ScaleAffector::_calculateScale(const Attribute& scale, const Particle& particle) const
{
    return scale.at(mSinceStartSystem ? _getSystemTime() : particle.timeFraction);
}

inline Ogre::Vector3 ScaleAffector::newSize(const VisualParticle& particle, float timeElapsed) const
{
    if (mScaleXYZ.isSet())
    {
        const float growth =
            _calculateScale(mScaleXYZ, particle) * timeElapsed * _calculateAffectSpecialisationFactor(&particle);
        return Ogre::Vector3(particle.width, particle.height, particle.depth) + growth * mAffectorScale;
    }

    const auto grown = [&](float size, const Attribute& scale, float systemScale)
    { return scale.isSet() ? size + _calculateScale(scale, particle) * timeElapsed * systemScale : 0; };
    return {grown(particle.width, mScaleX, mAffectorScale.x), grown(particle.height, mScaleY, mAffectorScale.y),
            grown(particle.depth, mScaleZ, mAffectorScale.z)};
}

void ScaleAffector::_affect(ParticleTechnique*, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    // A 0 leaves that dimension as it is.
    const auto positiveOrZero = [](float size) { return size > 0 ? size : 0; };
    const Ogre::Vector3 size = newSize(*visual, timeElapsed);
    visual->setOwnDimensions(positiveOrZero(size.x), positiveOrZero(size.y), positiveOrZero(size.z));
}

void ScaleAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto& target = static_cast<ScaleAffector&>(*affector);
    target.mScaleX = mScaleX;
    target.mScaleY = mScaleY;
    target.mScaleZ = mScaleZ;
    target.mScaleXYZ = mScaleXYZ;
    target.mSinceStartSystem = mSinceStartSystem;
}

} // namespace Sparkfield
