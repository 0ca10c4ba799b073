#pragma once

#include <OgrePrerequisites.h>

namespace Sparkfield
{

class ParticleRenderer;
class ParticleTechnique;

/// The material that stands in for a technique's own while its particles are soft. It is shared by name.
namespace SoftMaterial
{

/// The constants of the fragment program.
inline constexpr const char* CONTRAST_POWER = "contrastPower";
inline constexpr const char* SCALE = "scale";
inline constexpr const char* DELTA = "delta";

Ogre::String withoutPrefix(const Ogre::String& materialName);

/// The material name to copy or write: a soft material is made at run time, for the renderer that asks for it.
Ogre::String lastingNameOf(const ParticleTechnique& technique);

/// Puts the technique on its soft material. If that has to be made, it starts with the renderer's settings.
void putOn(ParticleTechnique& technique, const ParticleRenderer& renderer);
/// Puts the technique back on the material that its soft one was made from.
void takeOff(ParticleTechnique& technique);

/// Does nothing unless the technique is on a soft material that has this constant.
void setConstant(const ParticleTechnique& technique, const char* name, float value);

} // namespace SoftMaterial

} // namespace Sparkfield
