#pragma once

#include "SparkfieldAffector.h"

namespace Sparkfield
{

/// The base of the affectors that steer a particle by the others in its cell of the technique's spatial hash.
class SPARKFIELD_EXPORT NeighbourAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_RADIUS = 100;

    /// Only particles nearer than this count. It does not reach beyond the cell and its overlap.
    float getRadius() const { return mRadius; }
    void setRadius(float radius) { mRadius = radius; }

    void _prepare(ParticleTechnique* technique) override;
    void _unprepare(ParticleTechnique* technique) override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    float mRadius = DEFAULT_RADIUS;
};

} // namespace Sparkfield
