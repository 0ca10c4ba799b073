#include "ParticleAffectors/SparkfieldForceFieldCalculation.h"

#include "SparkfieldMath.h"

namespace Sparkfield
{

void ForceFieldCalculationFactory::setForceFieldSize(unsigned int forceFieldSize)
{
    if (forceFieldSize != 0)
        regenerate(forceFieldSize);
}

void ForceFieldCalculationFactory::setWorldSize(const Ogre::Vector3& worldSize)
{
    if (worldSize != Ogre::Vector3::ZERO)
        change(mWorldSize, worldSize);
}

void ForceFieldCalculationFactory::regenerate(unsigned int forceFieldSize)
{
    generate(forceFieldSize, mNoise.octaves, mNoise.frequency, mNoise.amplitude, mNoise.persistence, mWorldSize);
}

Ogre::Vector3 ForceFieldCalculationFactory::slopeAt(const Noise3D& noise, const Ogre::Vector3& point, float step)
{
    const auto across = [&](const Ogre::Vector3& offset)
    { return float(noise.noise(point + offset) - noise.noise(point - offset)); };
    const Ogre::Vector3 slope(across({step, 0, 0}), across({0, step, 0}), across({0, 0, step}));
    return isFinite(slope) ? slope : Ogre::Vector3::ZERO;
}

void RealTimeForceFieldCalculationFactory::generate(unsigned int, unsigned short octaves, double frequency,
                                                    double amplitude, double persistence,
                                                    const Ogre::Vector3& worldSize)
{
    mNoise = {octaves, frequency, amplitude, persistence};
    mWorldSize = worldSize;
    if (worldSize != Ogre::Vector3::ZERO)
        mMapScale = Ogre::Vector3::UNIT_SCALE / worldSize;
}

void RealTimeForceFieldCalculationFactory::determineForce(const Ogre::Vector3& position, Ogre::Vector3& force,
                                                          float delta)
{
    const auto isInside = [](float coordinate) { return coordinate >= 0 && coordinate <= 1; };
    const Ogre::Vector3 point = mMapScale * position;
    if (isInside(point.x) && isInside(point.y) && isInside(point.z))
        force = slopeAt(Noise3D(mNoise), point, delta);
}

} // namespace Sparkfield
