#pragma once

#include "SparkfieldCameraDependency.h"
#include "SparkfieldParticle.h"
#include "SparkfieldPropertyTable.h"

// What the tables of several kinds of section have in common.
namespace Sparkfield::SharedRows
{

/// The last line decides both the current state and the one that a start returns to.
Property enabled(bool byDefault);
Property position(const Ogre::Vector3& byDefault);

const Words<Particle::ParticleType>& particleTypes();

/// Scripts give a distance, while the dependency that is read or written here holds its square.
CameraDependency readCameraDependency(Ogre::ScriptCompiler* compiler, const Property::Node& node);
/// Writes nothing for null.
void writeCameraDependency(const PropertyWriter& out, std::string_view property, const CameraDependency* dependency);

} // namespace Sparkfield::SharedRows
