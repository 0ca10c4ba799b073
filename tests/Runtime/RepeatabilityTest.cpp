#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgreRoot.h>

#include <algorithm>
#include <sstream>

namespace Sparkfield::Testing
{
namespace
{

// A fault that one run shows has to show again when its input is played alone, so nothing that an engine does may
// depend on what ran before it in the process.

/// The names of the systems that a fresh engine's system emits, each without its pool's address.
std::vector<std::string> namesOfEmittedSystems()
{
    Engine engine;
    engine.compile(section("system Spark", section("technique")) +
                   inTechnique(burst(3, "emits system_particle Spark")));
    Ogre::SceneManager* scene = engine.root().createSceneManager();
    ParticleSystem* system = ParticleSystemManager::getSingleton().createParticleSystem("Fx", "Test", scene);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(system);
    system->start();
    engine.frame(0.1f);

    const ParticlePool& pool = *system->getTechnique(0)->_getParticlePool();
    std::ostringstream address;
    address << "Spark" << &pool;
    std::vector<std::string> names;
    for (const auto& [name, object] : scene->getMovableObjects("SFParticleSystem"))
        if (name.starts_with(address.str()))
            names.push_back(name.substr(address.str().size()));
    return names;
}

TEST(EngineRepeatabilityTest, EveryEngineNamesItsEmittedSystemsAlike)
{
    const std::vector<std::string> first = namesOfEmittedSystems();
    EXPECT_THAT(first, testing::Contains("0"));
    EXPECT_EQ(namesOfEmittedSystems(), first);
}

using RepeatabilityTest = EffectTest;

TEST_F(RepeatabilityTest, SystemsHearOfTheEndOfTheirSceneInTheOrderInWhichTheyWereMade)
{
    // Systems of the fixture's scene on the nodes of another, which they leave when it ends.
    define(inTechnique(""));
    Ogre::SceneManager* home = engine.root().createSceneManager();
    const auto make = [&](const std::string& name)
    {
        ParticleSystem* made = manager().createParticleSystem(name, "Test", scene);
        home->getRootSceneNode()->createChildSceneNode()->attachObject(made);
        return made;
    };

    // Those made later take the places of those destroyed, below the first, so that the addresses come in another
    // order.
    std::vector<ParticleSystem*> gone;
    for (const char* name : {"E", "F", "G", "H"})
        gone.push_back(make(name));
    std::vector<ParticleSystem*> systems{make("A")};
    for (ParticleSystem* each : gone)
        manager().destroyParticleSystem(each, scene);
    for (const char* name : {"B", "C"})
        systems.push_back(make(name));
    std::vector<ParticleSystem*> byAddress = systems;
    std::ranges::sort(byAddress);
    if (byAddress == systems)
        GTEST_SKIP() << "The systems lie in the order in which they were made, so their order shows nothing.";

    struct Order : ParticleSystemListener
    {
        void particleSystemEvent(ParticleSystem* system, SparkfieldEvent& event) override
        {
            if (event.eventType == EVENT_ATTACHING && std::ranges::count(heard, system) == 0)
                heard.push_back(system);
        }
        std::vector<ParticleSystem*> heard;
    } order;
    for (ParticleSystem* each : systems)
        each->addParticleSystemListener(&order);
    engine.root().destroySceneManager(home);
    step(0); // They tell of leaving its nodes when the frame ends.
    EXPECT_EQ(order.heard, systems);
}

} // namespace
} // namespace Sparkfield::Testing
