/*
 * Builds the property table for the position emitter, where the position keyword may be repeated
 * and each use adds a point.
 */
#include "ParticleEmitters/SparkfieldPositionEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& PositionEmitter::getPropertyTable()
{
    using T = PositionEmitter;
    static const PropertyTable table{
        Property::value({Keyword::RandomPosition}, &T::isRandomized, &T::setRandomized, DEFAULT_RANDOMIZE),
        Property::repeated({Keyword::AddPosition}, &T::getPositions, &T::addPosition),
    };
    return table;
}

} // namespace Sparkfield
