/*
 * Builds the tables that tie script keywords to the getters and setters of three kinds of dynamic
 * attribute and of the camera dependency. Each table is a function-local static: the first call
 * builds it and later calls return the same one, so callers may keep the reference. The rows hold
 * functions and no object, so one table serves every instance of its type.
 */
#include "Script/SparkfieldSharedRows.h"
#include "SparkfieldCameraDependency.h"
#include "SparkfieldCommonProperties.h"
#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& CommonProperties::randomAttribute()
{
    using T = DynamicAttributeRandom;
    static const PropertyTable table{
        Property::value({Keyword::Min}, &T::getMin, &T::setMin, Property::ALWAYS),
        Property::value({Keyword::Max}, &T::getMax, &T::setMax, Property::ALWAYS),
    };
    return table;
}

const PropertyTable& CommonProperties::curvedAttribute()
{
    // The points stay in script order: a curve sorts them when it is copied into a running system.
    using T = DynamicAttributeCurved;
    // The getter hands over all points at once, while the lambda takes them one by one and splits
    // each into two numbers: a point (0.5, 2) becomes addControlPoint(0.5, 2).
    static const PropertyTable table{
        Property::repeated({Keyword::ControlPoint}, &T::getControlPoints,
                           [](T& curve, const Ogre::Vector2& point) { curve.addControlPoint(point.x, point.y); }),
    };
    return table;
}

const PropertyTable& CommonProperties::oscillatingAttribute()
{
    using T = DynamicAttributeOscillate;
    static const PropertyTable table{
        Property::value({Keyword::OscillateFrequency}, &T::getFrequency, &T::setFrequency, Property::ALWAYS),
        Property::value({Keyword::OscillatePhase}, &T::getPhase, &T::setPhase, Property::ALWAYS),
        Property::value({Keyword::OscillateBase}, &T::getBase, &T::setBase, Property::ALWAYS),
        Property::value({Keyword::OscillateAmplitude}, &T::getAmplitude, &T::setAmplitude, Property::ALWAYS),
        SharedRows::quietChoice(
            {Keyword::OscillateType}, &T::getOscillationType, &T::setOscillationType,
            {{Keyword::Sine, T::OscillationType::Sine}, {Keyword::Square, T::OscillationType::Square}},
            Property::ALWAYS),
    };
    return table;
}

const PropertyTable& CommonProperties::cameraDependency()
{
    using T = CameraDependency;
    // These rows end in a default where those of the attributes end in ALWAYS. The defaults are
    // the type's own constants, so a change there reaches this table too.
    static const PropertyTable table{
        Property::value({Keyword::DistanceThreshold}, &T::getThreshold, &T::setThreshold,
                        T::DEFAULT_DISTANCE_THRESHOLD),
        Property::value({Keyword::Increase}, &T::isIncrease, &T::setIncrease, T::DEFAULT_INCREASE),
    };
    return table;
}

} // namespace Sparkfield
