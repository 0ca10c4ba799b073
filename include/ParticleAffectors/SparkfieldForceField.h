#pragma once

#include "ParticleAffectors/SparkfieldForceFieldCalculation.h"

#include <memory>

namespace Sparkfield
{

/// A box of forces at a place in the world. It yields no force until `initialise` gives it a calculation; from then on
/// every setter is passed to that calculation.
class SPARKFIELD_EXPORT ForceField
{
public:
    enum class ForceFieldType
    {
        /// Worked out for every query.
        Realtime,
        /// Looked up in a grid that is built in the background.
        Matrix
    };

    virtual ~ForceField() = default;

    /// Records the values and replaces the calculation. The box stays where it is.
    virtual void initialise(ForceFieldType type, unsigned int forceFieldSize, unsigned short octaves, double frequency,
                            double amplitude, double persistence, const Ogre::Vector3& worldSize);
    /// Also centres the box on `position`.
    virtual void initialise(ForceFieldType type, const Ogre::Vector3& position, unsigned int forceFieldSize,
                            unsigned short octaves, double frequency, double amplitude, double persistence,
                            const Ogre::Vector3& worldSize);

    /// Sets `force` to the force at a position in the world, which is zero outside the box.
    void determineForce(const Ogre::Vector3& position, Ogre::Vector3& force, float delta)
    {
        force = Ogre::Vector3::ZERO;
        if (mCalculation)
            mCalculation->determineForce(position - mPositionBase, force, delta);
    }

    /// The corner of the box.
    const Ogre::Vector3& getForceFieldPositionBase() const { return mPositionBase; }
    void setForceFieldPositionBase(const Ogre::Vector3& position) { mPositionBase = position; }

    ForceFieldCalculationFactory* getForceFieldCalculationFactory() const { return mCalculation.get(); }
    /// Takes ownership, and deletes the calculation that it replaces.
    void setForceFieldCalculationFactory(ForceFieldCalculationFactory* calculation);
    /// Replaces the calculation by one of that type, which has not generated anything yet.
    ForceFieldCalculationFactory* createForceFieldCalculationFactory(ForceFieldType type);

    ForceFieldType getForceFieldType() const { return mType; }
    void setForceFieldType(ForceFieldType type);

    virtual unsigned short getOctaves() const { return mNoise.octaves; }
    virtual void setOctaves(unsigned short octaves);
    virtual double getFrequency() const { return mNoise.frequency; }
    virtual void setFrequency(double frequency);
    virtual double getAmplitude() const { return mNoise.amplitude; }
    virtual void setAmplitude(double amplitude);
    virtual double getPersistence() const { return mNoise.persistence; }
    virtual void setPersistence(double persistence);
    virtual unsigned int getForceFieldSize() const { return mForceFieldSize; }
    virtual void setForceFieldSize(unsigned int forceFieldSize);
    virtual Ogre::Vector3 getWorldSize() const { return mWorldSize; }
    virtual void setWorldSize(const Ogre::Vector3& worldSize);

private:
    ForceFieldType mType = ForceFieldType::Realtime;
    Noise3D::Parameters mNoise;
    unsigned int mForceFieldSize = 64;
    Ogre::Vector3 mWorldSize = ForceFieldCalculationFactory::DEFAULT_WORLDSIZE;
    Ogre::Vector3 mPositionBase{0, 0, 0};
    std::unique_ptr<ForceFieldCalculationFactory> mCalculation;
};

} // namespace Sparkfield
