/*
 * Checks the manager's bookkeeping: registered types, templates, systems by name, aliases,
 * factories and the nodes and attachables it looks after. Many tests set up a clash, such as a
 * taken name, a missing factory or the wrong scene manager, and then check both the outcome and
 * that nothing else has changed. Ownership matters throughout: what is handed over with success is
 * the manager's to destroy, and links show when that happens. The last test takes the manager
 * itself away and brings it back.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <OgrePlugin.h>
#include <OgreRoot.h>

#include <algorithm>

namespace Sparkfield::Testing
{
namespace
{

using ManagerTest = EffectTest;

TEST_F(ManagerTest, ThePluginRegistersEveryBuiltInType)
{
    // Only the first pair spells out its type, and the others are built to match. The counts are
    // those of the log lines written on registration, so a new built-in type needs its number
    // raised here.
    for (const auto& [kind, count] : {std::pair{"Renderer", 7},
                                      {"Emitter", 9},
                                      {"Affector", 27},
                                      {"Observer", 11},
                                      {"EventHandler", 7},
                                      {"Extern", 5},
                                      {"Behaviour", 1}})
        EXPECT_EQ(logged("Sparkfield: Particle " + std::string(kind) + " Type '"), count) << kind;
}

TEST_F(ManagerTest, UnknownAndTakenNamesRaiseAndChangeNothing)
{
    define(inTechnique(""));
    ParticleSystem* taken = manager().createParticleSystem("taken", scene);
    // This and the alias below live on the stack. That works only because both calls raise and
    // leave the objects alone: a manager that took them over would delete what was never
    // allocated.
    ParticleSystem spare("spare");
    IAlias untyped;

    // Each case holds the call, the description without its "SF: " prefix, and the method named as
    // the source. That method may be an inner one: a missing template is reported by
    // "createSystem" although `createParticleSystem` was called.
    const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
        {[&] { manager().createParticleSystem("taken", "Test", scene); },
         "ParticleSystem with name 'taken' already exists.", "createParticleSystem"},
        {[&] { manager().createParticleSystem("new", "Nope", scene); }, "Cannot find required template 'Nope'",
         "createSystem"},
        {[&] { manager().addParticleSystemTemplate("Test", &spare); },
         "ParticleSystem template with name 'Test' already exists.", "addParticleSystemTemplate"},
        {[&] { manager().createEmitter("Nope"); }, "Cannot find requested emitter type.", "createEmitter"},
        {[&] { manager().createEventHandler("Nope"); }, "Cannot find requested event handler type.",
         "createEventHandler"},
        {[&] { manager().removeExternFactory("Nope"); }, "Cannot find extern factory to remove.",
         "removeExternFactory"},
        {[&] { manager().destroyBehaviourFactory("Nope"); }, "Cannot find behaviour factory to destroy.",
         "destroyBehaviourFactory"},
        {[&] { manager().getAlias("Nope"); }, "Cannot find alias.", "getAlias"},
        {[&] { manager().destroyAlias(&untyped); }, "Trying to delete alias of undetermined type.",
         "~ParticleSystemManager"},
    };
    for (const auto& [operation, description, source] : cases)
        try
        {
            operation();
            ADD_FAILURE() << "not raised: " << description;
        }
        catch (const Ogre::Exception& raised)
        {
            EXPECT_EQ(raised.getDescription(), "SF: " + description);
            EXPECT_EQ(raised.getSource(), "ParticleSystemManager::" + source);
        }

    EXPECT_EQ(manager().getParticleSystem("taken"), taken);
    EXPECT_EQ(scene->getMovableObjects("SFParticleSystem").size(), 1u);
}

TEST_F(ManagerTest, ATemplateReplacesItsNamesakeAndLeavesItsSystemsAlone)
{
    playTechnique(burst(1));
    // `getName` refers to a string inside the template that is about to be replaced. The name must
    // not be read through that reference once the old template has been deleted.
    manager().createParticleSystemTemplate(manager().getParticleSystemTemplate("Test")->getName(), "General");
    manager().createParticleSystemTemplate("Another", "General");

    std::vector<Ogre::String> names{"kept"};
    manager().particleSystemTemplateNames(names);
    // The names are added behind what the vector already holds, in alphabetical order.
    EXPECT_THAT(names, testing::ElementsAre("kept", "Another", "Test"));
    EXPECT_EQ(logged("Sparkfield: Particle System template 'Test' already exists; old template deleted."), 1);
    // Twice, because the effect played at the start registered "Test" before the replacement did.
    EXPECT_EQ(logged("Sparkfield: Particle System Template 'Test' registered"), 2);
    step(0.1f);
    EXPECT_EQ(particles().size(), 1u);
}

TEST_F(ManagerTest, ATemplateIsStoppedWhateverItWasMadeFrom)
{
    // Checks a template through a copy of it, and returns the copy so that the caller can look at
    // its time.
    const auto expectStoppedUntilStarted = [&](const std::string& templateName)
    {
        EXPECT_EQ(manager().getParticleSystemTemplate(templateName)->getState(), ParticleSystem::STATE_STOPPED);
        ParticleSystem* copy = create(templateName);
        EXPECT_EQ(copy->getState(), ParticleSystem::STATE_STOPPED);
        // Resuming must not set a copy going that was never started, as it would if the copy had
        // taken over the paused state of its source.
        copy->resume();
        step(0.5f, 2);
        EXPECT_THAT(particles(), testing::IsEmpty());
        copy->start();
        step(0.5f);
        EXPECT_THAT(particles(), testing::Not(testing::IsEmpty()));
        return copy;
    };
    const auto replaceCopy = [&](ParticleSystem* source) { manager().replaceParticleSystemTemplate("Copy", source); };

    // The long life keeps the particles from expiring during the test, so an empty result can only
    // mean that none were emitted.
    const std::string effect = inTechnique(gun("emission_rate 10\ntime_to_live 100"));
    const std::vector<std::pair<std::string, std::function<void(ParticleSystem*)>>> sources{
        {"started", replaceCopy},
        {"paused",
         [&](ParticleSystem* source)
         {
             source->pause();
             replaceCopy(source);
         }},
        {"fast-forwarding",
         [&](ParticleSystem* source)
         {
             ParticleProbe probe(source->getTechnique(0));
             bool replaced = false;
             // Makes the template from inside `start`, while the source is still working through
             // its fast-forward. The exchange limits this to the first particle emitted.
             probe.onEmitted = [&](Particle*)
             {
                 if (!std::exchange(replaced, true))
                     replaceCopy(source);
             };
             source->setFastForward(1, 0.25f);
             source->start();
         }},
    };
    for (const auto& [what, makeTemplate] : sources)
    {
        SCOPED_TRACE(what);
        manager().createParticleSystemTemplate("Copy", "General");
        ParticleSystem* source = play(effect);
        step(0.5f);
        makeTemplate(source);
        const bool fastForwards = what == "fast-forwarding";
        // The copy takes over the fast-forward of 1 second, so its clock shows 1 + 0.5 = 1.5 after
        // one step. The others show 0.5: neither the time of the source nor the two steps before
        // the start count.
        EXPECT_EQ(expectStoppedUntilStarted("Copy")->getTimeElapsedSinceStart(), fastForwards ? 1.5f : 0.5f);
    }

    auto* own = new ParticleSystem("Own");
    own->createTechnique()->createEmitter("Point");
    own->start();
    manager().addParticleSystemTemplate("Own", own);
    expectStoppedUntilStarted("Own");

    // Even a template that the host starts itself makes stopped systems.
    manager().getParticleSystemTemplate("Own")->start();
    EXPECT_EQ(create("Own")->getState(), ParticleSystem::STATE_STOPPED);
}

TEST_F(ManagerTest, OnlyTheSceneManagerThatHoldsASystemDestroysIt)
{
    Ogre::SceneManager* other = engine.root().createSceneManager();
    const Link<ParticleSystem> first = manager().createParticleSystem("fx", scene);
    manager().destroyAllParticleSystems(other);
    EXPECT_EQ(manager().getParticleSystem("fx"), first.get());

    // `other` doesn't hold this system, so the system lives on. The name is given up nevertheless,
    // and the next line can use it again.
    manager().destroyParticleSystem("fx", other);
    ParticleSystem* second = manager().createParticleSystem("fx", other);
    ASSERT_TRUE(first);
    manager().destroyParticleSystem(first, scene);
    EXPECT_FALSE(first);
    // Two systems were called "fx" by now. Destroying the first must not remove the entry of the
    // second, so the name alone doesn't decide what is struck off.
    EXPECT_EQ(manager().getParticleSystem("fx"), second);
}

TEST_F(ManagerTest, ComponentsOutliveTheirFactory)
{
    playTechnique(burst(1));
    ParticleEmitter* alias = manager().createEmitter("Point");
    manager().addAlias(alias);
    manager().destroyEmitterFactory("Point");

    EXPECT_THROW(technique()->destroyEmitter(std::size_t(0)), Ogre::InvalidParametersException);
    // The emitter is still in its technique: the missing factory is noticed before anything is
    // taken out.
    EXPECT_EQ(technique()->getNumEmitters(), 1u);
    EXPECT_THROW(create("Test"), Ogre::InvalidParametersException);
    // Unlike the single calls above, these clean up everything and must get through without the
    // factory.
    EXPECT_NO_THROW(manager().destroyAllAliasses());
    EXPECT_NO_THROW(manager().destroyAllParticleSystems(scene));
}

TEST_F(ManagerTest, EachAliasIsDestroyedOnce)
{
    const auto add = [](const char* name)
    {
        ParticleTechnique* alias = manager().createTechnique();
        alias->setAliasName(name);
        manager().addAlias(alias);
        return Link<ParticleTechnique>(alias);
    };
    const auto replaced = add("a");
    // Takes the name over from the first alias, which can't be found by it any more but lives on
    // until all aliases are destroyed.
    const auto current = add("a");
    manager().destroyAlias(add("b"));
    IAlias untyped;
    // An alias of no type can't be destroyed by the manager. It is here to make the call below
    // raise, which must still destroy the others and empty the map.
    manager().addAlias(&untyped);
    EXPECT_EQ(manager().getAlias("a"), current.get());
    EXPECT_TRUE(replaced);

    EXPECT_THROW(manager().destroyAllAliasses(), Ogre::InvalidParametersException);
    EXPECT_TRUE(manager()._getAliasMap()->empty());
    EXPECT_FALSE(replaced || current);
}

TEST_F(ManagerTest, RemovesOnlyTheLibrarysOwnDanglingNodes)
{
    create();
    // "inner" doesn't carry the library's prefix, but goes because its parent does.
    node->createChildSceneNode("Sparkfield1")->createChildSceneNode("inner");
    node->createChildSceneNode("Sparkfield2");
    // Contains the library's name but doesn't begin with it, and so is the one child that stays.
    node->createChildSceneNode("NotSparkfield");
    manager().removeAndDestroyDanglingSceneNodes(node);
    EXPECT_EQ(node->numChildren(), 1u);
    EXPECT_FALSE(scene->hasSceneNode("inner"));
}

TEST_F(ManagerTest, AttachablesHaveNamesOfTheirOwnAndCanBeListedInAScene)
{
    Attachable one;
    Attachable two;
    const Ogre::String& name = one.Ogre::MovableObject::getName();
    EXPECT_THAT(name, testing::StartsWith("SFExtern"));
    EXPECT_NE(name, two.Ogre::MovableObject::getName());

    manager().registerAttachable(&one, scene);
    EXPECT_TRUE(scene->hasMovableObject(name, "SFAttachable"));
    // Both attachables are local variables, so the scene has to let go of this one before the test
    // ends.
    manager().unregisterAttachable(&one, scene);
    EXPECT_FALSE(scene->hasMovableObject(name, "SFAttachable"));
}

TEST_F(ManagerTest, UninstallingTakesTheManagerAlongAlsoWhenTheRootWasNeverInitialised)
{
    playTechnique(gun(""));
    const Ogre::Root::PluginInstanceList& plugins = engine.root().getInstalledPlugins();
    const auto found =
        std::ranges::find_if(plugins, [](const Ogre::Plugin* plugin) { return plugin->getName() == "Sparkfield"; });
    ASSERT_NE(found, plugins.end());
    // The pointer is copied out because uninstalling removes the entry from OGRE's list, after
    // which `found` is no longer valid. The plugin object itself remains and is installed again
    // below.
    Ogre::Plugin* plugin = *found;

    engine.root().uninstallPlugin(plugin); // OGRE calls no `shutdown` here.
    EXPECT_EQ(ParticleSystemManager::getSingletonPtr(), nullptr);
    EXPECT_FALSE(engine.root().hasMovableObjectFactory("SFParticleSystem"));
    EXPECT_EQ(scene->getMovableObjects("SFParticleSystem").size(), 0u);
    engine.root().installPlugin(plugin);
    EXPECT_NE(ParticleSystemManager::getSingletonPtr(), nullptr);
}

} // namespace
} // namespace Sparkfield::Testing
