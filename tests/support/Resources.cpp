/*
 * Builds materials, textures and meshes in code. Both public material makers start from
 * makeUnlitMaterial(), and both special meshes go through makeMesh(), the skinned one by way of
 * makeSquareMesh(). A mesh looks its material up by name, so a material of one's own has to be
 * made before the mesh.
 */
#include "support/Resources.h"

#include <OgreBone.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

namespace Sparkfield::Testing
{

static Ogre::Pass* firstPass(const Ogre::MaterialPtr& material)
{
    // A new material copies OGRE's default settings, so it already has one technique with one
    // pass.
    return material->getTechnique(0)->getPass(0);
}

static Ogre::MaterialPtr makeUnlitMaterial(const std::string& name)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
    material->setLightingEnabled(false);
    material->setCullingMode(Ogre::CULL_NONE);
    return material;
}

Ogre::MaterialPtr makeMaterial(const std::string& name, const std::string& texture)
{
    Ogre::MaterialPtr material = makeUnlitMaterial(name);
    material->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // With depth writes on, a transparent surface would hide those behind it that are drawn later.
    material->setDepthWriteEnabled(false);
    if (!texture.empty())
    {
        Ogre::TextureUnitState* unit = firstPass(material)->createTextureUnitState(texture);
        // Without filtering, and with clamping, a sample never blends in a neighbouring texel or
        // one from the opposite edge.
        unit->setTextureFiltering(Ogre::TFO_NONE);
        unit->setTextureAddressingMode(Ogre::TAM_CLAMP);
    }
    return material;
}

Ogre::MaterialPtr makeSolidMaterial(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::MaterialPtr material = makeUnlitMaterial(name);
    // LBX_SOURCE1 passes on its first source, here the manual `colour`, and ignores the current
    // one, so neither vertex colour nor lighting shows.
    firstPass(material)->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL,
                                                                        Ogre::LBS_CURRENT, colour);
    return material;
}

Ogre::TexturePtr makeTexture(const std::string& name, unsigned width, const std::vector<Ogre::ColourValue>& texels)
{
    // The height follows from the count, so the texels must fill whole rows. Six texels at width 3
    // make 2 rows, and texel 4 lands in column 1 of row 1.
    Ogre::Image image(Ogre::PF_BYTE_RGBA, width, static_cast<unsigned>(texels.size()) / width);
    for (std::size_t i = 0; i < texels.size(); ++i)
        image.setColourAt(texels[i], i % width, i / width, 0);
    return Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, image, Ogre::TEX_TYPE_2D, 0);
}

Ogre::MeshPtr makeMesh(const std::string& name, const std::vector<Ogre::Vector3>& corners, const std::string& material)
{
    Ogre::ManualObject shape(name);
    shape.begin(Ogre::MaterialManager::getSingleton().getByName(material));
    for (Ogre::uint32 i = 0; i < corners.size(); ++i)
    {
        // i - i % 3 is the triangle's first corner: 3, 4 and 5 all give 3 and so share one normal.
        // The number of corners must be a multiple of 3, as all three are read each time.
        const Ogre::Vector3* triangle = &corners[i - i % 3];
        shape.position(corners[i]);
        shape.normal(Ogre::Math::calculateBasicFaceNormal(triangle[0], triangle[1], triangle[2]));
        shape.index(i);
    }
    shape.end();
    return shape.convertToMesh(name);
}

Ogre::MeshPtr makeSquareMesh(const std::string& name, float side, const std::string& material)
{
    const float h = side / 2;
    // Both triangles run counterclockwise as seen from +z, which makes their computed normals
    // point that way.
    return makeMesh(name, {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, -h, 0}, {h, h, 0}, {-h, h, 0}}, material);
}

Ogre::MeshPtr makeSkinnedMesh(const std::string& name, float side, const std::vector<std::string>& bones,
                              const std::string& material)
{
    // A manual resource counts as loaded without a loader, and frees its bones when it is unloaded.
    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", Ogre::RGN_DEFAULT, true);
    skeleton->load();
    Ogre::Bone* parent = nullptr;
    for (const std::string& boneName : bones)
    {
        Ogre::Bone* bone = skeleton->createBone(boneName);
        if (parent)
        {
            parent->addChild(bone);
            // The position is relative to the parent: with a side of 10, the third bone stands at
            // y = 20.
            bone->setPosition(0, side, 0);
        }
        parent = bone;
    }
    // Taken once all bones are in place, so that this layout is the one that leaves the mesh
    // undeformed.
    skeleton->setBindingPose();

    Ogre::MeshPtr mesh = makeSquareMesh(name, side, material);
    mesh->_notifySkeleton(skeleton);
    Ogre::SubMesh& surface = *mesh->getSubMesh(0);
    // Each vertex follows a single bone with full weight. With two bones, vertices 0, 2 and 4 go
    // to the first and 1, 3 and 5 to the second. `bones` must not be empty, because its size is
    // the divisor.
    for (std::size_t vertex = 0; vertex < surface.vertexData->vertexCount; ++vertex)
        surface.addBoneAssignment({unsigned(vertex), static_cast<unsigned short>(vertex % bones.size()), 1});
    mesh->_compileBoneAssignments();
    return mesh;
}

} // namespace Sparkfield::Testing
