#pragma once

#include "ParticleAffectors/SparkfieldNeighbourAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Steers each particle away from its neighbours. Each pushes with its whole offset, so farther ones push harder.
class SPARKFIELD_EXPORT CollisionAvoidanceAffector : public NeighbourAffector
{
public:
    static const PropertyTable& getPropertyTable();

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
};

using CollisionAvoidanceAffectorTranslator = TypeTranslator<CollisionAvoidanceAffector>;
using CollisionAvoidanceAffectorWriter = TypeWriter<CollisionAvoidanceAffector>;
using CollisionAvoidanceAffectorFactory = TypeFactory<CollisionAvoidanceAffector, "CollisionAvoidance">;

} // namespace Sparkfield
