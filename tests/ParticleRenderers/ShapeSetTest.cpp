/*
 * Drives box and sphere sets directly, with no particle system between, and reads back the
 * vertices and indices they write. A set either hands out shapes from a pool of its own and writes
 * them when it is queued, or takes external ones between begin and end. The fixture hangs a set on
 * a fresh node so that the queue can reach it; the last test works on an engine of its own,
 * because it unloads the plugin.
 */
#include "Batches.h"
#include "support/Fixture.h"

#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"

#include <limits>

namespace Sparkfield::Testing
{

namespace
{

using Bounds = Ogre::AxisAlignedBox;
using testing::ElementsAre;

class ShapeSetTest : public EffectTest
{
protected:
    template <class Set>
    Set& attached(Set* set)
    {
        node = scene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(set);
        return *set;
    }

    BoxSet& ownBoxes(unsigned int poolSize) { return attached(manager().createBoxSet("Boxes", scene, poolSize)); }

    BoxSet& externalBoxes(const std::string& poolSize)
    {
        const Ogre::NameValuePairList parameters{{"poolSize", poolSize}, {"externalData", "true"}};
        BoxSet& set = attached(static_cast<BoxSet*>(scene->createMovableObject("BoxSet", &parameters)));
        // Infinite bounds keep the set as a whole in view, wherever the injected boxes lie.
        set.setBounds(Bounds::BOX_INFINITE);
        return set;
    }

    std::size_t boxesDrawn() { return queue().empty() ? 0 : verticesOf(*queue().at(0)).size() / 16; }
};

/// Whether every triangle with an area runs counter-clockwise when seen from outside a shape about the origin.
template <class V>
bool facesOutwards(const std::vector<V>& vertices, const std::vector<std::uint16_t>& indices)
{
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const Ogre::Vector3 a = vertices.at(indices[i]).position;
        const Ogre::Vector3 b = vertices.at(indices[i + 1]).position;
        const Ogre::Vector3 c = vertices.at(indices[i + 2]).position;
        // The cross product points to the side from which a, b, c run counter-clockwise, so its
        // product with a is positive for an outward face: (1, 0, 0), (0, 1, 0), (0, 0, 1) give 1.
        // Triangles without an area, as at the poles of a sphere, give about 0 and pass by the
        // tolerance.
        if ((b - a).crossProduct(c - a).dotProduct(a) < -0.01f)
            return false;
    }
    return true;
}

} // namespace

TEST_F(ShapeSetTest, ThePoolDoublesNeverShrinksAndReusesTheLongestFree)
{
    BoxSet& set = ownBoxes(2);
    Box* first = set.createBox(1, 0, 0);
    Box* second = set.createBox(2, 0, 0);
    set.setAutoextend(false);
    EXPECT_EQ(set.createBox(3, 0, 0), nullptr);

    second->setDimensions(1, 2, 3);
    second->setColour(Ogre::ColourValue::Red);
    set.removeBox(1u);
    set.removeBox(second);
    set.removeBox(7u);
    EXPECT_EQ(set.getNumBoxes(), 1u);
    EXPECT_EQ(set.getBox(1), nullptr);
    set.clear();
    // second was freed before first, so it is handed out first. Its size goes back to the default,
    // while its colour stays.
    EXPECT_EQ(set.createBox(4, 0, 0), second);
    EXPECT_FALSE(second->hasOwnDimensions());
    EXPECT_EQ(second->getColour(), Ogre::ColourValue::Red);
    EXPECT_EQ(set.createBox(5, 0, 0), first);
    EXPECT_EQ(boxesDrawn(), 2u);

    set.setAutoextend(true);
    EXPECT_NE(set.createBox(6, 0, 0), nullptr);
    set.setPoolSize(1);
    // The box just made doubled the pool from 2 to 4, and asking for 1 does not reduce it. Earlier
    // pointers still hold after the growth.
    EXPECT_EQ(set.getPoolSize(), 4u);
    EXPECT_EQ(set.getBox(1), first);
    EXPECT_EQ(boxesDrawn(), 3u);
    set.clear();
    EXPECT_TRUE(queue().empty());

    EXPECT_EQ(manager().createSphereSet("Empty", scene, 0)->createSphere(0, 0, 0), nullptr);
}

TEST_F(ShapeSetTest, BoundsHoldEveryShapeAtTheDefaultSize)
{
    BoxSet& set = ownBoxes(4);
    set.createBox(10, 0, 0);
    // The margin is the greatest default dimension, on every axis: 100 around x = 10 gives -90 to
    // 110, and after setDefaultDimensions(1, 2, 3) it is 3. A box's own size of 999 does not widen
    // it, and a box at NaN is left out.
    EXPECT_EQ(set.getBoundingBox(), Bounds(-90, -100, -100, 110, 100, 100));
    set.createBox(0, 5000, 0)->setDimensions(999, 999, 999);
    set.createBox(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    EXPECT_EQ(set.getBoundingBox(), Bounds(-100, -100, -100, 110, 5100, 100));
    EXPECT_EQ(boxesDrawn(), 2u);

    set.setDefaultDimensions(1, 2, 3);
    set.getBox(1)->setPosition(0, 0, 0);
    set._updateBounds();
    EXPECT_EQ(set.getBoundingBox(), Bounds(-3, -3, -3, 13, 3, 3));
    set.clear();
    set.createBox(50, 0, 0);
    EXPECT_EQ(set.getBoundingBox(), Bounds(47, -3, -3, 53, 3, 3));
    set.clear();
    set._updateBounds();
    EXPECT_TRUE(set.getBoundingBox().isNull());

    SphereSet* spheres = manager().createSphereSet("Spheres", scene, 1);
    spheres->createSphere(5, 0, 0);
    EXPECT_EQ(spheres->getBoundingBox(), Bounds(-15, -20, -20, 25, 20, 20));
}

TEST_F(ShapeSetTest, ABoxHasSixOutwardFacesWithACellEach)
{
    BoxSet& set = ownBoxes(2);
    set.setDefaultDimensions(2, 4, 6);
    set.createBox(0, 0, 0);
    queue();
    const std::vector<Vertex> vertices = verticesOf(set);
    const std::vector<std::uint16_t> indices = shortIndicesOf(set);
    EXPECT_THAT(vertices.front().position, Near(-1, -2, -3));
    EXPECT_THAT(vertices.back().position, Near(1, 2, 3));
    EXPECT_TRUE(facesOutwards(vertices, indices));

    // Faces come in the order -x, +x, -y, +y, -z, +z, each with the middle of its texture cell.
    // Two columns and three rows, which meet at 0.33 and 0.66, put the middles at 0.25 and 0.75
    // across and at 0.165, 0.495 and 0.83 down.
    const std::pair<Ogre::Vector3, Ogre::Vector2> middles[]{
        {{-1, 0, 0}, {0.25f, 0.165f}}, {{1, 0, 0}, {0.25f, 0.83f}},   {{0, -2, 0}, {0.75f, 0.165f}},
        {{0, 2, 0}, {0.75f, 0.83f}},   {{0, 0, -3}, {0.75f, 0.495f}}, {{0, 0, 3}, {0.25f, 0.495f}}};
    ASSERT_EQ(indices.size(), 36u);
    for (std::size_t face = 0; face < 6; ++face)
    {
        // The two triangles of a face meet along the diagonal from its first vertex to its third.
        const Vertex& from = vertices[indices[6 * face]];
        const Vertex& to = vertices[indices[6 * face + 2]];
        EXPECT_THAT(from.position.midPoint(to.position), Near(middles[face].first));
        EXPECT_LT(Ogre::Vector2(from.u + to.u, from.v + to.v).distance(middles[face].second * 2), 1e-5f);
    }

    Box& turned = *set.createBox(100, 0, 0);
    turned.setDimensions(20, 40, 60);
    turned.orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    queue();
    // Corner 1 is (10, -20, -30) before the turn. The quarter turn about z makes it (20, 10, -30),
    // and the box's place adds 100 to x.
    EXPECT_THAT(turned.getWorldspaceCorner(1), Near(120, 10, -30));
    EXPECT_THAT(verticesOf(set).at(16 + 9).position, Near(120, 10, -30));
    EXPECT_EQ(shortIndicesOf(set).at(36), 16 + 4);
}

TEST_F(ShapeSetTest, ASphereRunsFromPoleToPoleAndTakesNewDivisions)
{
    SphereSet& set = attached(manager().createSphereSet("Spheres", scene, 2));
    set.createSphere(0, 0, 0);
    Sphere& skewed = *set.createSphere(0, 0, 0);
    skewed.setRadius(3);
    skewed.orientation = {1, 0, 0, 1}; // Not of unit length: it takes +y to (-2, -1, 0).
    queue();

    const auto vertices = verticesOf<LitVertex>(set);
    const std::vector<std::uint16_t> indices = shortIndicesOf(set);
    ASSERT_EQ(vertices.size(), 578u);
    // 16 rings of 17 columns with two triangles each make 16 * 17 * 6 = 1,632 indices for one
    // sphere. The second therefore begins at index 1,632, with its vertices counted from 289.
    ASSERT_EQ(indices.size(), 3264u);
    EXPECT_THAT(std::span(indices).first(6), ElementsAre(17, 0, 16, 17, 1, 0));
    EXPECT_THAT(std::span(indices).subspan(1632, 6), ElementsAre(306, 289, 305, 306, 290, 289));
    EXPECT_TRUE(facesOutwards(vertices, indices));

    // Row 8 of 16 is the equator and column 4 of 16 a quarter of the way round, hence u = 0.25 and
    // v = 0.5.
    const LitVertex& east = vertices[8 * 17 + 4];
    EXPECT_THAT(vertices[0].position, Near(0, 20, 0));
    EXPECT_THAT(east.position, Near(20, 0, 0));
    EXPECT_THAT(east.normal, Near(1, 0, 0));
    EXPECT_THAT((std::array{east.u, east.v, vertices[288].u, vertices[288].v}), ElementsAre(0.25f, 0.5f, 1, 1));
    // The orientation stretches the position, -2 * 3 = -6 and -1 * 3 = -3, but the normal is
    // brought back to unit length.
    EXPECT_THAT(vertices[289].position, Near(-6, -3, 0));
    EXPECT_THAT(vertices[289].normal, Near(Ogre::Vector3(-2, -1, 0).normalisedCopy()));

    set.setNumberOfRings(0);
    set.setNumberOfSegments(400);
    queue();
    EXPECT_EQ(set.getNumberOfRings(), 1u);
    // The request for no rings became one ring, so each of the two spheres has 2 rows of 401
    // vertices.
    EXPECT_EQ(verticesOf<LitVertex>(set).size(), 2u * 2 * 401);
}

TEST_F(ShapeSetTest, ExternalDataIsTakenOnlyBetweenBeginAndEndAndAsAnnounced)
{
    BoxSet& set = externalBoxes("3");
    const auto drawnOfFive = [&](std::size_t announced)
    {
        set.beginBoxes(announced);
        for (int i = 0; i < 5; ++i)
            set.injectBox(Box());
        set.endBoxes();
        return boxesDrawn();
    };

    set.injectBox(Box());
    set.endBoxes();
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(set.createBox(0, 0, 0), nullptr);
    EXPECT_EQ(set.getPoolSize(), 0u);
    // An announced 0 stands for the whole pool, and 9 is cut to the 3 that the pool holds.
    EXPECT_EQ(drawnOfFive(0), 3u);
    EXPECT_EQ(drawnOfFive(9), 3u);
    // This filling is never ended: the begin inside drawnOfFive starts over, with room for 2.
    set.beginBoxes(3);
    EXPECT_EQ(drawnOfFive(2), 2u);
    set.injectBox(Box());
    EXPECT_EQ(boxesDrawn(), 2u);

    set.beginBoxes(3);
    set.setPoolSize(0);
    set.injectBox(Box());
    EXPECT_EQ(drawnOfFive(5), 0u);
    EXPECT_TRUE(queue().empty());
}

TEST_F(ShapeSetTest, CullsEachShapeInItsOwnSpaceOnlyWithALivingCamera)
{
    BoxSet& set = externalBoxes("3");
    node->setPosition(5000, 0, 0);
    set.setCullIndividually(true);
    const auto written = [&]
    {
        Box huge({0, 0, 0}, &set);
        huge.setDimensions(1, 1, 6000);
        set.beginBoxes();
        // The node stands at x = 5000, so the first box lies at the world's origin, in view, and
        // the second far outside; huge is far off too, but its depth of 6000 still reaches the
        // view. In world space only huge, then at the origin, is left.
        for (const Box& box : {Box({-5000, 0, 0}, &set), Box({0, 9000, 0}, &set), huge})
            set.injectBox(box);
        set.endBoxes();
        return verticesOf(set).size() / 16;
    };

    EXPECT_EQ(written(), 3u);
    set._notifyCurrentCamera(camera);
    EXPECT_EQ(written(), 2u);
    set.setBoxesInWorldSpace(true);
    EXPECT_EQ(written(), 1u);
    // A destroyed camera counts as none, and without one nothing is culled.
    scene->destroyCamera(camera);
    EXPECT_EQ(written(), 3u);
}

TEST_F(ShapeSetTest, AnUnknownMaterialRaisesUnlessMaterialsAreNotLoaded)
{
    BoxSet set("Loose", 1, false);
    EXPECT_EQ(set.getSquaredViewDepth(camera), 0);
    EXPECT_FALSE(set.getCastShadows());

    manager().setAutoLoadMaterials(false);
    set.setMaterialName("Absent");
    EXPECT_EQ(set.getMaterial()->getName(), "BaseWhite");

    manager().setAutoLoadMaterials(true);
    EXPECT_THAT([&] { set.setMaterialName("Missing"); }, testing::ThrowsMessage<Ogre::ItemIdentityException>(
                                                             testing::HasSubstr("Could not find material Missing")));
    // The name is kept although the lookup raised, and no material is left, so rotateTexture has
    // to manage without one.
    EXPECT_EQ(set.getMaterialName(), "Missing");
    EXPECT_FALSE(set.getMaterial());
    set.rotateTexture(1);
}

TEST(ShapeSetLifetimeTest, SetsGoWithTheirSceneOrWithThePlugin)
{
    Engine engine;
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    Ogre::SceneManager* scene = engine.root().createSceneManager();
    Ogre::SceneManager* shortLived = engine.root().createSceneManager();
    manager.createBoxSet("Set", shortLived, 1);
    engine.root().destroySceneManager(shortLived);

    manager.destroyBoxSet(manager.createBoxSet("Set", scene, 1), scene);
    manager.destroySphereSet(manager.createSphereSet("Set", scene, 1), scene);
    scene->getRootSceneNode()->attachObject(manager.createBoxSet("Set", scene, 20));
    // Left between begin and end, so that unloading the plugin meets a set that is still being
    // filled. It may share the name Set because names are counted for each type separately.
    manager.createSphereSet("Set", scene, 20)->beginSpheres();
    EXPECT_THROW(manager.createBoxSet("Set", scene, 1), Ogre::ItemIdentityException);

    engine.root().unloadPlugin(Engine::PLUGIN);
    EXPECT_EQ(scene->getRootSceneNode()->numAttachedObjects(), 0u);
    EXPECT_FALSE(scene->hasMovableObject("Set", "SphereSet"));
    EXPECT_FALSE(engine.root().hasMovableObjectFactory("BoxSet"));
}

} // namespace Sparkfield::Testing
