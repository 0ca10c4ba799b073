#pragma once

#include <OgreColourValue.h>
#include <OgreMaterial.h>
#include <OgreVector.h>

#include <string>
#include <vector>

// Small resources made in code, all in the default resource group.
namespace Sparkfield::Testing
{

/// Unlit, two-sided and alpha-blended; shows the vertex colour, times the texture (unfiltered) if one is named.
Ogre::MaterialPtr makeMaterial(const std::string& name, const std::string& texture = "");

/// Unlit, two-sided and opaque, in one colour.
Ogre::MaterialPtr makeSolidMaterial(const std::string& name, const Ogre::ColourValue& colour);

/// The texels run row by row from the top left. Needs graphics.
Ogre::TexturePtr makeTexture(const std::string& name, unsigned width, const std::vector<Ogre::ColourValue>& texels);

/// Each three corners are a triangle, with its own vertices and its face normal.
Ogre::MeshPtr makeMesh(const std::string& name, const std::vector<Ogre::Vector3>& corners,
                       const std::string& material = "BaseWhite");

/// A square about the origin that faces +z.
Ogre::MeshPtr makeSquareMesh(const std::string& name, float side, const std::string& material = "BaseWhite");

/// The same square with a skeleton: a chain of bones up +y, one side apart, starting at the origin. Its corners are
/// bound to the bones in turn. Needs no graphics.
Ogre::MeshPtr makeSkinnedMesh(const std::string& name, float side, const std::vector<std::string>& bones,
                              const std::string& material = "BaseWhite");

} // namespace Sparkfield::Testing
