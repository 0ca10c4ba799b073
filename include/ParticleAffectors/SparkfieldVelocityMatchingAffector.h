#pragma once

#include "ParticleAffectors/SparkfieldNeighbourAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Draws each particle's velocity towards the mean of its neighbours': all the way in a frame of one second.
class SPARKFIELD_EXPORT VelocityMatchingAffector : public NeighbourAffector
{
public:
    static const PropertyTable& getPropertyTable();

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
};

using VelocityMatchingAffectorTranslator = TypeTranslator<VelocityMatchingAffector>;
using VelocityMatchingAffectorWriter = TypeWriter<VelocityMatchingAffector>;
using VelocityMatchingAffectorFactory = TypeFactory<VelocityMatchingAffector, "VelocityMatching">;

} // namespace Sparkfield
