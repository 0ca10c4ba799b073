#include "ParticleAffectors/SparkfieldForceField.h"

#include "ParticleAffectors/SparkfieldMatrixForceFieldCalculation.h"

namespace Sparkfield
{

void ForceField::initialise(ForceFieldType type, unsigned int forceFieldSize, unsigned short octaves, double frequency,
                            double amplitude, double persistence, const Ogre::Vector3& worldSize)
{
    mNoise = {octaves, frequency, amplitude, persistence};
    mForceFieldSize = forceFieldSize;
    mWorldSize = worldSize;
    createForceFieldCalculationFactory(type)->generate(forceFieldSize, octaves, frequency, amplitude, persistence,
                                                       worldSize);
}

void ForceField::initialise(ForceFieldType type, const Ogre::Vector3& position, unsigned int forceFieldSize,
                            unsigned short octaves, double frequency, double amplitude, double persistence,
                            const Ogre::Vector3& worldSize)
{
    initialise(type, forceFieldSize, octaves, frequency, amplitude, persistence, worldSize);
    mPositionBase = position - 0.5f * worldSize;
}

void ForceField::setForceFieldCalculationFactory(ForceFieldCalculationFactory* calculation)
{
    if (calculation != mCalculation.get())
        mCalculation.reset(calculation);
}

ForceFieldCalculationFactory* ForceField::createForceFieldCalculationFactory(ForceFieldType type)
{
    mType = type;
    if (type == ForceFieldType::Matrix)
        mCalculation = std::make_unique<MatrixForceFieldCalculationFactory>();
    else
        mCalculation = std::make_unique<RealTimeForceFieldCalculationFactory>();
    return mCalculation.get();
}

void ForceField::setForceFieldType(ForceFieldType type)
{
    mType = type;
    if (mCalculation)
        initialise(type, mForceFieldSize, mNoise.octaves, mNoise.frequency, mNoise.amplitude, mNoise.persistence,
                   mWorldSize);
}

void ForceField::setOctaves(unsigned short octaves)
{
    mNoise.octaves = octaves;
    if (mCalculation)
        mCalculation->setOctaves(octaves);
}

void ForceField::setFrequency(double frequency)
{
    mNoise.frequency = frequency;
    if (mCalculation)
        mCalculation->setFrequency(frequency);
}

void ForceField::setAmplitude(double amplitude)
{
    mNoise.amplitude = amplitude;
    if (mCalculation)
        mCalculation->setAmplitude(amplitude);
}

void ForceField::setPersistence(double persistence)
{
    mNoise.persistence = persistence;
    if (mCalculation)
        mCalculation->setPersistence(persistence);
}

void ForceField::setForceFieldSize(unsigned int forceFieldSize)
{
    mForceFieldSize = forceFieldSize;
    if (mCalculation)
        mCalculation->setForceFieldSize(forceFieldSize);
}

void ForceField::setWorldSize(const Ogre::Vector3& worldSize)
{
    mWorldSize = worldSize;
    if (mCalculation)
        mCalculation->setWorldSize(worldSize);
}

} // namespace Sparkfield
