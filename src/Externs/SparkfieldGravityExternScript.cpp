/*
 * Joins the attachable properties and the gravity affector's whole table into one, built on the
 * first call and shared afterwards.
 */
#include "Externs/SparkfieldGravityExtern.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& GravityExtern::getPropertyTable()
{
    static const PropertyTable table{CommonProperties::attachable(), GravityAffector::getPropertyTable()};
    return table;
}

} // namespace Sparkfield
