/*
 * Builds small meshes by hand, plays the mesh-surface and the vertex emitter on them and reads
 * back where particles start. The x of a vertex serves as its number, so a list of x values tells
 * which vertices were used. The two emitters take the mesh differently: the surface emitter reads
 * it when it builds and then draws triangles, while the vertex emitter reads it in its first
 * update and walks the vertices in order, filling a queue from which later frames emit. The
 * helpers share one mesh name, so a new mesh replaces the last one under it.
 */
#include "ParticleEmitters/EmitterFixture.h"
#include "support/Files.h"
#include "support/RoundTrip.h"

#include "ParticleEmitters/SparkfieldMeshSurfaceEmitter.h"
#include "ParticleEmitters/SparkfieldVertexEmitter.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSubMesh.h>

#include <functional>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

// Reading a mesh name loads the mesh at once here, so the square is made first.
const RoundTripRows surfaceRows{
    "emitter MeshSurface",
    {
        {"mesh_name Square\n mesh_surface_scale 1 2 3\n mesh_surface_distribution vertex"},
        {"mesh_surface_mesh_name Square", "mesh_name Square"},
        {"mesh_surface_distribution edge"},
        {"mesh_surface_distribution heterogeneous_1"},
        {"mesh_surface_distribution heterogeneous_2"},
        {"mesh_name \"\"\n mesh_surface_scale 1 1 1\n mesh_surface_distribution homogeneous", ""},
    },
    [] { makeSquareMesh("Square", 10); }};

// Needs no mesh, since the vertex emitter keeps the name and looks for the mesh when it is
// updated.
const RoundTripRows vertexRows{
    "emitter Vertex",
    {
        {"step 0\n number_of_segments 3\n number_of_iterations 4\n mesh_name \"Not loaded yet\""},
        {"vertex_em_mesh_name M.mesh\n vertex_em_iterations 4\n vertex_em_segments 3\n vertex_em_step 65535",
         "step 65535\n number_of_segments 3\n number_of_iterations 4\n mesh_name M.mesh"},
        {"step 1\n number_of_segments 1\n number_of_iterations 1", ""},
    }};

/// Gives the element a buffer of its own, in which four bytes of padding come before each value.
void addElement(Ogre::VertexData& data, Ogre::VertexElementSemantic semantic, const Points& values,
                Ogre::VertexElementType type = Ogre::VET_FLOAT3)
{
    // Each element goes to a new buffer. The padding is declared as a texture coordinate numbered
    // by that buffer, so that the paddings of two buffers don't share an index.
    const unsigned short source = data.vertexBufferBinding->getNextIndex();
    data.vertexDeclaration->addElement(source, 0, Ogre::VET_FLOAT1, Ogre::VES_TEXTURE_COORDINATES, source);
    data.vertexDeclaration->addElement(source, 4, type, semantic);

    std::vector<float> floats;
    // A reader that ignores the element's offset would take the padding for x and find -1, which
    // no mesh here uses.
    for (const Ogre::Vector3& value : values)
        floats.insert(floats.end(), {-1, value.x, value.y, value.z});
    // A vertex takes 16 bytes: 4 of padding and 3 floats. Another type changes only the
    // declaration, not these bytes.
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        16, values.size(), Ogre::HardwareBuffer::HBU_STATIC);
    buffer->writeData(0, buffer->getSizeInBytes(), floats.data());
    data.vertexBufferBinding->setBinding(source, buffer);
}

// The caller must give the result to a mesh or sub-mesh, which then frees it.
Ogre::VertexData* vertices(const Points& positions, Ogre::VertexElementType type = Ogre::VET_FLOAT3)
{
    auto* data = new Ogre::VertexData;
    data->vertexCount = positions.size();
    addElement(*data, Ogre::VES_POSITION, positions, type);
    return data;
}

/// Vertices that lie at these x, and can so be told by a number.
Points alongX(std::initializer_list<float> xs)
{
    Points points;
    for (const float x : xs)
        points.emplace_back(x, 0, 0);
    return points;
}

/// Without vertices of its own, the sub-mesh uses the shared ones.
template <class Index = std::uint16_t>
Ogre::SubMesh& addSubMesh(Ogre::Mesh& mesh, Ogre::VertexData* own, const std::vector<Index>& indices = {0, 1, 2})
{
    Ogre::SubMesh& subMesh = *mesh.createSubMesh();
    subMesh.useSharedVertices = !own;
    subMesh.vertexData = own;

    // The buffer's type follows the size of the index type: two bytes or else four.
    const auto type = sizeof(Index) == 2 ? Ogre::HardwareIndexBuffer::IT_16BIT : Ogre::HardwareIndexBuffer::IT_32BIT;
    Ogre::IndexData& data = *subMesh.indexData;
    data.indexCount = indices.size();
    data.indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(type, indices.size(),
                                                                                     Ogre::HardwareBuffer::HBU_STATIC);
    data.indexBuffer->writeData(0, data.indexBuffer->getSizeInBytes(), indices.data());
    return subMesh;
}

class MeshEmittersTest : public EmitterFixture
{
protected:
    static Ogre::Mesh& newMesh()
    {
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        // The manager doesn't take a second mesh of the same name, so the old one has to go first.
        // It lives on as long as an emitter still holds it.
        if (const Ogre::MeshPtr old = meshes.getByName("M.mesh", Ogre::RGN_DEFAULT))
            meshes.remove(old);

        const Ogre::MeshPtr mesh = meshes.createManual("M.mesh", Ogre::RGN_DEFAULT);
        mesh->load(); // OGRE frees the parts of a loaded mesh only.
        // The manager keeps the mesh alive after the local pointer is gone.
        return *mesh;
    }

    MeshSurfaceEmitter& playSurface(const std::string& distribution, const std::string& settings = "")
    {
        return playEmitter<MeshSurfaceEmitter>("MeshSurface", "mesh_name M.mesh\n mesh_surface_distribution " +
                                                                  distribution + "\n" + settings);
    }

    /// The x of every corner at which the mesh-surface emitter starts particles.
    std::set<float> corners()
    {
        // The corners are drawn at random. The meshes here have at most twelve, and 500 draws
        // practically never miss one of them; the set drops the repeats.
        playSurface("vertex", "emission_rate 500");
        update(1);
        std::set<float> xs;
        for (const Ogre::Vector3& point : positions())
            xs.insert(point.x);
        return xs;
    }

    /// The x of the first vertex of every pair that the vertex emitter walks.
    std::vector<float> trace(const std::string& settings = "")
    {
        // Without segments a pair gives a single point, its first vertex, and at one particle a
        // frame the points come out in the order of the walk. Thirty frames are more than any walk
        // here needs.
        playEmitter("Vertex", "mesh_name M.mesh\n emission_rate 1\n number_of_segments 0\n" + settings);
        update(1, 30);
        std::vector<float> xs;
        for (const Ogre::Vector3& point : positions())
            xs.push_back(point.x);
        return xs;
    }
};

using MeshSurfaceEmitterTest = MeshEmittersTest;
using VertexEmitterTest = MeshEmittersTest;
using testing::ElementsAre;

TEST_F(MeshEmittersTest, ReadAMeshFileWithSharedAndOwnVerticesAndBothIndexSizes)
{
    Ogre::Mesh& mesh = newMesh();
    // The triangles on the shared vertices leave out the one at 4. It is therefore missing from
    // the corners but not from the trace, which goes by vertices and not by indices.
    mesh.sharedVertexData = vertices(alongX({1, 2, 3, 4, 5}));
    addSubMesh(mesh, vertices(alongX({10, 11, 12})));
    addSubMesh<std::uint32_t>(mesh, nullptr, {0, 1, 2});
    addSubMesh<std::uint16_t>(mesh, nullptr, {4, 1, 2});
    addSubMesh<std::uint32_t>(mesh, vertices(alongX({20, 21, 22, 23})), {3, 2, 1});
    for (Ogre::SubMesh* subMesh : mesh.getSubMeshes())
        subMesh->setMaterialName("BaseWhite");
    mesh._setBounds({0, 0, 0, 23, 1, 1});
    mesh._setBoundingSphereRadius(23);

    const TemporaryFolder folder;
    Ogre::MeshSerializer().exportMesh(&mesh, (folder.path() / "M.mesh").string());
    // Otherwise the emitters would find the mesh that is still in memory and not read the file.
    Ogre::MeshManager::getSingleton().removeAll();
    engine.addFolder(folder.path(), "Meshes");

    EXPECT_THAT(corners(), ElementsAre(1, 2, 3, 5, 10, 11, 12, 21, 22, 23));
    // The shared vertices come first and are walked once, though two sub-meshes use them. The last
    // vertex of a run begins no pair, so 5, 12 and 23 are missing.
    EXPECT_THAT(trace(), ElementsAre(1, 2, 3, 4, 10, 11, 20, 21, 22));
}

TEST_F(MeshEmittersTest, HonourTheStartsAndLeaveOutWhatIsDamaged)
{
    using Part = Ogre::SubMesh;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Frees the old vertices and puts new ones in their place; the mesh then frees those.
    const auto replaceVertices = [](Ogre::VertexData* (*make)())
    { return [make](Part& part) { delete std::exchange(part.vertexData, make()); }; };
    // The undamaged part has the triangles 1 2 3 and 2 3 4. A triangle with an index or a position
    // that can't be used is left out as a whole: with vertex start 1, index 3 would lie past the
    // buffer, so 2 3 4 is all that remains. The NaN is written at byte 4, the x of the first
    // vertex behind its padding.
    const struct
    {
        const char* what;
        std::function<void(Part&)> change;
        std::set<float> corners;
        std::vector<float> trace;
    } cases[] = {
        {"nothing", [](Part&) {}, {1, 2, 3, 4}, {1, 2, 3}},
        {"vertex start", [](Part& part) { part.vertexData->vertexStart = 1; }, {2, 3, 4}, {2, 3}},
        {"index start", [](Part& part) { part.indexData->indexStart = 3; }, {2, 3, 4}, {1, 2, 3}},
        {"vertex start past the end", [](Part& part) { part.vertexData->vertexStart = 9; }, {}, {}},
        {"index start past the end", [](Part& part) { part.indexData->indexStart = 9; }, {}, {1, 2, 3}},
        {"an index too high", [](Part& part) { part.vertexData->vertexCount = 3; }, {1, 2, 3}, {1, 2}},
        {"a part of a triangle", [](Part& part) { part.indexData->indexCount = 5; }, {1, 2, 3}, {1, 2, 3}},
        {"no index buffer", [](Part& part) { part.indexData->indexBuffer.reset(); }, {}, {1, 2, 3}},
        {"no vertex buffer", [](Part& part) { part.vertexData->vertexBufferBinding->unsetAllBindings(); }, {}, {}},
        {"no positions", [](Part& part) { part.vertexData->vertexDeclaration->removeAllElements(); }, {}, {}},
        {"no shared vertices", [](Part& part) { part.useSharedVertices = true; }, {}, {}},
        {"no sub-mesh", [](Part& part) { part.parent->destroySubMesh(0); }, {}, {}},
        {"packed positions",
         replaceVertices(
             [] {
                 return vertices(alongX({1, 2, 3, 4}), Ogre::VET_SHORT4);
             }),
         {},
         {}},
        {"not a number",
         [&](Part& part) { part.vertexData->vertexBufferBinding->getBuffer(0)->writeData(4, 4, &nan); },
         {2, 3, 4},
         {2, 3}},
    };
    for (const auto& each : cases)
    {
        // Every case begins with a new mesh. The reference to the part must not be used after the
        // change, because one case destroys the sub-mesh.
        each.change(addSubMesh(newMesh(), vertices(alongX({1, 2, 3, 4})), {0, 1, 2, 1, 2, 3}));
        EXPECT_EQ(corners(), each.corners) << each.what;
        EXPECT_EQ(trace(), each.trace) << each.what;
    }
}

TEST_F(MeshEmittersTest, AMissingMeshRaisesAndLeavesNothingToEmit)
{
    // The surface emitter loads the mesh while the script is compiled.
    EXPECT_THROW(compile(inTechnique(section("MeshSurface", "mesh_name Missing"))), Ogre::FileNotFoundException);

    makeSquareMesh("M.mesh", 10);
    // The points of the former mesh don't outlive the failed change, so the frame below emits
    // nothing.
    EXPECT_THROW(playSurface("edge", "emission_rate 10").setMeshName("Missing", true), Ogre::FileNotFoundException);
    update(1);
    EXPECT_THAT(positions(), testing::IsEmpty());

    auto& tracer = playEmitter<VertexEmitter>("Vertex", "mesh_name Missing\n emission_rate 1");
    // The vertex emitter looks for its mesh in the update. A failure isn't remembered as done: the
    // next update tries and raises again, until a name that can be found is set.
    EXPECT_THROW(update(1), Ogre::FileNotFoundException);
    EXPECT_THROW(update(1), Ogre::FileNotFoundException);
    tracer.setMeshName("M.mesh");
    update(1, 3);
    EXPECT_EQ(particles().size(), 1u);
}

TEST_F(MeshSurfaceEmitterTest, EachDistributionFavoursItsTriangles)
{
    // Five triangles, whose z is also their size.
    Points mesh;
    // The order is not that of the sizes, so a distribution that went by position in the mesh
    // would fail.
    for (const float size : {3.0f, 5.0f, 1.0f, 4.0f, 2.0f})
        mesh.insert(mesh.end(), {{0, 0, size}, {size, 0, size}, {0, size, size}});
    makeMesh("M.mesh", mesh);

    // The uneven shares are those of a normal distribution: 0.683 lies within one standard
    // deviation of its middle, 0.272 in the second, 0.043 in the third and 0.003 in the fourth.
    // The homogeneous kind gives the largest share to the largest triangle, the first
    // heterogeneous kind to the smallest.
    const std::pair<std::string, std::array<float, 5>> cases[] = {
        {"homogeneous", {0, 0.003f, 0.043f, 0.272f, 0.683f}},
        {"heterogeneous_1", {0.683f, 0.272f, 0.043f, 0.003f, 0}},
        {"heterogeneous_2", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
        {"vertex", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
        {"edge", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
    };
    for (const auto& [distribution, expected] : cases)
    {
        playSurface(distribution);
        std::array<float, 5> shares{};
        for (const Ogre::Vector3& point : force(2000))
        {
            // A point lies in its triangle if x and y aren't negative and their sum is at most the
            // size, which is z.
            ASSERT_TRUE(point.x > -1e-4f && point.y > -1e-4f && point.x + point.y < point.z + 1e-4f) << point;
            // Sizes 1 to 5 go to places 0 to 4; taking off a half before cutting the fraction
            // keeps a z slightly below its size in the right place. With 2000 points the tolerance
            // of 0.035 is more than three standard deviations.
            shares.at(std::size_t(point.z - 0.5f)) += 1 / 2000.0f;
        }
        EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(0.035f), expected)) << distribution;
    }
}

TEST_F(MeshSurfaceEmitterTest, GivesThePointAndNormalOfItsDistribution)
{
    Ogre::SubMesh& part = addSubMesh(newMesh(), vertices({{2, 0, 0}, {0, 4, 0}, {0, 0, 4}}));
    // The normals are not of unit length, and one is zero. The headings below show that they are
    // passed on as they are, neither normalised nor scaled with the mesh.
    addElement(*part.vertexData, Ogre::VES_NORMAL, {{3, 0, 0}, {0, 0, 0}, {1, 0, 2}});

    const Ogre::Vector3 face(0.57735f);
    // The scale puts the corners at 4 on each axis. For a vertex the second number picks the
    // corner, and 1 must still give the last: 0.3 is the first and 0.5 the second. For an edge the
    // third number picks the side and the second the place on it: 0.25 on the side from (4, 0, 0)
    // to (0, 4, 0) is (1, 3, 0).
    const struct
    {
        std::string distribution;
        std::vector<float> numbers;
        Ogre::Vector3 point, heading;
    } cases[] = {
        {"homogeneous", {0, 0, 1, 1, 0.5f, 0.5f, 0.5f, 0.25f}, {2, 1, 1}, face}, // Two pairs are drawn in vain.
        {"homogeneous", {0.75f}, {1, 1, 2}, face}, // Every pair in vain: the most likely triangle.
        {"heterogeneous_2", {1, 0.5f, 0.75f}, {2, 1, 1}, face},
        {"vertex", {0, 0.3f}, {4, 0, 0}, {3, 0, 0}},
        {"vertex", {0, 0.5f}, {0, 4, 0}, {0, -1, 0}}, // No normal: the emitter's own direction.
        {"vertex", {0, 1}, {0, 0, 4}, {1, 0, 2}},
        {"edge", {0, 0.25f, 0}, {1, 3, 0}, {0, 0, 1}},
        {"edge", {0, 0.25f, 0.5f}, {0, 1, 3}, {1, 0, 0}},
        {"edge", {0, 0.25f, 1}, {3, 0, 1}, {0, 1, 0}},
    };
    for (const auto& each : cases)
    {
        playSurface(each.distribution, "mesh_surface_scale 2 1 1\n auto_direction true\n direction 0 -1 0");
        draw(each.numbers);
        EXPECT_THAT(force(1), AreNear({each.point})) << each.distribution;
        EXPECT_THAT(particle().originalDirection, Near(each.heading)) << each.distribution;
    }
}

TEST_F(MeshSurfaceEmitterTest, ReadsTheMeshOnlyWhenItBuilds)
{
    // All three corners lie at one place, so the point doesn't depend on which corner is drawn.
    addSubMesh(newMesh(), vertices(alongX({1, 1, 1})));
    MeshSurfaceEmitter& emitter = playSurface("vertex", "emission_rate 1");

    addSubMesh(newMesh(), vertices(alongX({2, 2, 2})));
    // Neither a new scale nor an update builds again, so the particle is still at 1, from the
    // replaced mesh and without the scale. After building it is at 2 * 10 = 20.
    emitter.setScale({10, 1, 1});
    update(1);
    EXPECT_THAT(force(1), AreNear(alongX({1})));
    EXPECT_EQ(MeshSurfaceEmitter(emitter)._calculateRequestedParticles(1), 0) << "a copy has not built yet";

    emitter.build();
    EXPECT_THAT(force(1), AreNear(alongX({20})));
}

TEST_F(VertexEmitterTest, WalksPairsAStepApartAndPassesOverVerticesTooFewForThat)
{
    Ogre::Mesh& mesh = newMesh();
    mesh.sharedVertexData = vertices(alongX({10, 11, 12}));
    addSubMesh(mesh, vertices(alongX({20, 21})));
    addSubMesh(mesh, vertices(alongX({0, 1, 2, 3, 4, 5, 6, 7, 8})));

    // A run needs at least two vertices more than the step: nine give the pair 0 and 7 at a step
    // of 7 but none at 8, and the run of two is passed over even at a step of 1. A step of 0 walks
    // like 1.
    EXPECT_THAT(trace("step 2"), ElementsAre(0, 2, 4, 6));
    EXPECT_THAT(trace("step 7"), ElementsAre(0));
    EXPECT_THAT(trace("step 8"), ElementsAre());
    EXPECT_THAT(trace("step 60000"), ElementsAre());
    EXPECT_THAT(trace("step 0"), ElementsAre(10, 11, 0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(VertexEmitterTest, AStepRaisedDuringTheWalkStaysWithinTheVertices)
{
    newMesh().sharedVertexData = vertices(alongX({0, 1, 2, 3, 4}));
    auto& emitter = playEmitter<VertexEmitter>("Vertex", "mesh_name M.mesh\n number_of_segments 0\n emission_rate 1");
    update(1, 2);
    // Two pairs are done and the walk stands at vertex 2. Three further would be 5, past the last
    // vertex 4, so the walk ends there.
    emitter.setStep(3);
    update(1, 5);
    EXPECT_THAT(positions(), AreNear(alongX({0, 1})));
}

TEST_F(VertexEmitterTest, WeavesEachPairIntoTheQueue)
{
    newMesh().sharedVertexData = vertices(alongX({0, 2, 20, 200}));
    playEmitter("Vertex", "mesh_name M.mesh\n number_of_segments 2");
    // The queue gains one pair a frame, though a rate of 0 takes nothing from it.
    update(1, 2);
    // Two segments make three points of a pair: 0, 1, 2 and 2, 11, 20. Taking five leaves a single
    // 2, which is found among the points of the next pair, 20, 110 and 200, in the second
    // emission.
    EXPECT_THAT(force(5), AreNear(alongX({2, 20, 1, 11, 0})));
    update(1);
    EXPECT_THAT(force(4), AreNear(alongX({200, 110, 2, 20})));
}

TEST_F(VertexEmitterTest, EmitsOnlyInFramesForWhichEnoughPointsWait)
{
    // Gives the number of particles alive after each of the first five frames. None dies in that
    // time, so the counts are running totals.
    const auto countsByFrame = [this](const std::string& settings)
    {
        playEmitter("Vertex", "mesh_name M.mesh\n" + settings);
        std::vector<std::size_t> counts;
        while (counts.size() < 5)
        {
            update(1);
            counts.push_back(particles().size());
        }
        return counts;
    };

    newMesh().sharedVertexData = vertices(alongX({0, 1, 2, 3}));
    EXPECT_THAT(countsByFrame("emission_rate 2"), ElementsAre(0, 2, 4, 6, 6));
    // With one segment a pair gives two points. In the second frame two wait, fewer than the three
    // asked for, so none is emitted and the request is not made up for later. In the third there
    // are four, and three go out.
    EXPECT_THAT(countsByFrame("emission_rate 3"), ElementsAre(0, 0, 3, 6, 6));
    // Three pairs are walked in the first frame, which is the whole mesh, so all six points go out
    // in the second.
    EXPECT_THAT(countsByFrame("emission_rate 6\n number_of_iterations 3"), ElementsAre(0, 6, 6, 6, 6));
    // A forced emission asks once, in the first frame, when nothing is waiting yet.
    EXPECT_THAT(countsByFrame("emission_rate 1\n force_emission true"), ElementsAre(0, 0, 0, 0, 0));

    addSubMesh(newMesh(), vertices(alongX({0, 1, 2, 3})));
    EXPECT_THAT(countsByFrame("emission_rate 2"), ElementsAre(0, 0, 2, 4, 6)) << "a step goes on the shared vertices";
}

TEST_F(VertexEmitterTest, TwoSystemsTraceOneMeshEvenWhenItIsUnloadedAndAStartBeginsAnew)
{
    newMesh().sharedVertexData = vertices(alongX({1, 2, 3, 4}));
    playEmitter("Vertex", "mesh_name M.mesh\n number_of_segments 0\n emission_rate 1");
    const ParticleSystem* first = system;
    create("Test")->start();
    step(1, 2);

    // Removes the mesh from the manager while both systems are in the middle of their walk. They
    // go on with the vertices they began with.
    newMesh().sharedVertexData = vertices(alongX({7, 8, 9}));
    step(1, 5);
    EXPECT_THAT(positions(), AreNear(alongX({1, 2, 3})));
    EXPECT_EQ(particles(first->getTechnique(0)).size(), 3u);

    // A start looks the mesh up by its name again and so finds the new one.
    system->stop();
    system->start();
    update(1, 5);
    EXPECT_THAT(positions(), AreNear(alongX({7, 8})));
}

TEST_F(VertexEmitterTest, TheQueueStaysSmallWhateverTheScriptAsks)
{
    newMesh().sharedVertexData = vertices(Points(1000, {1, 2, 3}));
    // Written out in full, the 999 pairs of 65536 points would be some 65 million, about 786
    // million bytes at three floats each. The walk must therefore be held well below what the
    // settings ask for.
    playEmitter("Vertex", "mesh_name M.mesh\n number_of_segments 65535\n number_of_iterations 65535");

    const AllocationCounter heap;
    update(1, 3);
    EXPECT_LT(heap.bytes(), 100'000'000u);
}

} // namespace

} // namespace Sparkfield::Testing
