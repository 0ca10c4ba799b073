#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for every particle while the previous frame ended with the technique full. Full is the quota of the observed
/// particle type or, when no type is set, the sum of all five quotas.
class SPARKFIELD_EXPORT OnQuotaObserver : public ParticleObserver
{
public:
    void _notifyStart() override;
    void _postProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    bool _observe(ParticleTechnique*, Particle*, float) override { return mQuotaReached; }

private:
    bool mQuotaReached = false;
};

using OnQuotaObserverWriter = TypeWriter<OnQuotaObserver>;
using OnQuotaObserverFactory = TypeFactory<OnQuotaObserver, "OnQuota">;

} // namespace Sparkfield
