/*
 * Builds shapes as plain lists of triangles and exports each as a mesh file. Generated lumps serve
 * alone or are repeated in a circle, and the bird is set by hand; all of these pass through
 * `facetedMesh`, while the ground comes from OGRE's own plane builder. Corners must run
 * counter-clockwise as seen from outside, because the normals are computed from their order.
 */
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
    // Rings 0 and `rings + 1` are the poles. There every side becomes side 0, and elsewhere the
    // last side wraps to the first, so that neighbouring faces get the same noise for a shared
    // corner. Otherwise the surface would crack open.
    const auto point = [&](int ring, int side)
    {
        side = ring == 0 || ring > rings ? 0 : side % sides;
        const float down = Ogre::Math::PI * static_cast<float>(ring) / static_cast<float>(rings + 1);
        // Adding `ring` turns each ring by half a side against the one above, so that a corner
        // sits over the middle of the edge below it.
        const float round = Ogre::Math::PI * static_cast<float>(2 * side + ring) / static_cast<float>(sides);
        const Ogre::Vector3 outwards(std::sin(down) * std::sin(round), std::cos(down),
                                     std::sin(down) * std::cos(round));
        return outwards * radii * (1 - roughness * gridNoise(ring, side, 3));
    };

    std::vector<Triangle> faces;
    // Each side of a ring gives one triangle pointing up and one pointing down, which together
    // close the bands and both caps: 3 rings of 7 sides make 42 faces.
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

/// `count` copies of a shape, tilted about z, moved by `offset` and spread round the y axis.
std::vector<Triangle> circleOf(int count, const std::vector<Triangle>& shape, const Ogre::Degree& tilt,
                               const Ogre::Vector3& offset)
{
    // A positive tilt swings the top towards -x, which is inwards for a positive x offset. The
    // logs, 46 from middle to end and tilted by 58 degrees, run from about x = 69 at the bottom to
    // x = -9 at the top, before size and roughness, so they cross near the axis.
    const Ogre::Quaternion lean(tilt, Ogre::Vector3::UNIT_Z);
    std::vector<Triangle> faces;
    for (int copy = 0; copy < count; ++copy)
    {
        // The jitter is at most 0.3 of a slot, so copies keep their order. Copy 2 of 6 with noise
        // 0.5 lands at 2.15 / 6 of a turn, or 129 degrees.
        const float turns = (static_cast<float>(copy) + 0.3f * gridNoise(copy, 0, 5)) / static_cast<float>(count);
        const Ogre::Quaternion round(Ogre::Degree(360 * turns), Ogre::Vector3::UNIT_Y);
        const float size = 0.8f + 0.4f * gridNoise(copy, 1, 5);
        for (Triangle face : shape)
        {
            // The order matters: tilt and size act about the shape's own origin, then the offset
            // moves it out, and the turn carries it round. Scaling after the offset would change
            // the circle's radius as well.
            for (Ogre::Vector3& corner : face)
                corner = round * (lean * corner * size + offset);
            faces.push_back(face);
        }
    }
    return faces;
}

/// Flies along +x with its back to +y.
std::vector<Triangle> bird()
{
    const Ogre::Vector3 beak(30, 0, 0);
    const Ogre::Vector3 rump(-16, 0, 0);
    const Ogre::Vector3 belly(8, -6, 0);
    std::vector<Triangle> faces;
    for (const float side : {-1.0f, 1.0f})
    {
        const Ogre::Vector3 shoulder(14, 2, 4 * side);
        const Ogre::Vector3 wrist(15, 11, 24 * side);
        const Ogre::Vector3 hip(-3, 1, 4 * side);
        const std::vector<Triangle> half = {
            {beak, shoulder, rump},          {beak, belly, shoulder}, {belly, rump, shoulder},
            {shoulder, hip, rump},           {shoulder, wrist, hip},  {wrist, {-10, 7, 50 * side}, hip},
            {hip, {-34, 0, 9 * side}, rump},
        };
        // The corners are listed for the side at -z. Mirroring reverses their direction, so the
        // other side takes them backwards to keep its normals pointing outwards.
        for (const Triangle& face : half)
            faces.push_back(side < 0 ? face : Triangle{face[2], face[1], face[0]});
    }
    return faces;
}

// No vertex is shared between triangles, as each corner carries the normal of its own face. That
// gives hard edges, and the indices simply count up.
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
    // Makes 161 x 161 = 25,921 vertices, 0.0125 apart.
    constexpr int segments = 160;
    return Ogre::MeshManager::getSingleton().createPlane("Ground", Ogre::RGN_DEFAULT,
                                                         Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 2, 2, segments,
                                                         segments, true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
}

} // namespace

void writeMeshes(const std::filesystem::path& folder)
{
    // A mesh's name serves three times: "Rock" is also the material "Examples/Rock" and the file
    // "Rock.mesh". Names must therefore be unique. The folder has to exist already.
    for (const Ogre::MeshPtr& mesh :
         {facetedMesh("Rock", lump(3, 7, {56, 44, 50}, 0.3f)), facetedMesh("Shard", lump(2, 5, {22, 60, 20}, 0.15f)),
          facetedMesh("Bird", bird()),
          facetedMesh("Logs", circleOf(6, lump(4, 6, {9, 46, 9}, 0.15f), Ogre::Degree(58), {30, 20, 0})),
          facetedMesh("Stones", circleOf(13, lump(3, 6, {16, 15, 21}, 0.3f), Ogre::Degree(0), {82, 6, 0})),
          groundMesh()})
    {
        // Only the material's name goes into the file.
        mesh->getSubMesh(0)->setMaterial(
            Ogre::MaterialManager::getSingleton().create("Examples/" + mesh->getName(), Ogre::RGN_DEFAULT));
        Ogre::MeshSerializer().exportMesh(mesh.get(), folder / (mesh->getName() + ".mesh"));
    }
}
