/*
 * Checks the billboard renderer chiefly by its output: particles are put down by hand, the queued
 * batch is read back from its vertex buffer, and the result is held against a billboard set of
 * OGRE's own or against worked numbers. The renderer under test and the reference share camera,
 * settings and particles, so a difference comes from how the vertices are written. Other tests
 * cover the settings themselves: how types map to OGRE's, how texture coordinates are counted and
 * copied, and what a bad script word leaves behind. The particles need a technique that has been
 * updated, which playRenderer sees to.
 */
#include "Batches.h"
#include "support/Fixture.h"
#include "support/RoundTrip.h"

#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

namespace Sparkfield::Testing
{

namespace
{

using Type = BillboardRenderer::BillboardType;

// The last row spells out the defaults, so the script expected back is empty.
const RoundTripRows rows{"renderer Billboard",
                         {
                             {"billboard_type oriented_common\n billboard_origin top_left"},
                             {"billboard_type oriented_self\n billboard_origin top_center"},
                             {"billboard_type oriented_shape\n billboard_origin top_right"},
                             {"billboard_type perpendicular_common\n billboard_origin center_left"},
                             {"billboard_type perpendicular_self\n billboard_origin center_right"},
                             {"billboard_origin bottom_left\n billboard_rotation_type vertex"},
                             {"billboard_origin bottom_center\n common_direction 0 2 0\n common_up_vector 1 0 0"},
                             {"billboard_origin bottom_right\n point_rendering true\n accurate_facing true"},
                             {"billboard_type point\n billboard_origin center\n billboard_rotation_type texcoord\n"
                              "common_direction 0 0 1\n common_up_vector 0 1 0\n point_rendering false\n"
                              "accurate_facing false",
                              ""},
                         }};

class BillboardRendererTest : public EffectTest
{
protected:
    BillboardRenderer& playRenderer(const std::string& body)
    {
        // The size of 20 by 10 has to match the default dimensions of the reference set in
        // injected(), or particles without dimensions of their own would differ.
        playTechnique("default_particle_width 20\n default_particle_height 10\n renderer Billboard\n{\n" + body +
                      "\n}");
        // Updates the technique before a test calls addParticle, which relies on that.
        step(0.01f, 2);
        return static_cast<BillboardRenderer&>(*technique()->getRenderer());
    }

    /// What a set of OGRE's own, with the same settings, makes of the particles.
    std::vector<Vertex> injected(BillboardRenderer& renderer)
    {
        // The settings are read from the renderer's inner set, so this also shows that the
        // renderer's setters have reached it. Only the shape type is asked of the renderer, as the
        // set cannot tell it from oriented self.
        const Ogre::BillboardSet& ours = *renderer.getBillboardSet();
        Ogre::BillboardSet set("Reference", 100, true);
        set.setBillboardsInWorldSpace(true);
        set.setBillboardType(ours.getBillboardType());
        set.setBillboardOrigin(ours.getBillboardOrigin());
        set.setBillboardRotationType(ours.getBillboardRotationType());
        set.setUseAccurateFacing(ours.getUseAccurateFacing());
        set.setCommonDirection(ours.getCommonDirection());
        set.setCommonUpVector(ours.getCommonUpVector());
        set.setTextureCoords(ours.getTextureCoords());
        set.setDefaultDimensions(20, 10);
        // The set works out its axes from the camera, so it has to know the camera before
        // billboards are begun.
        set._notifyCurrentCamera(camera);

        set.beginBillboards();
        for (const VisualParticle* particle : particles())
        {
            Ogre::Billboard billboard(particle->position, nullptr, particle->colour);
            // For oriented shapes the x, y and z of the quaternion serve as direction; the pointer
            // moves on by one to skip w, which OGRE stores first. The identity gives a zero
            // vector, which normalisedCopy leaves at zero.
            billboard.mDirection = renderer.getBillboardType() == Type::OrientedShape
                                       ? Ogre::Vector3(particle->orientation.ptr() + 1).normalisedCopy()
                                       : particle->direction.normalisedCopy();
            billboard.setRotation(Ogre::Radian(particle->zRotation));
            billboard.setTexcoordIndex(particle->textureCoordinateIndex);
            if (particle->ownDimensions)
                billboard.setDimensions(particle->width, particle->height);
            set.injectBillboard(billboard);
        }
        set.endBillboards();
        return verticesOf(set);
    }
};

// Positions and texture coordinates may differ by rounding, but packed colours have to be equal.
// Pointwise hands over a pair with the renderer's vertex first and the reference second.
MATCHER(IsSameVertex, "")
{
    const auto& [ours, theirs] = arg;
    *result_listener << ours.position << ' ' << ours.u << ' ' << ours.v << " against " << theirs.position << ' '
                     << theirs.u << ' ' << theirs.v;
    return ours.position.distance(theirs.position) < 1e-3f && ours.colour == theirs.colour &&
           std::abs(ours.u - theirs.u) < 1e-5f && std::abs(ours.v - theirs.v) < 1e-5f;
}

} // namespace

TEST_F(BillboardRendererTest, WritesTheVerticesThatOgreWouldInEveryMode)
{
    BillboardRenderer& renderer = playRenderer("texture_coords_rows 2\n texture_coords_columns 3\n"
                                               "common_direction 1 2 0.5\n common_up_vector 0 0.5 1");
    camera->getParentSceneNode()->setPosition(300, 400, 800);
    camera->getParentSceneNode()->lookAt({0, 0, 0}, Ogre::Node::TS_WORLD);

    // The range is symmetric, so widths and heights below are negative at times and the corners of
    // such a billboard change sides.
    const auto any = [] { return Ogre::Math::RangeRandom(-50, 50); };
    for (int i = 0; i < 42; ++i)
        addParticle(technique(), {any(), any(), any()});
    step(0.01f);
    // Varies the particles by index so that the cases mix: each third one is unrotated, each
    // second one has its own size, and the texture index runs through the 2 x 3 = 6 cells.
    for (std::size_t i = 1; i < 42; ++i) // The first has no direction and the identity as its orientation.
    {
        VisualParticle& varied = particle(i);
        varied.direction = {any(), any(), any()};
        varied.orientation = {any(), any(), any(), any()};
        // Brings each channel from -50..50 to -0.5..0.5 and then to 0..1, the range that a packed
        // colour can hold.
        varied.colour = Ogre::ColourValue(any(), any(), any(), any()) / 100 + Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f);
        varied.zRotation = i % 3 == 0 ? 0 : any();
        varied.textureCoordinateIndex = std::uint16_t(i % 6);
        varied.ownDimensions = i % 2 == 0;
        varied.width = any();
        varied.height = any();
    }
    particle(41).position = {300, 400, 800}; // At the camera itself, where no line of sight can be drawn.

    // Every mode that is written straight into the buffer; point rendering and culling each billboard go through OGRE.
    for (int type = 0; type <= int(Type::PerpendicularSelf); ++type)
        for (int origin = Ogre::BBO_TOP_LEFT; origin <= Ogre::BBO_BOTTOM_RIGHT; ++origin)
            for (const auto rotation : {Ogre::BBR_VERTEX, Ogre::BBR_TEXCOORD})
                for (const bool accurate : {false, true})
                {
                    renderer.setBillboardType(Type(type));
                    renderer.setBillboardOrigin(Ogre::BillboardOrigin(origin));
                    renderer.setBillboardRotationType(rotation);
                    renderer.setUseAccurateFacing(accurate);
                    // Queues afresh for each combination, since the setters above change what is
                    // written. No step comes between, so both sides see the same particles: 42 of
                    // them, with 168 vertices to compare. The first combination that differs ends
                    // the test.
                    ASSERT_THAT(verticesOf(*queue().at(0)), testing::Pointwise(IsSameVertex(), injected(renderer)))
                        << "type " << type << ", origin " << origin << ", rotation " << rotation << ", " << accurate;
                }
}

// Steps by a constant factor rather than a constant amount, so that small and huge angles are
// covered alike, with about 115,000 magnitudes in both signs. The reference is computed in double
// to keep its own rounding out of the error. The bound of 3e-7 is about two and a half times the
// float epsilon.
TEST(SineCosineTest, AgreesWithTheStandardFunctions)
{
    double worst = 0;
    for (float magnitude = 1e-3f; magnitude < 1e12f; magnitude *= 1.0003f)
        for (const float angle : {magnitude, -magnitude})
        {
            const auto [sine, cosine] = sineCosine(angle);
            worst =
                std::max({worst, std::abs(sine - std::sin(double(angle))), std::abs(cosine - std::cos(double(angle)))});
        }
    EXPECT_LT(worst, 3e-7);
}

TEST_F(BillboardRendererTest, MapsItsTypesToOgres)
{
    BillboardRenderer& renderer = playRenderer("");
    // OGRE has no type for shapes, so OrientedShape shares oriented self while the renderer still
    // reports its own type. A value beyond the enumeration, here 6, is treated as the last type
    // but is also reported unchanged.
    const std::tuple<Type, Ogre::BillboardType, Ogre::SortMode> cases[]{
        {Type::Point, Ogre::BBT_POINT, Ogre::SM_DIRECTION},
        {Type::OrientedCommon, Ogre::BBT_ORIENTED_COMMON, Ogre::SM_DIRECTION},
        {Type::OrientedSelf, Ogre::BBT_ORIENTED_SELF, Ogre::SM_DIRECTION},
        {Type::OrientedShape, Ogre::BBT_ORIENTED_SELF, Ogre::SM_DIRECTION},
        {Type::PerpendicularCommon, Ogre::BBT_PERPENDICULAR_COMMON, Ogre::SM_DISTANCE},
        {Type::PerpendicularSelf, Ogre::BBT_PERPENDICULAR_SELF, Ogre::SM_DISTANCE},
        {Type(6), Ogre::BBT_PERPENDICULAR_SELF, Ogre::SM_DISTANCE},
    };
    for (const auto& [type, ogreType, sortMode] : cases)
    {
        renderer.setBillboardType(type);
        EXPECT_EQ(renderer.getBillboardType(), type);
        EXPECT_EQ(renderer.getBillboardSet()->getBillboardType(), ogreType);
        EXPECT_EQ(renderer._getSortMode(), sortMode);
    }
}

// With two rectangles, index 3 falls back to the second: left 0.5, top 0.25, width 0.25 and height
// 0.5, hence right 0.75 and bottom 0.75. Had the four rows been used, index 3 would start at v =
// 0.75.
TEST_F(BillboardRendererTest, RectanglesWinOverRowsAndTheLastStandsForAnyIndexBeyond)
{
    BillboardRenderer& renderer = playRenderer(R"(
        texture_coords_rows 4
        texture_coords_set
        {
            texture_coords_define 0 0 0.5 0.5
            texture_coords_define 0.5 0.25 0.25 0.5
        })");
    addParticle(technique(), {0, 0, 0}).textureCoordinateIndex = 3;
    step(0.01f);

    for (const bool accurate : {false, true})
    {
        renderer.setUseAccurateFacing(accurate);
        const std::vector<Vertex> quad = verticesOf(*queue().at(0));
        EXPECT_THAT((std::array{quad[0].u, quad[0].v, quad[3].u, quad[3].v}),
                    testing::ElementsAre(0.5f, 0.25f, 0.75f, 0.75f));
    }
    // The fallback applies to drawing only; the particle's index is not overwritten.
    EXPECT_EQ(particle().textureCoordinateIndex, 3);
}

// Counting goes the other way from drawing: once rows or columns have been set, their product is
// the count, even with rectangles present. Until then the rectangles are counted, and a new
// renderer counts 1.
TEST_F(BillboardRendererTest, CountsRowsTimesColumnsBeforeRectanglesAndCopiesRectanglesOntoThoseHeld)
{
    ParticleRenderer* source = manager().createRenderer("Billboard");
    ParticleRenderer* target = manager().createRenderer("Billboard");
    EXPECT_EQ(source->getNumTextureCoords(), 1u);
    source->addTextureCoords(0.5f, 0, 0.5f, 1);
    source->addTextureCoords(0, 0, 0.25f, 0.25f);
    source->addTextureCoords(0, 0.5f, 0.5f, 0.5f);
    // The arguments are left, top, width and height, but what is held is left, top, right and
    // bottom.
    EXPECT_EQ(source->getTextureCoords().front(), Ogre::FloatRect(0.5f, 0, 1, 1));
    EXPECT_EQ(source->getNumTextureCoords(), 3u);

    source->setTextureCoordsRows(1); // Set, though to the value it had.
    EXPECT_EQ(source->getNumTextureCoords(), 1u);
    source->setTextureCoordsRows(2);
    source->setTextureCoordsColumns(4);
    EXPECT_EQ(source->getNumTextureCoords(), 8u);

    source->copyAttributesTo(target);
    // The second copy appends another three rectangles instead of replacing those held, so index 3
    // is the first rectangle again.
    source->copyAttributesTo(target);
    ASSERT_EQ(target->getTextureCoords().size(), 6u);
    EXPECT_EQ(target->getTextureCoords()[3], Ogre::FloatRect(0.5f, 0, 1, 1));
    EXPECT_EQ(target->getNumTextureCoords(), 8u);
    // Neither renderer was given to a technique, so the test has to destroy both itself.
    manager().destroyRenderer(source);
    manager().destroyRenderer(target);
}

TEST_F(BillboardRendererTest, KeepsPointRenderingWhereItCannotBeDone)
{
    const BillboardRenderer& renderer = playRenderer("point_rendering true");
    addParticle(technique(), {0, 0, 0});
    step(0.01f);

    EXPECT_TRUE(renderer.isPointRenderingEnabled());
    // Four vertices mean that a quad was drawn for the particle, where a point would take one,
    // although the setting still reads true.
    EXPECT_EQ(verticesOf(*queue().at(0)).size(), 4u);
}

TEST_F(BillboardRendererTest, ReportsAnUnknownWordAndKeepsItsType)
{
    // The good word comes first, so the type expected below shows that the bad one neither resets
    // nor replaces it.
    EXPECT_EQ(
        compile(inTechnique("renderer Billboard\n{\n billboard_type oriented_self\n billboard_type round\n}")).size(),
        1u);
    create("Test");
    EXPECT_EQ(static_cast<BillboardRenderer*>(technique()->getRenderer())->getBillboardType(), Type::OrientedSelf);
}

} // namespace Sparkfield::Testing
