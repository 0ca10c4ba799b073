#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Turns the orientation of visual particles: about one shared axis, or else each about a random axis of its own and
/// from a random orientation.
class SPARKFIELD_EXPORT GeometryRotator : public ParticleAffector
{
public:
    static constexpr bool DEFAULT_USE_OWN = false;
    static constexpr float DEFAULT_ROTATION_SPEED = 10;
    static inline const Ogre::Vector3 DEFAULT_ROTATION_AXIS{0, 0, 0};

    static const PropertyTable& getPropertyTable();

    /// The shared axis. Neither it nor the resulting orientation is normalised: a longer one turns harder.
    const Ogre::Vector3& getRotationAxis() const { return mRotationAxis; }
    void setRotationAxis(const Ogre::Vector3& rotationAxis);
    /// Goes back to random axes, and also to the default speed.
    void resetRotationAxis();

    /// Radians per second, over the particle's age. The setter takes ownership.
    DynamicAttribute* getRotationSpeed() const { return mRotationSpeed.get(); }
    void setRotationSpeed(DynamicAttribute* rotationSpeed) { mRotationSpeed.set(rotationSpeed); }

    /// Whether a particle keeps the speed that it got at emission.
    bool useOwnRotationSpeed() const { return mUseOwnRotationSpeed; }
    void setUseOwnRotationSpeed(bool useOwn) { mUseOwnRotationSpeed = useOwn; }

    float _calculateRotationSpeed(const Particle* particle) const { return mRotationSpeed.at(particle->timeFraction); }

    void _initParticleForEmission(Particle* particle) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Ogre::Vector3 mRotationAxis = DEFAULT_ROTATION_AXIS;
    bool mRotationAxisSet = false;
    Attribute mRotationSpeed{DEFAULT_ROTATION_SPEED};
    bool mUseOwnRotationSpeed = DEFAULT_USE_OWN;
};

using GeometryRotatorTranslator = TypeTranslator<GeometryRotator>;
using GeometryRotatorWriter = TypeWriter<GeometryRotator>;
using GeometryRotatorFactory = TypeFactory<GeometryRotator, "GeometryRotator">;

} // namespace Sparkfield
