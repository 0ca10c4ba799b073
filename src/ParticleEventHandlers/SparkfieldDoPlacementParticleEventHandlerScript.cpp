#include "ParticleEventHandlers/SparkfieldDoPlacementParticleEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& DoPlacementParticleEventHandler::getPropertyTable()
{
    using Self = DoPlacementParticleEventHandler;
    static const PropertyTable table{
        Property::value({Keyword::ForceEmitter}, &Self::getForceEmitterName, &Self::setForceEmitterName, ""),
        Property::value({Keyword::NumberOfParticles}, &Self::getNumberOfParticles, &Self::setNumberOfParticles,
                        DEFAULT_NUMBER_OF_PARTICLES),
        Property::value({Keyword::InheritPosition}, &Self::isInheritPosition, &Self::setInheritPosition, true),
        Property::value({Keyword::InheritDirection}, &Self::isInheritDirection, &Self::setInheritDirection, false),
        Property::value({Keyword::InheritOrientation}, &Self::isInheritOrientation, &Self::setInheritOrientation,
                        false),
        Property::value({Keyword::InheritTimeToLive}, &Self::isInheritTimeToLive, &Self::setInheritTimeToLive, false),
        Property::value({Keyword::InheritMass}, &Self::isInheritMass, &Self::setInheritMass, false),
        Property::value({Keyword::InheritTextureCoord}, &Self::isInheritTextureCoordinate,
                        &Self::setInheritTextureCoordinate, false),
        Property::value({Keyword::InheritColour}, &Self::isInheritColour, &Self::setInheritColour, false),
        Property::value({Keyword::InheritWidth}, &Self::isInheritParticleWidth, &Self::setInheritParticleWidth, false),
        Property::value({Keyword::InheritHeight}, &Self::isInheritParticleHeight, &Self::setInheritParticleHeight,
                        false),
        Property::value({Keyword::InheritDepth}, &Self::isInheritParticleDepth, &Self::setInheritParticleDepth, false),
    };
    return table;
}

} // namespace Sparkfield
