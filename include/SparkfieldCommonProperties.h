#pragma once

#include "SparkfieldExport.h"

namespace Sparkfield
{
class PropertyTable;
}

/// The properties of the sections that do not depend on a component's type.
namespace Sparkfield::CommonProperties
{

SPARKFIELD_EXPORT const PropertyTable& system();
SPARKFIELD_EXPORT const PropertyTable& technique();

SPARKFIELD_EXPORT const PropertyTable& renderer();
SPARKFIELD_EXPORT const PropertyTable& emitter();
SPARKFIELD_EXPORT const PropertyTable& affector();
SPARKFIELD_EXPORT const PropertyTable& observer();
/// Not every extern is attachable, so the table of one that is starts from this one.
SPARKFIELD_EXPORT const PropertyTable& attachable();
/// For whatever has no properties.
SPARKFIELD_EXPORT const PropertyTable& empty();

SPARKFIELD_EXPORT const PropertyTable& cameraDependency();
SPARKFIELD_EXPORT const PropertyTable& textureCoordsSet();
SPARKFIELD_EXPORT const PropertyTable& randomAttribute();
SPARKFIELD_EXPORT const PropertyTable& curvedAttribute();
SPARKFIELD_EXPORT const PropertyTable& oscillatingAttribute();

} // namespace Sparkfield::CommonProperties
