#include "ParticleEmitters/SparkfieldSlaveEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SlaveEmitter::getPropertyTable()
{
    static const PropertyTable table{
        Property::value({Keyword::MasterTechniqueName}, &SlaveEmitter::getMasterTechniqueName,
                        &SlaveEmitter::setMasterTechniqueName, ""),
        Property::value({Keyword::MasterEmitterName}, &SlaveEmitter::getMasterEmitterName,
                        &SlaveEmitter::setMasterEmitterName, &SlaveEmitter::isMasterEmitterNameSet),
    };
    return table;
}

} // namespace Sparkfield
