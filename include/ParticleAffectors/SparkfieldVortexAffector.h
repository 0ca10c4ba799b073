#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

#include <OgreQuaternion.h>

namespace Sparkfield
{

/// Whirls particles about an axis through its position. Frozen particles stay where they are.
class SPARKFIELD_EXPORT VortexAffector : public ParticleAffector
{
public:
    static inline const Ogre::Vector3 DEFAULT_ROTATION_VECTOR{0, 0, 0};
    static constexpr float DEFAULT_ROTATION_SPEED = 1;

    static const PropertyTable& getPropertyTable();

    /// The axis, which turns with the system. It is never normalised: a longer one whirls harder.
    const Ogre::Vector3& getRotationVector() const { return mRotationVector; }
    void setRotationVector(const Ogre::Vector3& rotationVector) { mRotationVector = rotationVector; }

    /// Radians per second, over the system's time. The setter takes ownership.
    DynamicAttribute* getRotationSpeed() const { return mRotationSpeed.get(); }
    void setRotationSpeed(DynamicAttribute* rotationSpeed) { mRotationSpeed.set(rotationSpeed); }

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    Ogre::Radian _calculateRotationSpeed() const { return Ogre::Radian(mRotationSpeed.at(_getSystemTime())); }

    /// The turn that `_affect` applies.
    Ogre::Quaternion mRotation{1, 0, 0, 0};

private:
    Ogre::Vector3 mRotationVector = DEFAULT_ROTATION_VECTOR;
    Attribute mRotationSpeed{DEFAULT_ROTATION_SPEED};
};

using VortexAffectorTranslator = TypeTranslator<VortexAffector>;
using VortexAffectorWriter = TypeWriter<VortexAffector>;
using VortexAffectorFactory = TypeFactory<VortexAffector, "Vortex">;

} // namespace Sparkfield
