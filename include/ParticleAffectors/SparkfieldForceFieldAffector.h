#pragma once

#include "ParticleAffectors/SparkfieldForceField.h"
#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Pushes particles through a box of turbulent forces. The box is centred on where the system is when the affector is
/// prepared, and does not follow it.
class SPARKFIELD_EXPORT ForceFieldAffector : public ParticleAffector
{
public:
    static constexpr ForceField::ForceFieldType DEFAULT_FORCEFIELD_TYPE = ForceField::ForceFieldType::Realtime;
    static constexpr float DEFAULT_DELTA = 1;
    static constexpr float DEFAULT_FORCE = 400;
    static constexpr unsigned short DEFAULT_OCTAVES = 2;
    static constexpr double DEFAULT_FREQUENCY = 1;
    static constexpr double DEFAULT_AMPLITUDE = 1;
    static constexpr double DEFAULT_PERSISTENCE = 3;
    static constexpr unsigned int DEFAULT_FORCEFIELDSIZE = 64;
    static inline const Ogre::Vector3 DEFAULT_WORLDSIZE{500, 500, 500};
    static inline const Ogre::Vector3 DEFAULT_MOVEMENT{500, 0, 0};
    static constexpr float DEFAULT_MOVEMENT_FREQUENCY = 5;

    static const PropertyTable& getPropertyTable();

    ForceFieldAffector() = default;
    /// A copy has the settings, and yields no force until it is prepared.
    ForceFieldAffector(const ForceFieldAffector& other) : ParticleAffector(other), mSettings(other.mSettings) {}
    ForceFieldAffector& operator=(const ForceFieldAffector& other);

    // The shape of the field. On a prepared affector each of these setters generates it anew.

    /// While this is on, the setters only record their values, for the next preparation.
    void suppressGeneration(bool suppress) { mGenerationSuppressed = suppress; }

    ForceField::ForceFieldType getForceFieldType() const { return mSettings.type; }
    void setForceFieldType(ForceField::ForceFieldType type)
    {
        shape(mSettings.type, &ForceField::setForceFieldType, type);
    }

    unsigned short getOctaves() const { return mSettings.octaves; }
    void setOctaves(unsigned short octaves) { shape(mSettings.octaves, &ForceField::setOctaves, octaves); }

    double getFrequency() const { return mSettings.frequency; }
    void setFrequency(double frequency) { shape(mSettings.frequency, &ForceField::setFrequency, frequency); }

    double getAmplitude() const { return mSettings.amplitude; }
    void setAmplitude(double amplitude) { shape(mSettings.amplitude, &ForceField::setAmplitude, amplitude); }

    double getPersistence() const { return mSettings.persistence; }
    void setPersistence(double persistence) { shape(mSettings.persistence, &ForceField::setPersistence, persistence); }

    /// The cells along each axis of a matrix field.
    unsigned int getForceFieldSize() const { return mSettings.size; }
    void setForceFieldSize(unsigned int size) { shape(mSettings.size, &ForceField::setForceFieldSize, size); }

    Ogre::Vector3 getWorldSize() const { return mSettings.worldSize; }
    void setWorldSize(const Ogre::Vector3& size) { shape(mSettings.worldSize, &ForceField::setWorldSize, size); }

    // How the field acts

    /// The step over which a realtime field takes the slope of its noise, as a share of the box.
    float getDelta() const { return mSettings.delta; }
    void setDelta(float delta) { mSettings.delta = delta; }

    float getScaleForce() const { return mSettings.scaleForce; }
    void setScaleForce(float scaleForce) { mSettings.scaleForce = scaleForce; }

    /// Each of the three clears that component of the force, whatever its sign.
    bool getIgnoreNegativeX() const { return mSettings.ignoreX; }
    void setIgnoreNegativeX(bool ignore) { mSettings.ignoreX = ignore; }
    bool getIgnoreNegativeY() const { return mSettings.ignoreY; }
    void setIgnoreNegativeY(bool ignore) { mSettings.ignoreY = ignore; }
    bool getIgnoreNegativeZ() const { return mSettings.ignoreZ; }
    void setIgnoreNegativeZ(bool ignore) { mSettings.ignoreZ = ignore; }

    // The swing of the box. It is off at first. Each setter switches it on, or off when given zero.

    bool isMovementSet() const { return mSettings.movementSet; }

    /// How far the box swings to either side.
    const Ogre::Vector3& getMovement() const { return mSettings.movement; }
    void setMovement(const Ogre::Vector3& movement);

    /// Despite its name, the seconds that one full swing takes.
    float getMovementFrequency() const { return mSettings.movementPeriod; }
    void setMovementFrequency(float period);

    void _prepare(ParticleTechnique* technique) override;
    void _notifyStart() override;
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    struct Settings
    {
        ForceField::ForceFieldType type = DEFAULT_FORCEFIELD_TYPE;
        unsigned short octaves = DEFAULT_OCTAVES;
        double frequency = DEFAULT_FREQUENCY;
        double amplitude = DEFAULT_AMPLITUDE;
        double persistence = DEFAULT_PERSISTENCE;
        unsigned int size = DEFAULT_FORCEFIELDSIZE;
        Ogre::Vector3 worldSize = DEFAULT_WORLDSIZE;
        float delta = DEFAULT_DELTA;
        float scaleForce = DEFAULT_FORCE;
        bool ignoreX = false;
        bool ignoreY = false;
        bool ignoreZ = false;
        bool movementSet = false;
        Ogre::Vector3 movement = DEFAULT_MOVEMENT;
        float movementPeriod = DEFAULT_MOVEMENT_FREQUENCY;
    };

    template <class Value, class Setter>
    void shape(Value& setting, Setter setInField, const Value& value)
    {
        setting = value;
        if (!mGenerationSuppressed)
            (mField.*setInField)(value);
    }

    Settings mSettings;
    ForceField mField;
    /// The corner of the box in the middle of its swing.
    Ogre::Vector3 mRestingBase{0, 0, 0};
    /// Seconds into the current swing.
    float mMovementTime = 0;
    bool mGenerationSuppressed = false;
};

using ForceFieldAffectorTranslator = TypeTranslator<ForceFieldAffector>;
using ForceFieldAffectorWriter = TypeWriter<ForceFieldAffector>;
using ForceFieldAffectorFactory = TypeFactory<ForceFieldAffector, "ForceField">;

} // namespace Sparkfield
