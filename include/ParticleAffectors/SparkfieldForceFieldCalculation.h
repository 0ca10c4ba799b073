#pragma once

#include "ParticleAffectors/SparkfieldNoise3D.h"

namespace Sparkfield
{

/// Gives the force at a position in a field's box: the slope of the noise there, with the box as the unit cube.
/// Every setter generates anew.
class SPARKFIELD_EXPORT ForceFieldCalculationFactory
{
public:
    static inline const Ogre::Vector3 DEFAULT_WORLDSIZE{500, 500, 500};

    ForceFieldCalculationFactory() = default;
    ForceFieldCalculationFactory(const ForceFieldCalculationFactory&) = delete;
    ForceFieldCalculationFactory& operator=(const ForceFieldCalculationFactory&) = delete;
    virtual ~ForceFieldCalculationFactory() = default;

    virtual void generate(unsigned int forceFieldSize, unsigned short octaves, double frequency, double amplitude,
                          double persistence, const Ogre::Vector3& worldSize) = 0;
    /// `position` is measured from the corner of the box. Where there is no force, `force` is left as it is.
    virtual void determineForce(const Ogre::Vector3& position, Ogre::Vector3& force, float delta) = 0;

    virtual unsigned short getOctaves() const { return mNoise.octaves; }
    virtual void setOctaves(unsigned short octaves) { change(mNoise.octaves, octaves); }
    virtual double getFrequency() const { return mNoise.frequency; }
    virtual void setFrequency(double frequency) { change(mNoise.frequency, frequency); }
    virtual double getAmplitude() const { return mNoise.amplitude; }
    virtual void setAmplitude(double amplitude) { change(mNoise.amplitude, amplitude); }
    virtual double getPersistence() const { return mNoise.persistence; }
    virtual void setPersistence(double persistence) { change(mNoise.persistence, persistence); }

    /// Cells along each axis; always 1 for a calculation without a grid.
    virtual unsigned int getForceFieldSize() const { return 1; }
    virtual void setForceFieldSize(unsigned int forceFieldSize);

    virtual Ogre::Vector3 getWorldSize() const { return mWorldSize; }
    /// Ignores (0, 0, 0).
    virtual void setWorldSize(const Ogre::Vector3& worldSize);

protected:
    /// The difference of the noise between `step` before and `step` after the point, along each axis. Zero if any of
    /// the three is not finite.
    static Ogre::Vector3 slopeAt(const Noise3D& noise, const Ogre::Vector3& point, float step);

    void regenerate(unsigned int forceFieldSize);

    Noise3D::Parameters mNoise;
    Ogre::Vector3 mWorldSize = DEFAULT_WORLDSIZE;

private:
    template <class Value>
    void change(Value& setting, const Value& value)
    {
        setting = value;
        regenerate(getForceFieldSize());
    }
};

/// Evaluates the noise at every query, six times for each octave. `delta` is the step, as a share of the box.
class SPARKFIELD_EXPORT RealTimeForceFieldCalculationFactory final : public ForceFieldCalculationFactory
{
public:
    void generate(unsigned int forceFieldSize, unsigned short octaves, double frequency, double amplitude,
                  double persistence, const Ogre::Vector3& worldSize) override;
    void determineForce(const Ogre::Vector3& position, Ogre::Vector3& force, float delta) override;

private:
    /// From the box to the unit cube.
    Ogre::Vector3 mMapScale{0, 0, 0};
};

} // namespace Sparkfield
