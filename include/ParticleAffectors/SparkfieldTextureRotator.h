#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Spins visual particles in the plane of the screen.
class SPARKFIELD_EXPORT TextureRotator : public ParticleAffector
{
public:
    static constexpr bool DEFAULT_USE_OWN_SPEED = false;
    static constexpr float DEFAULT_ROTATION = 0;
    static constexpr float DEFAULT_ROTATION_SPEED = 10;

    static const PropertyTable& getPropertyTable();

    /// The angle of a new particle in radians, over the system's time. The setter takes ownership.
    DynamicAttribute* getRotation() const { return mRotation.get(); }
    void setRotation(DynamicAttribute* rotation) { mRotation.set(rotation); }

    /// Radians per second, over the particle's age. The setter takes ownership.
    DynamicAttribute* getRotationSpeed() const { return mRotationSpeed.get(); }
    void setRotationSpeed(DynamicAttribute* rotationSpeed) { mRotationSpeed.set(rotationSpeed); }

    /// Whether a particle keeps the speed that it got at emission.
    bool useOwnRotationSpeed() const { return mUseOwnRotationSpeed; }
    void setUseOwnRotationSpeed(bool useOwn) { mUseOwnRotationSpeed = useOwn; }

    Ogre::Radian _calculateRotation() const { return Ogre::Radian(mRotation.at(_getSystemTime())); }
    Ogre::Radian _calculateRotationSpeed(const Particle* particle) const
    {
        return Ogre::Radian(mRotationSpeed.at(particle->timeFraction));
    }

    void _initParticleForEmission(Particle* particle) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    static void affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                            float timeElapsed);

    Attribute mRotation{DEFAULT_ROTATION};
    Attribute mRotationSpeed{DEFAULT_ROTATION_SPEED};
    bool mUseOwnRotationSpeed = DEFAULT_USE_OWN_SPEED;
};

using TextureRotatorTranslator = TypeTranslator<TextureRotator>;
using TextureRotatorWriter = TypeWriter<TextureRotator>;
using TextureRotatorFactory = TypeFactory<TextureRotator, "TextureRotator">;

} // namespace Sparkfield
