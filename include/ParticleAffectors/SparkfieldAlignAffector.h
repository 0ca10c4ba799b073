#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldLink.h"
#include "SparkfieldTypeFamily.h"

#include <optional>

namespace Sparkfield
{

/// Points each visual particle at the particle before it, so that a stream forms a connected line. The direction goes
/// into x, y and z of the orientation, where an "oriented_shape" billboard reads it; w is left alone.
class SPARKFIELD_EXPORT AlignAffector : public ParticleAffector
{
public:
    static constexpr bool DEFAULT_RESIZE = false;

    static const PropertyTable& getPropertyTable();

    /// Whether a particle's height becomes its distance from the particle before it.
    bool isResize() const { return mResize; }
    void setResize(bool resize) { mResize = resize; }

    void _unprepare(ParticleTechnique*) override { forgetPrevious(); }
    void _notifyStop() override { forgetPrevious(); }
    void _firstParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    void rememberAsPrevious(const ParticleTechnique* technique, Particle* particle);
    void forgetPrevious();

    bool mResize = DEFAULT_RESIZE;
    /// Followed while it lives, since it moves on after this affector has seen it. Never another technique's.
    Link<Particle> mPrevious;
    /// Where the previous particle was seen; nothing when there has been none.
    std::optional<Ogre::Vector3> mPreviousPosition;
};

using AlignAffectorTranslator = TypeTranslator<AlignAffector>;
using AlignAffectorWriter = TypeWriter<AlignAffector>;
using AlignAffectorFactory = TypeFactory<AlignAffector, "Align">;

} // namespace Sparkfield
