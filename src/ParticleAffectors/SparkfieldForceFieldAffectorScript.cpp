#include "ParticleAffectors/SparkfieldForceFieldAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

namespace
{

using T = ForceFieldAffector;

/// Reading a script generates nothing.
template <class Value>
auto suppressed(void (T::*set)(Value))
{
    return [set](T& affector, Value value)
    {
        affector.suppressGeneration(true);
        (affector.*set)(value);
        affector.suppressGeneration(false);
    };
}

/// Either movement line switches the swing on, so one is needed even when both values are the defaults.
bool needsMovementLine(const T& affector)
{
    return affector.getMovement() != T::DEFAULT_MOVEMENT ||
           (affector.isMovementSet() && affector.getMovementFrequency() == T::DEFAULT_MOVEMENT_FREQUENCY);
}

} // namespace

const PropertyTable& ForceFieldAffector::getPropertyTable()
{
    using Type = ForceField::ForceFieldType;
    static const PropertyTable table{
        Property::choice({Keyword::ForcefieldType}, &T::getForceFieldType, suppressed(&T::setForceFieldType),
                         {{Keyword::Realtime, Type::Realtime}, {Keyword::Matrix, Type::Matrix}},
                         DEFAULT_FORCEFIELD_TYPE),
        Property::value({Keyword::Delta}, &T::getDelta, &T::setDelta, DEFAULT_DELTA),
        Property::value({Keyword::Force}, &T::getScaleForce, &T::setScaleForce, DEFAULT_FORCE),
        Property::value({Keyword::Octaves}, &T::getOctaves, suppressed(&T::setOctaves), DEFAULT_OCTAVES),
        Property::value({Keyword::Frequency}, &T::getFrequency, suppressed(&T::setFrequency), DEFAULT_FREQUENCY),
        Property::value({Keyword::Amplitude}, &T::getAmplitude, suppressed(&T::setAmplitude), DEFAULT_AMPLITUDE),
        Property::value({Keyword::Persistence}, &T::getPersistence, suppressed(&T::setPersistence),
                        DEFAULT_PERSISTENCE),
        Property::value({Keyword::ForcefieldSize}, &T::getForceFieldSize, suppressed(&T::setForceFieldSize),
                        DEFAULT_FORCEFIELDSIZE),
        Property::value({Keyword::Worldsize}, &T::getWorldSize, suppressed(&T::setWorldSize), DEFAULT_WORLDSIZE),
        Property::value({Keyword::IgnoreNegativeX}, &T::getIgnoreNegativeX, &T::setIgnoreNegativeX, false),
        Property::value({Keyword::IgnoreNegativeY}, &T::getIgnoreNegativeY, &T::setIgnoreNegativeY, false),
        Property::value({Keyword::IgnoreNegativeZ}, &T::getIgnoreNegativeZ, &T::setIgnoreNegativeZ, false),
        Property::value({Keyword::Movement}, &T::getMovement, &T::setMovement, &needsMovementLine),
        Property::value({Keyword::MovementFrequency}, &T::getMovementFrequency, &T::setMovementFrequency,
                        DEFAULT_MOVEMENT_FREQUENCY),
    };
    return table;
}

} // namespace Sparkfield
