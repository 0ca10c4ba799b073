#include "ParticleAffectors/SparkfieldForceFieldAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

namespace
{

using Affector = ForceFieldAffector;

/// Reading a script generates nothing.
template <class Value>
auto suppressed(void (Affector::*set)(Value))
{
    return [set](Affector& affector, Value value)
    {
        affector.suppressGeneration(true);
        (affector.*set)(value);
        affector.suppressGeneration(false);
    };
}

/// Either movement line switches the swing on, so one is needed even when both values are the defaults.
bool needsMovementLine(const Affector& affector)
{
    return affector.getMovement() != Affector::DEFAULT_MOVEMENT ||
           (affector.isMovementSet() && affector.getMovementFrequency() == Affector::DEFAULT_MOVEMENT_FREQUENCY);
}

} // namespace

const PropertyTable& ForceFieldAffector::getPropertyTable()
{
    using Type = ForceField::ForceFieldType;
    static const PropertyTable table{
        Property::choice(
            {Keyword::ForcefieldType}, &Affector::getForceFieldType, suppressed(&Affector::setForceFieldType),
            {{Keyword::Realtime, Type::Realtime}, {Keyword::Matrix, Type::Matrix}}, DEFAULT_FORCEFIELD_TYPE),
        Property::value({Keyword::Delta}, &Affector::getDelta, &Affector::setDelta, DEFAULT_DELTA),
        Property::value({Keyword::Force}, &Affector::getScaleForce, &Affector::setScaleForce, DEFAULT_FORCE),
        Property::value({Keyword::Octaves}, &Affector::getOctaves, suppressed(&Affector::setOctaves), DEFAULT_OCTAVES),
        Property::value({Keyword::Frequency}, &Affector::getFrequency, suppressed(&Affector::setFrequency),
                        DEFAULT_FREQUENCY),
        Property::value({Keyword::Amplitude}, &Affector::getAmplitude, suppressed(&Affector::setAmplitude),
                        DEFAULT_AMPLITUDE),
        Property::value({Keyword::Persistence}, &Affector::getPersistence, suppressed(&Affector::setPersistence),
                        DEFAULT_PERSISTENCE),
        Property::value({Keyword::ForcefieldSize}, &Affector::getForceFieldSize,
                        suppressed(&Affector::setForceFieldSize), DEFAULT_FORCEFIELDSIZE),
        Property::value({Keyword::Worldsize}, &Affector::getWorldSize, suppressed(&Affector::setWorldSize),
                        DEFAULT_WORLDSIZE),
        Property::value({Keyword::IgnoreNegativeX}, &Affector::getIgnoreNegativeX, &Affector::setIgnoreNegativeX,
                        false),
        Property::value({Keyword::IgnoreNegativeY}, &Affector::getIgnoreNegativeY, &Affector::setIgnoreNegativeY,
                        false),
        Property::value({Keyword::IgnoreNegativeZ}, &Affector::getIgnoreNegativeZ, &Affector::setIgnoreNegativeZ,
                        false),
        Property::value({Keyword::Movement}, &Affector::getMovement, &Affector::setMovement, &needsMovementLine),
        Property::value({Keyword::MovementFrequency}, &Affector::getMovementFrequency, &Affector::setMovementFrequency,
                        DEFAULT_MOVEMENT_FREQUENCY),
    };
    return table;
}

} // namespace Sparkfield
