#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Emits from the rim of a circle, at random points or step by step. The automatic direction is outward.
class SPARKFIELD_EXPORT CircleEmitter : public ParticleEmitter
{
public:
    static constexpr float DEFAULT_RADIUS = 100;
    static constexpr float DEFAULT_STEP = 0.1f;
    static constexpr float DEFAULT_ANGLE = 0;
    static constexpr bool DEFAULT_RANDOM = true;
    static inline const Ogre::Vector3 DEFAULT_NORMAL{0, 0, 0};

    static const PropertyTable& getPropertyTable();

    float getRadius() const { return mCircle.radius; }
    void setRadius(float radius) { mCircle.radius = radius; }

    /// Where the stepping begins, in radians. The first particle sits one step further.
    float getCircleAngle() const { return mCircle.startAngle; }
    void setCircleAngle(float angle) { mCircle.startAngle = mCircle.currentAngle = angle; }

    /// Radians from one particle to the next.
    float getStep() const { return mCircle.step; }
    void setStep(float step) { mCircle.step = step; }

    /// Whether particles take random points in place of steps.
    bool isRandom() const { return mCircle.random; }
    void setRandom(bool random) { mCircle.random = random; }

    /// Of any length. With zero the circle lies in the x-z plane.
    const Ogre::Vector3& getNormal() const { return mCircle.normal; }
    void setNormal(const Ogre::Vector3& normal);

    /// The rotation that takes the y axis to the normal.
    const Ogre::Quaternion& getOrientation() const { return mCircle.orientation; }

    void _notifyStart() override;
    void _initParticlePosition(Particle* particle) override;
    void _initParticleDirection(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    struct Circle
    {
        float radius = DEFAULT_RADIUS;
        float startAngle = DEFAULT_ANGLE;
        float currentAngle = DEFAULT_ANGLE;
        float step = DEFAULT_STEP;
        bool random = DEFAULT_RANDOM;
        Ogre::Vector3 normal = DEFAULT_NORMAL;
        Ogre::Quaternion orientation{1, 0, 0, 0};
    };

    float nextAngle();

    Circle mCircle;
    /// In the x-z plane. Chosen by the position step, and kept for the direction step.
    Ogre::Vector3 mOutward{0, 0, 0};
};

using CircleEmitterTranslator = TypeTranslator<CircleEmitter>;
using CircleEmitterWriter = TypeWriter<CircleEmitter>;
using CircleEmitterFactory = TypeFactory<CircleEmitter, "Circle">;

} // namespace Sparkfield
