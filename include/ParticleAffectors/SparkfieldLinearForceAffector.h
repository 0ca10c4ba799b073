/*
 * Offers one force in two forms, a virtual call per particle and a static function per block of
 * particles, and ties the class to the type name "LinearForce".
 */
#pragma once

#include "ParticleAffectors/SparkfieldBaseForceAffector.h"

namespace Sparkfield
{

/// A constant force, such as gravity or wind. A particle's mass plays no part.
class SPARKFIELD_EXPORT LinearForceAffector : public BaseForceAffector
{
public:
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;

private:
    // Static, so there is no `this`: the instance to work for arrives as `affector`, typed as the
    // base class.
    static void affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                            float timeElapsed);
};

using LinearForceAffectorTranslator = TypeTranslator<LinearForceAffector>;
using LinearForceAffectorWriter = TypeWriter<LinearForceAffector>;
using LinearForceAffectorFactory = TypeFactory<LinearForceAffector, "LinearForce">;

} // namespace Sparkfield
