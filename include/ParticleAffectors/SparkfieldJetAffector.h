#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Accelerates particles along their way, in proportion to the speed that they have.
class SPARKFIELD_EXPORT JetAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_ACCELERATION = 1;

    static const PropertyTable& getPropertyTable();

    /// The share of its speed that a particle gains per second, over its age. The setter takes ownership.
    DynamicAttribute* getDynAcceleration() const { return mAcceleration.get(); }
    void setDynAcceleration(DynamicAttribute* acceleration) { mAcceleration.set(acceleration); }

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Attribute mAcceleration{DEFAULT_ACCELERATION};
};

using JetAffectorTranslator = TypeTranslator<JetAffector>;
using JetAffectorWriter = TypeWriter<JetAffector>;
using JetAffectorFactory = TypeFactory<JetAffector, "Jet">;

} // namespace Sparkfield
