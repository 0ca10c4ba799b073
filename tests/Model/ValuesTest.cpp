/*
 * Tests the value types that work without a playing effect, from dynamic attributes to links that
 * follow the life of their target. Most tests run a table of cases, each pairing an input with the
 * result expected. The attribute tests build their curves through curve() and, where chance plays
 * a part, put a Unit in place of Ogre's random numbers for as long as it is in scope. Many cases
 * sit at the edges, where a sum overflows, a divisor is zero or a value is NaN, since the result
 * there has to stay finite and defined.
 */
#include "Sparkfield.h"
#include "SparkfieldMath.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

namespace Sparkfield::Testing
{
namespace
{

/// Hands OGRE's random numbers out as set.
struct Unit : Ogre::Math::RandomValueProvider
{
    // Registration lasts exactly as long as the object, so a test has to keep it alive while it
    // draws. Only one should live at a time, because the destructor sets the provider to null
    // whichever one is registered.
    Unit() { Ogre::Math::SetRandomValueProvider(this); }
    ~Unit() override { Ogre::Math::SetRandomValueProvider(nullptr); }
    Ogre::Real getRandomUnit() override { return value; }
    float value = 0;
};

DynamicAttributeCurved curve(InterpolationType type, std::initializer_list<Ogre::Vector2> points)
{
    DynamicAttributeCurved result(type);
    for (const Ogre::Vector2& point : points)
        result.addControlPoint(point.x, point.y);
    // Processing comes after the last point. Callers need not sort: the ramp below is given with x
    // = 1 before x = 0.
    result.processControlPoints();
    return result;
}

TEST(DynamicAttributeTest, CurvesGiveTheirValues)
{
    using enum InterpolationType;
    struct Case
    {
        DynamicAttributeCurved curve;
        float x, expected;
    };
    // This is the line from (0, 0) to (1, 10). Past its last point the value is held, so 2 gives
    // 10, but before the first the slope is carried back, so -1 gives -10.
    const auto ramp = curve(Linear, {{1, 10}, {0, 0}});
    // A spline is asked by the number of the point and not by its x: 1 gives the 7 of the second
    // point, although that lies at 10.5. Beyond either end the outer point's value holds, 1 at -1
    // and 3 at 5.
    const auto arch = curve(Spline, {{10, 1}, {10.5f, 7}, {12, 3}});
    // Two points share x = 1 and make a jump. At 1 the later of them counts and gives 8; before it
    // the upright slope cannot be carried back, so 0 gives 4.
    const auto step = curve(Linear, {{1, 4}, {1, 8}, {2, 8}});
    for (Case each : {Case{ramp, 0.5f, 5},
                      {ramp, 2, 10},
                      {ramp, -1, -10},
                      {arch, 1, 7},
                      {arch, 5, 3},
                      {arch, -1, 1},
                      {step, 0, 4},
                      {step, 1, 8},
                      {curve(Linear, {{0.5f, 2}}), 9, 2},
                      {curve(Spline, {{3, 2}}), 0, 2},
                      {curve(Spline, {}), 1, 0}})
        EXPECT_FLOAT_EQ(each.curve.getValue(each.x), each.expected) << "at " << each.x;
}

TEST(DynamicAttributeTest, AnEmptiedSplineForgetsItsValues)
{
    auto spline = curve(InterpolationType::Spline, {{0, 1}, {1, 2}});
    // The old spline ran from 1 to 2, so a 0 halfway shows that processing an empty set of points
    // discards the earlier result.
    spline.removeAllControlPoints();
    spline.processControlPoints();
    EXPECT_EQ(spline.getValue(0.5f), 0);
}

TEST(DynamicAttributeTest, CopyingAppendsPointsAndKeepsStepsTheRightWayRound)
{
    DynamicAttributeCurved source;
    // Forty points share one x and differ only in y, enough for a sort that does not keep the
    // order of equals to mix them up. The target's own point at x = 2 and y = 99 stays last, which
    // makes 41.
    for (int point = 0; point < 40; ++point)
        source.addControlPoint(1, float(point));
    auto target = curve(InterpolationType::Linear, {{2, 99}});
    source.copyAttributesTo(&target);

    ASSERT_EQ(target.getNumControlPoints(), 41u);
    EXPECT_TRUE(
        std::ranges::is_sorted(target.getControlPoints(), {}, [](const Ogre::Vector2& point) { return point.y; }));

    // A target of another kind is left as it was.
    DynamicAttributeFixed otherKind(3);
    source.copyAttributesTo(&otherKind);
    EXPECT_EQ(otherKind.getValue(), 3);
}

TEST(DynamicAttributeTest, Oscillates)
{
    DynamicAttributeOscillate wave;
    wave.setBase(2);
    wave.setAmplitude(3);
    wave.setFrequency(0.5f);
    // Half a turn a second for a sixth of a second is 30 degrees: 2 + 3 * sin(30) = 3.5.
    EXPECT_FLOAT_EQ(wave.getValue(1 / 6.0f), 3.5f);
    EXPECT_FLOAT_EQ(DynamicAttributeFactory::_getDefaultValue(&wave), 2);

    using enum DynamicAttributeOscillate::OscillationType;
    // At a frequency of 0.5 a wave lasts 2 seconds. At 0.1 it is in its upper half, 2 + 3 = 5, and
    // at 1.1 in its lower, 2 - 3 = -1.
    wave.setOscillationType(Square);
    EXPECT_EQ(wave.getValue(0.1f), 5);
    EXPECT_EQ(wave.getValue(1.1f), -1);

    // A type of no known wave is refused, so the wave goes on as it is written: square.
    wave.setOscillationType(DynamicAttributeOscillate::OscillationType(2));
    EXPECT_EQ(wave.getOscillationType(), Square);
    EXPECT_EQ(wave.getValue(0.1f), 5);
}

TEST(DynamicAttributeTest, ARandomValueLiesBetweenItsLimitsAndIsOgresDrawWhereverThatDoesToo)
{
    Unit unit;
    constexpr float LARGEST = std::numeric_limits<float>::max();
    constexpr double LIMIT = WORLD_LIMIT;
    // The last two are wider than the largest float, and OGRE's width of the one before rounds up past its end. Their
    // draws are held within the world's limit.
    const std::pair<float, float> ranges[] = {{80, 120}, {1.5f, 2.5f},      {-0.1f, 0.3f},   {5, -3},
                                              {2, 2},    {-16777216, 1.5f}, {-3e38f, 3e38f}, {LARGEST, -LARGEST}};
    for (const auto& [min, max] : ranges)
    {
        // The draws include 1 itself and the largest float below it, because rounding goes past
        // the end of a range most easily there.
        for (const float drawn : {0.0f, 0.3f, 0.5f, std::nextafter(1.0f, 0.0f), 1.0f})
        {
            SCOPED_TRACE(testing::Message() << min << " to " << max << " at " << drawn);
            unit.value = drawn;
            DynamicAttributeRandom random;
            random.setMinMax(min, max);
            const float value = random.getValue();
            EXPECT_GE(value, std::min(min, max));
            EXPECT_LE(value, std::max(min, max));
            // The tolerance follows the larger bound, 1e-6 * 120 for 80 to 120, and stops growing
            // at the world's limit. The expected value is worked out in double, where even the
            // width of all floats does not overflow.
            const double reach = std::min<double>(std::max(std::abs(min), std::abs(max)), LIMIT);
            EXPECT_NEAR(value, std::clamp(min + double(drawn) * (double(max) - min), -LIMIT, LIMIT), 1e-6 * reach);

            const float ogres = Ogre::Math::RangeRandom(min, max);
            // Ogre's draw is compared only where it keeps the bounds itself. From -16777216 to 1.5
            // the width rounds to 16777218, so a draw of 1 gives 2, which is past the end. A NaN,
            // as from an infinite width times a draw of 0, fails these comparisons and is left out
            // too.
            if (ogres >= std::min(min, max) && ogres <= std::max(min, max) && std::abs(ogres) <= LIMIT)
            {
                EXPECT_EQ(value, ogres);
            }
        }
    }
}

TEST(DynamicAttributeTest, EveryKindHoldsItsValueWithinTheWorldsLimitAndGivesItsBaseForNaN)
{
    using enum InterpolationType;
    using enum DynamicAttributeOscillate::OscillationType;
    constexpr float LIMIT = WORLD_LIMIT;
    constexpr float LARGEST = std::numeric_limits<float>::max();
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    // The optional second value lets a NaN arrive in two ways: through the constructor it gives 0,
    // and through setValue() it leaves the value before.
    const auto fixed = [](float value, std::optional<float> then = std::nullopt)
    {
        auto attribute = std::make_shared<DynamicAttributeFixed>(value);
        if (then)
            attribute->setValue(*then);
        return attribute;
    };
    const auto random = [](float min, float max)
    {
        auto attribute = std::make_shared<DynamicAttributeRandom>();
        attribute->setMinMax(min, max);
        return attribute;
    };
    const auto curved = [](InterpolationType type, std::initializer_list<Ogre::Vector2> points)
    { return std::make_shared<DynamicAttributeCurved>(curve(type, points)); };
    // A frequency of 1e38 is a valid float, but at x = 1 the phase of 2 pi times that is about
    // 6.3e38, more than a float holds. The sine of an infinity is NaN, and the wave then gives its
    // base.
    const auto wave = [](DynamicAttributeOscillate::OscillationType type, float frequency, float base, float amplitude)
    {
        auto attribute = std::make_shared<DynamicAttributeOscillate>();
        attribute->setOscillationType(type);
        attribute->setFrequency(frequency);
        attribute->setBase(base);
        attribute->setAmplitude(amplitude);
        return attribute;
    };
    struct Case
    {
        const char* name;
        std::shared_ptr<DynamicAttribute> attribute;
        float x, expected;
        /// OGRE's random number.
        float draw = 0.5f;
    };
    // An infinite or too large result goes to the limit of its sign: a slope of 1e30 / 1e-30
    // overflows and, carried back to -1, gives -LIMIT. A NaN result falls back to a value the
    // attribute has, such as the base or the point before, which is then limited in turn. Where
    // that is NaN as well, the result is 0.
    const Case cases[] = {
        {"a fixed value past the limit", fixed(3e38f), 0, LIMIT},
        {"a fixed negative infinity", fixed(-INF), 0, -LIMIT},
        {"a fixed value set to NaN, which keeps the one before", fixed(5, NOT_A_NUMBER), 0, 5},
        {"a fixed value made as NaN", fixed(NOT_A_NUMBER), 0, 0},
        {"a random value drawn at the low end of all floats", random(-LARGEST, LARGEST), 0, -LIMIT, 0},
        {"a random value drawn near the far end of all floats", random(-LARGEST, LARGEST), 0, LIMIT, 0.9f},
        {"a random value between the infinities, which is NaN: the lower bound", random(-INF, INF), 0, -LIMIT},
        {"a random value of a NaN bound and nothing lower", random(NOT_A_NUMBER, 2), 0, 0},
        {"a line across all floats, at its start", curved(Linear, {{0, -3e38f}, {1, 3e38f}}), 0, -LIMIT},
        {"a line across all floats, halfway", curved(Linear, {{0, -3e38f}, {1, 3e38f}}), 0.5f, 0},
        {"a line across all floats, near its end", curved(Linear, {{0, -3e38f}, {1, 3e38f}}), 0.9f, LIMIT},
        {"a line carried back at a slope past all floats", curved(Linear, {{0, 0}, {1e-30f, 1e30f}}), -1, -LIMIT},
        {"a line from one infinity to the other, which is NaN: the point before", curved(Linear, {{0, INF}, {1, -INF}}),
         0.5f, LIMIT},
        {"a line to a point after a NaN, which is NaN: the point before", curved(Linear, {{0, NOT_A_NUMBER}, {1, 1}}),
         0.5f, 0},
        {"a line that ends past the limit", curved(Linear, {{0, 0}, {1, 1e20f}}), 2, LIMIT},
        {"a spline between the infinities, at a point", curved(Spline, {{0, -INF}, {1, INF}, {2, -INF}}), 1, LIMIT},
        {"a spline between the infinities, at its end", curved(Spline, {{0, -INF}, {1, INF}, {2, -INF}}), 2, -LIMIT},
        {"a spline that overshoots the limit", curved(Spline, {{0, 0}, {1, LIMIT}, {2, LIMIT}, {3, 0}}), 1.5f, LIMIT},
        {"a spline through a NaN", curved(Spline, {{0, NOT_A_NUMBER}, {1, 4}}), 0, 0},
        {"a wave at the largest frequency, whose phase overflows: its base", wave(Sine, LARGEST, 5, 1), 1, 5},
        {"a wave 1e38 times a second, whose phase overflows: its base", wave(Sine, 1e38f, -2, 1), 1, -2},
        {"a square wave whose phase overflows: its base", wave(Square, 1e38f, 3, 1), 1, 3},
        {"a wave that peaks past all floats", wave(Sine, 1, 3e38f, 3e38f), 0.25f, LIMIT},
        {"a wave whose trough lies past the limit", wave(Sine, 1, 3e38f, 1e38f), 0.75f, LIMIT},
        {"a square wave that dips past all floats", wave(Square, 1, -3e38f, 3e38f), 0.75f, -LIMIT},
        {"a wave about a base past the limit, whose phase overflows", wave(Sine, LARGEST, -3e38f, 1), 1, -LIMIT},
        {"a wave about a NaN base, whose phase overflows", wave(Sine, LARGEST, NOT_A_NUMBER, 1), 1, 0},
    };
    Unit unit;
    for (const Case& each : cases)
    {
        unit.value = each.draw;
        // The comparison is exact, and a NaN would fail it because it equals nothing.
        EXPECT_EQ(each.attribute->getValue(each.x), each.expected) << each.name;
    }
}

TEST(DynamicAttributeTest, AHolderClonesOnCopyAndSurvivesBeingGivenWhatItHolds)
{
    Attribute held(1);
    const Attribute copy = held;
    // The change goes through the pointer that `held` owns. The copy still gives 1, so it has an
    // attribute of its own.
    static_cast<DynamicAttributeFixed*>(held.get())->setValue(2);
    // Setting what is already held must not delete it first, or the next line would read a
    // destroyed attribute.
    held.set(held.get());
    EXPECT_EQ(held.at(0), 2);
    EXPECT_TRUE(held.isSet());
    EXPECT_EQ(copy.at(0), 1);

    held.set(nullptr);
    // An empty holder gives the default passed along, here 7.
    EXPECT_EQ(held.at(0, 7), 7);
}

TEST(CameraDependencyTest, ScalesOnlyByFactorsUpToOne)
{
    struct Case
    {
        float threshold;
        bool increase;
        float distance, expected;
        bool applied;
    };
    for (const Case& each : {Case{100, false, 400, 2, true},
                             {100, false, 50, 8, false},
                             {100, false, 0, 8, false},
                             {100, false, 100, 8, true},
                             {100, true, 25, 2, true},
                             {100, true, 200, 8, false},
                             {100, true, 0, 8, false},
                             {0, true, 25, 8, false}})
    {
        float value = 8;
        // The factor is threshold / distance, or distance / threshold when increasing: 100 / 400
        // and 25 / 100 both turn 8 into 2. A factor of exactly 1 counts as applied though the
        // value stays 8. Factors above 1, a distance of 0 and a threshold of 0 leave the value
        // alone and return false.
        EXPECT_EQ(CameraDependency(each.threshold, each.increase).affect(value, each.distance), each.applied);
        EXPECT_EQ(value, each.expected);
    }
}

TEST(SpatialHashTableTest, FindsTheBucketOfAnyPosition)
{
    // There are 50 buckets and cells 15 wide, so (1, 2, 3) is in cell 0 on each axis and 20 in
    // cell 1. Negative, far and NaN positions must also give an index below 50.
    SpatialHashTable<int> table(50, 15, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [position, index] : {std::pair{Ogre::Vector3(1, 2, 3), 0u},
                                          {{20, 0, 0}, 46},
                                          {{-20, 0, 0}, 4},
                                          {{0, 20, 0}, 14},
                                          {{0, 0, 20}, 42},
                                          {{20, 20, 0}, 42},
                                          {{500, 0, 0}, 48},
                                          {{nan, 0, 0}, 48}})
        EXPECT_EQ(table.put(position, 1), index) << position;

    EXPECT_EQ(table.put(53, 1), 3u);
    // With cells of no size the division gives infinities or NaN, and these positions all share
    // one bucket. A table of 0 buckets still answers with index 0.
    SpatialHashTable<int> pointlike(50, 0, 0);
    for (const Ogre::Vector3& position : {Ogre::Vector3(0, 0, 0), {5, -5, 5}, {-1e30f, 0, 1}})
        EXPECT_EQ(pointlike.put(position, 1), 48u) << position;
    EXPECT_EQ(SpatialHashTable<int>(0, 0, 0).put({5, 5, 5}, 1), 0u);
}

TEST(SpatialHashTableTest, AnObjectNearAWallStandsInTheNextCellToo)
{
    SpatialHashTable<int> table(50, 15, 5);
    // With an overlap of 5, x = 13 reaches 18 and crosses the wall at 15, while y and z stay
    // within 2 to 12. Four of the eight corners around the object lie beyond the wall, which fits
    // the four entries in the next cell; its own cell has it once.
    table.put({13, 7, 7}, 1);
    EXPECT_EQ(table.getCell({7, 7, 7}).size(), 1u);
    EXPECT_EQ(table.getCell({20, 7, 7}).size(), 4u);
}

TEST(AtlasImageTest, PacksCopiesOfEqualImagesRowByRow)
{
    AtlasImage atlas;
    Ogre::uchar pixels[2];
    Ogre::Image tile;
    tile.loadDynamicImage(pixels, 2, 1, 1, Ogre::PF_L8);
    // This holds the packing back until _compile(), so getImage() is still null after the five
    // images are added.
    atlas.setAlwaysUpdate(false);
    for (Ogre::uchar value = 1; value <= 5; ++value)
    {
        // The tile uses this buffer directly, so each round overwrites the pixels of the image
        // added before. Five different values in the result show that the atlas copies them.
        std::ranges::fill(pixels, value);
        ASSERT_TRUE(atlas.addImage(&tile));
    }
    // The misfits are an empty image, one of another size and one of another format. The
    // compressed image is tried on an empty atlas, so there it is the format alone that is
    // refused.
    for (const Ogre::Image& misfit :
         {Ogre::Image(), Ogre::Image(Ogre::PF_L8, 1, 1), Ogre::Image(Ogre::PF_BYTE_RGB, 2, 1)})
        EXPECT_FALSE(atlas.addImage(&misfit));
    const Ogre::Image compressed(Ogre::PF_DXT1, 4, 4);
    EXPECT_FALSE(AtlasImage().addImage(&compressed));
    EXPECT_EQ(atlas.getImage(), nullptr);

    atlas._compile();
    const AtlasImage copy = atlas;
    // The original is emptied before the copy is read, so the copy has to own its pixels.
    atlas = AtlasImage();
    // Five tiles of width 2 go three to a row, which makes 6 pixels. The second row holds two
    // tiles, and its free place is filled with 0.
    ASSERT_EQ(copy.getImage()->getWidth(), 6u);
    const Ogre::uchar* data = copy.getImage()->getData();
    EXPECT_THAT(std::vector(data, data + copy.getImage()->getSize()),
                testing::ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0));
}

TEST(LinkTest, EveryCopyTurnsNullWithItsTarget)
{
    auto target = std::make_unique<Linkable>();
    Linkable other;
    std::vector<Link<Linkable>> links(9, target.get());
    // Erasing shifts the later links down by assignment, and each must still follow the target
    // from its new place. Of the eight left one is pointed elsewhere, so seven turn null.
    links.erase(links.begin() + 3);
    links[1] = &other;
    // Copying a target must not take its links along: this copy outlives the target, and the links
    // turn null all the same.
    const Linkable copyOfTarget = *target;

    target.reset();
    EXPECT_EQ(std::ranges::count(links, nullptr, &Link<Linkable>::get), 7);
    EXPECT_EQ(links[1].get(), &other);
}

} // namespace
} // namespace Sparkfield::Testing
