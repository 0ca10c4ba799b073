#include "Media.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSubMesh.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{

using Triangle = std::array<Ogre::Vector3, 3>;

/// Rings of points between two poles on the y axis, each point pushed in by up to `roughness` of its distance.
std::vector<Triangle> lump(int rings, int sides, const Ogre::Vector3& radii, float roughness)
{
    const auto point = [&](int ring, int side)
    {
        side = ring == 0 || ring > rings ? 0 : side % sides;
        const float down = Ogre::Math::PI * static_cast<float>(ring) / static_cast<float>(rings + 1);
        const float round = Ogre::Math::PI * static_cast<float>(2 * side + ring) / static_cast<float>(sides);
        const Ogre::Vector3 outwards(std::sin(down) * std::sin(round), std::cos(down),
                                     std::sin(down) * std::cos(round));
        return outwards * radii * (1 - roughness * gridNoise(ring, side, 3));
    };

    std::vector<Triangle> faces;
    for (int ring = 1; ring <= rings; ++ring)
    {
        for (int side = 0; side < sides; ++side)
        {
            faces.push_back({point(ring, side), point(ring, side + 1), point(ring - 1, side + 1)});
            faces.push_back({point(ring, side), point(ring + 1, side), point(ring, side + 1)});
        }
    }
    return faces;
}

/// Flies along +z with its back to +y.
std::vector<Triangle> bird()
{
    const Ogre::Vector3 beak(0, 0, 30);
    const Ogre::Vector3 rump(0, 0, -16);
    std::vector<Triangle> faces;
    for (const float side : {-1.0f, 1.0f})
    {
        const Ogre::Vector3 shoulder(4 * side, 2, 14);
        const Ogre::Vector3 wrist(24 * side, 11, 15);
        const Ogre::Vector3 hip(4 * side, 1, -3);
        const Ogre::Vector3 belly(0, -6, 8);
        const std::vector<Triangle> half = {
            {beak, shoulder, rump},          {beak, belly, shoulder}, {belly, rump, shoulder},
            {shoulder, hip, rump},           {shoulder, wrist, hip},  {wrist, {50 * side, 7, -10}, hip},
            {hip, {9 * side, 0, -34}, rump},
        };
        for (const Triangle& face : half)
            faces.push_back(side > 0 ? face : Triangle{face[2], face[1], face[0]});
    }
    return faces;
}

Ogre::MeshPtr facetedMesh(const Ogre::String& name, const std::vector<Triangle>& faces)
{
    Ogre::ManualObject shape(name);
    shape.begin(Ogre::MaterialManager::getSingleton().getDefaultMaterial());
    Ogre::uint32 index = 0;
    for (const Triangle& face : faces)
    {
        for (const Ogre::Vector3& corner : face)
        {
            shape.position(corner);
            shape.normal(Ogre::Math::calculateBasicFaceNormal(face[0], face[1], face[2]));
            shape.index(index++);
        }
    }
    shape.end();
    return shape.convertToMesh(name);
}

/// A square of side 2 at y = 0. It is lit at its vertices, so point lights need many of them.
Ogre::MeshPtr groundMesh()
{
    constexpr int segments = 160;
    return Ogre::MeshManager::getSingleton().createPlane("Ground", Ogre::RGN_DEFAULT,
                                                         Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 2, 2, segments,
                                                         segments, true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
}

} // namespace

void writeMeshes(const std::filesystem::path& folder)
{
    for (const Ogre::MeshPtr& mesh :
         {facetedMesh("Rock", lump(3, 7, {56, 44, 50}, 0.3f)), facetedMesh("Shard", lump(1, 4, {22, 60, 10}, 0.45f)),
          facetedMesh("Bird", bird()), groundMesh()})
    {
        // Only the material's name goes into the file.
        mesh->getSubMesh(0)->setMaterial(
            Ogre::MaterialManager::getSingleton().create("Examples/" + mesh->getName(), Ogre::RGN_DEFAULT));
        Ogre::MeshSerializer().exportMesh(mesh.get(), folder / (mesh->getName() + ".mesh"));
    }
}
