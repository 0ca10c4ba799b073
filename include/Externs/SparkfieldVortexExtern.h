#pragma once

#include "Externs/SparkfieldAttachableAffector.h"
#include "ParticleAffectors/SparkfieldVortexAffector.h"

namespace Sparkfield
{

/// Whirls particles about an axis that moves and turns with the node that it is attached to. The whirl weakens with
/// the distance, down to nothing at the threshold, and there is none until a threshold is set. A clone always has one.
class SPARKFIELD_EXPORT VortexExtern : public AttachableAffector<VortexAffector>
{
public:
    static const PropertyTable& getPropertyTable();

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _interface(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;

private:
    Ogre::Vector3 mWorldAxis{0, 0, 0};
};

using VortexExternTranslator = TypeTranslator<VortexExtern>;
using VortexExternWriter = TypeWriter<VortexExtern>;
using VortexExternFactory = TypeFactory<VortexExtern, "Vortex">;

} // namespace Sparkfield
