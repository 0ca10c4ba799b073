#pragma once

#include "SparkfieldBehaviour.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Gives a particle the position and direction of its master in every frame, for as long as both live. The particle
/// still moves afterwards, so it can be one step ahead.
class SPARKFIELD_EXPORT SlaveBehaviour : public ParticleBehaviour
{
public:
    void _initParticleForEmission(Particle*) override { masterParticle = nullptr; }
    void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void _initParticleForExpiration(ParticleTechnique*, Particle*, float) override { masterParticle = nullptr; }

    /// Set by the SlaveEmitter; a clone starts without one.
    Link<Particle> masterParticle;
};

using SlaveBehaviourWriter = TypeWriter<SlaveBehaviour>;
using SlaveBehaviourFactory = TypeFactory<SlaveBehaviour, "Slave">;

} // namespace Sparkfield
