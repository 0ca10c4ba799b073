/*
 * Builds the property table for the slave emitter; the emitter name comes with an is-set check in
 * place of a default, because an empty name can filter too.
 */
#include "ParticleEmitters/SparkfieldSlaveEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SlaveEmitter::getPropertyTable()
{
    using T = SlaveEmitter;
    static const PropertyTable table{
        Property::value({Keyword::MasterTechniqueName}, &T::getMasterTechniqueName, &T::setMasterTechniqueName, ""),
        Property::value({Keyword::MasterEmitterName}, &T::getMasterEmitterName, &T::setMasterEmitterName,
                        &T::isMasterEmitterNameSet),
    };
    return table;
}

} // namespace Sparkfield
