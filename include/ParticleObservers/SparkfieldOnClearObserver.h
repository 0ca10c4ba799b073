#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires once, without a particle, each time its technique runs out of particles. It does so whatever is set for
/// enabled, the interval, observing until the event, and the particle type.
class SPARKFIELD_EXPORT OnClearObserver : public ParticleObserver
{
public:
    void _notifyStart() override;
    void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                          bool firstParticle) override;
    void _postProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    bool _observe(ParticleTechnique*, Particle*, float) override { return false; }

private:
    bool mParticlesSeen = false;
};

using OnClearObserverWriter = TypeWriter<OnClearObserver>;
using OnClearObserverFactory = TypeFactory<OnClearObserver, "OnClear">;

} // namespace Sparkfield
