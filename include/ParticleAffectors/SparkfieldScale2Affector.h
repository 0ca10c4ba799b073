#pragma once

#include "ParticleAffectors/SparkfieldAgeTable.h"
#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Sizes visual particles by their age, as a multiple of their size at emission. A factor of 0 leaves the size as it
/// was, and a negative one makes it negative.
class SPARKFIELD_EXPORT Scale2Affector : public ParticleAffector
{
public:
    using ScaleMap = AgeTable<float>;

    static const PropertyTable& getPropertyTable();

    /// The time is a share of the particle's life. An entry of the same time is replaced.
    void addScale(float time, float scale) { mScales.set(time, scale); }
    const ScaleMap& getTimeAndScale() const { return mScales; }
    void clearScaleMap() { mScales.clear(); }

    /// The entry to interpolate from. There must be at least one.
    ScaleMap::const_iterator _findNearestScaleMapIterator(float time) const { return mScales.findNearest(time); }

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    ScaleMap mScales;
};

using Scale2AffectorTranslator = TypeTranslator<Scale2Affector>;
using Scale2AffectorWriter = TypeWriter<Scale2Affector>;
using Scale2AffectorFactory = TypeFactory<Scale2Affector, "Scale2">;

} // namespace Sparkfield
