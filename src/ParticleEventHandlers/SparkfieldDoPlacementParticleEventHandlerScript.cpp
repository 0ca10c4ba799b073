/*
 * Lists the script properties of the placement handler, tying each keyword to a getter, a setter
 * and a default.
 */
#include "ParticleEventHandlers/SparkfieldDoPlacementParticleEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

// The table is built on the first call and shared by later ones, so it describes the type and
// holds no values of a single handler.
const PropertyTable& DoPlacementParticleEventHandler::getPropertyTable()
{
    using T = DoPlacementParticleEventHandler;
    // By default only the position is inherited, so a plain script places new particles at the
    // base particle and leaves the rest to the emitter. The emitter name is read through
    // setForceEmitterName, which means that a changed name also ends a running subscription.
    static const PropertyTable table{
        Property::value({Keyword::ForceEmitter}, &T::getForceEmitterName, &T::setForceEmitterName, ""),
        Property::value({Keyword::NumberOfParticles}, &T::getNumberOfParticles, &T::setNumberOfParticles,
                        DEFAULT_NUMBER_OF_PARTICLES),
        Property::value({Keyword::InheritPosition}, &T::isInheritPosition, &T::setInheritPosition, true),
        Property::value({Keyword::InheritDirection}, &T::isInheritDirection, &T::setInheritDirection, false),
        Property::value({Keyword::InheritOrientation}, &T::isInheritOrientation, &T::setInheritOrientation, false),
        Property::value({Keyword::InheritTimeToLive}, &T::isInheritTimeToLive, &T::setInheritTimeToLive, false),
        Property::value({Keyword::InheritMass}, &T::isInheritMass, &T::setInheritMass, false),
        Property::value({Keyword::InheritTextureCoord}, &T::isInheritTextureCoordinate, &T::setInheritTextureCoordinate,
                        false),
        Property::value({Keyword::InheritColour}, &T::isInheritColour, &T::setInheritColour, false),
        Property::value({Keyword::InheritWidth}, &T::isInheritParticleWidth, &T::setInheritParticleWidth, false),
        Property::value({Keyword::InheritHeight}, &T::isInheritParticleHeight, &T::setInheritParticleHeight, false),
        Property::value({Keyword::InheritDepth}, &T::isInheritParticleDepth, &T::setInheritParticleDepth, false),
    };
    return table;
}

} // namespace Sparkfield
