#pragma once

#include <OgreMaterial.h>

#include <functional>

/// The GLSL programs that are built into the library, and what their materials share.
namespace Sparkfield::Shaders
{

enum class Programs
{
    DepthMap,
    Soft
};

/// False without a render system, and with one that does not know GLSL.
bool areSupported();

/// Gives a pass a pair of programs, made on first use, and sets the vertex parameters that both pairs have.
void attach(Programs programs, Ogre::Pass& pass, float depthScale);

/// A new material, loaded. If setting up its pass raises, no material is left behind.
Ogre::MaterialPtr createMaterial(const Ogre::String& name, const Ogre::String& group,
                                 const std::function<void(Ogre::Pass&)>& setUp);

} // namespace Sparkfield::Shaders
