#include "ParticleEmitters/SparkfieldPositionEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& PositionEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::RandomPosition}, &PositionEmitter::isRandomized, &PositionEmitter::setRandomized,
                        DEFAULT_RANDOMIZE),
        Property::repeated({Keyword::AddPosition}, &PositionEmitter::getPositions, &PositionEmitter::addPosition),
    };
    return table;
}

} // namespace Sparkfield
