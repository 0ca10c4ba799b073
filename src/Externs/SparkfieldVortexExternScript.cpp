/*
 * Joins the attachable properties and the vortex affector's whole table into one, built on the
 * first call and shared afterwards.
 */
#include "Externs/SparkfieldVortexExtern.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& VortexExtern::getPropertyTable()
{
    static const PropertyTable table{CommonProperties::attachable(), VortexAffector::getPropertyTable()};
    return table;
}

} // namespace Sparkfield
