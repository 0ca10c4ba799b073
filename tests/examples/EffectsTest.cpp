#include "examples/Examples.h"
#include "support/Fixture.h"
#include "support/RegisteredTypes.h"

#include <OgreMaterialManager.h>

#include <regex>
#include <set>

namespace Sparkfield::Testing
{
namespace
{

std::string scriptOf(const std::string& name)
{
    return readFile(examplesFolder() / (name + ".sf"));
}

using ExampleEffectsTest = EffectTest;

TEST_F(ExampleEffectsTest, ShowEveryRendererAndMostOtherTypes)
{
    std::string scripts;
    for (const std::string& name : exampleNames())
        scripts += scriptOf(name);

    const std::vector<RegisteredType> types = registeredTypes(engine);
    std::vector<std::string> unused;
    for (const RegisteredType& type : types)
        if (!std::regex_search(scripts, std::regex("\n +" + type.section + "\\b")))
            unused.push_back(type.section);

    EXPECT_THAT(unused, testing::Each(testing::Not(testing::StartsWith("renderer"))));
    EXPECT_LT(unused.size(), types.size() / 3) << testing::PrintToString(unused);
}

class ExampleTest : public EffectTest, public testing::WithParamInterface<std::string>
{
protected:
    /// Long frames keep an hour affordable. Every particle is still emitted.
    static constexpr float FRAME = 0.25f;
    static constexpr int FRAMES_A_MINUTE = 240;

    // An hour takes too long in a build that is not optimised, or is sanitized.
#if defined(NDEBUG) && !defined(SPARKFIELD_SANITIZED)
    static constexpr int MINUTES = 60;
#else
    static constexpr int MINUTES = 4;
#endif

    void SetUp() override
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(buildFolder() / "media", "FileSystem");
        ASSERT_THAT(compile(readFile(buildFolder() / "media/Examples.material")), testing::IsEmpty());
        for (const auto& [handle, material] : Ogre::MaterialManager::getSingleton().getResourceIterator())
            materials.insert(material->getName());
        ASSERT_THAT(compile(scriptOf(GetParam())), testing::IsEmpty());
        create(GetParam());
    }

    /// Plays a minute, and ends it by turns with a stop, a fade, and no stop at all.
    void playMinute(int minute)
    {
        if (minute % 3 != 0 || minute == 0)
            system->start();

        std::size_t seen = 0;
        for (int frame = 0; frame < FRAMES_A_MINUTE; ++frame)
        {
            if (minute % 3 == 1 && frame == FRAMES_A_MINUTE * 3 / 4)
                system->stopFade();
            step(FRAME);
            if (frame % 40 == 1)
            {
                queue();
                seen += checkParticles();
            }
        }
        EXPECT_GT(seen, 0u);

        if (minute % 3 == 0)
            system->stop();
    }

    /// Gives their number.
    std::size_t checkParticles() const
    {
        std::size_t count = 0;
        std::size_t lost = 0;
        for (std::size_t index = 0; index < system->getNumTechniques(); ++index)
        {
            for (const VisualParticle* p : particles(index))
            {
                // Written so that NaN fails. No example reaches anywhere near this far.
                const Ogre::Vector3 size(p->width, p->height, p->depth);
                lost += !(p->position.length() < 1e4f && p->direction.length() < 1e4f && size.length() < 1e4f);
                ++count;
            }
        }
        EXPECT_EQ(lost, 0u);
        return count;
    }

    /// Those there were before the effect, which makes up any that it misses.
    std::set<std::string> materials;
};

// A misspelt material, or a handler that names no emitter, is not a script error.
TEST_P(ExampleTest, PutsEveryTechniqueToUse)
{
    std::set<std::size_t> used;
    system->start();
    for (int frame = 0; frame < 120; ++frame)
    {
        step(1.0f / 30);
        for (std::size_t index = 0; index < system->getNumTechniques(); ++index)
            if (!particles(index).empty())
                used.insert(index);
    }

    for (std::size_t index = 0; index < system->getNumTechniques(); ++index)
    {
        SCOPED_TRACE(technique(index)->getName());
        EXPECT_TRUE(used.contains(index) || technique(index)->getLodIndex() > 0);
        EXPECT_THAT(materials, testing::Contains(technique(index)->getMaterialName()));
    }
}

TEST_P(ExampleTest, PlaysAnHourInFlatMemory)
{
    // Lists may still grow to their longest in the first half.
    constexpr std::size_t allowance = 16 * 1024;

    std::size_t halfway = 0;
    for (int minute = 0; minute < MINUTES && !HasFailure(); ++minute)
    {
        SCOPED_TRACE("minute " + std::to_string(minute));
        if (minute == MINUTES / 2)
            halfway = heapBytesInUse();
        playMinute(minute);
    }
    EXPECT_LT(heapBytesInUse(), halfway + allowance);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, testing::ValuesIn(exampleNames()), nameOfExample);

} // namespace
} // namespace Sparkfield::Testing
