/*
 * Follows the entity and scene node that a mesh extern adds to the scene, from preparing or
 * starting a system to the many ways it can end. The fixture provides a mesh and materials, plays
 * a technique with the extern in it, and finds the results by searching the scene instead of
 * asking the extern. The tests then stop, move, detach or destroy parts in different orders and
 * compare the entities, their parent nodes and the render queue with what should be shown.
 */
#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "Externs/SparkfieldSceneDecoratorExtern.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace Sparkfield::Testing
{
namespace
{

using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The first row pairs an empty section with the default material, and the last pairs the longer
// keywords with the short ones.
const RoundTripRows rows{"extern SceneDecorator",
                         {
                             {"", "material BaseWhite"},
                             {"mesh_name a.mesh\nmaterial Stone\nscene_node_scale 1 2 3\nscene_node_position 4 5 6"},
                             {"scene_mesh_name a.mesh\nscene_material_name Stone", "mesh_name a.mesh\nmaterial Stone"},
                         }};

// The mesh comes with the material "Own", so a test can tell whether the entity kept it or was
// given another one.
class SceneDecoratorTest : public EffectTest
{
protected:
    SceneDecoratorTest()
    {
        makeMaterial("Own");
        makeMaterial("Stone");
        makeSquareMesh("Altar", 10, "Own");
    }

    // Removes the template once the system is made, so that one test can play several scripts
    // under the same name. If playing throws, the removal is skipped and the caller has to do it,
    // as BadSettingsDoNoHarm does.
    void playDecorated(const std::string& lines = "")
    {
        playTechnique(section("extern SceneDecorator", "mesh_name Altar\n" + lines));
        manager().destroyParticleSystemTemplate("Test");
    }

    // The cast is unchecked: the decorator must be the first extern of the technique.
    SceneDecoratorExtern* decorator() const { return static_cast<SceneDecoratorExtern*>(technique()->getExtern(0)); }

    std::vector<Ogre::Entity*> entities() const { return objectsIn<Ogre::Entity>(scene, "Entity"); }

    // Without an entity, at(0) throws and fails the test instead of reading past the end.
    Ogre::SceneNode* decoration() const { return entities().at(0)->getParentSceneNode(); }
    std::string material() const { return entities().at(0)->getSubEntity(0)->getMaterialName(); }
};

TEST_F(SceneDecoratorTest, TheMeshComesAndGoesWithTheSystem)
{
    playDecorated("material Stone\nscene_node_scale 1 2 3\nscene_node_position 4 5 6");
    step(0.1f, 2);
    ASSERT_THAT(entities(), SizeIs(1));
    EXPECT_THAT(entities()[0]->getName(), StartsWith("Altar"));
    EXPECT_EQ(material(), "Stone");
    EXPECT_EQ(decoration()->getParent(), node);
    EXPECT_THAT(decoration()->getName(), AllOf(StartsWith("Sparkfield"), EndsWith("0")));
    EXPECT_THAT(decoration()->getPosition(), Near(4, 5, 6));
    EXPECT_THAT(queue(), SizeIs(1));

    // A new scale leaves the node that is already shown alone. It takes effect with the node made
    // by the next start, as the last line of this test checks.
    decorator()->setScale({7, 7, 7});
    step(0.1f);
    EXPECT_THAT(decoration()->getScale(), Near(1, 2, 3));

    system->stop();
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_EQ(node->numChildren(), 0u);

    system->start();
    // The number at the end of the name went from 0 to 1, so the restart made a new node instead
    // of bringing back the old one.
    EXPECT_THAT(decoration()->getName(), EndsWith("1"));
    EXPECT_THAT(decoration()->getScale(), Near(7, 7, 7));
}

TEST_F(SceneDecoratorTest, NothingIsLeftBehindHoweverItEnds)
{
    // For endings that pull something away from under the extern: the stop afterwards has to cope
    // with a node or entity that is already gone. The action is captured by copy because the
    // parameter is dead by the time the returned function runs.
    const auto stopAfter = [&](std::function<void()> action)
    {
        return [=, this]
        {
            action();
            system->stop();
        };
    };
    // The entries without stopAfter have to clear up by themselves, with no stop to help them.
    const std::function<void()> endings[] = {
        [&] { manager().destroyParticleSystem(system, scene); },
        [&] { technique()->destroyAllExterns(); },
        [&] { system->destroyAllTechniques(); },
        [&] { technique()->_unprepare(); },
        stopAfter([&] { node->detachAllObjects(); }),
        stopAfter(
            [&]
            {
                node->detachAllObjects();
                scene->getRootSceneNode()->attachObject(system);
            }),
        stopAfter([&] { scene->destroySceneNode(decoration()); }),
        stopAfter([&] { scene->destroySceneNode(node); }),
        stopAfter([&] { scene->destroyAllEntities(); }),
        [&] { scene->clearScene(); },
    };
    for (const auto& end : endings)
    {
        playDecorated();
        // Read before the ending, since afterwards there is no entity left to lead to the node.
        const std::string nodeName = decoration()->getName();
        end();
        // The pointer difference prints the index of the failing ending, as the functions have no
        // names.
        EXPECT_THAT(entities(), IsEmpty()) << &end - endings;
        EXPECT_FALSE(scene->hasSceneNode(nodeName)) << &end - endings;
    }

    // Comes last because it takes the scene away while the system is still playing. Nothing is
    // left to look at afterwards, so getting through it is the whole check.
    playDecorated();
    engine.root().destroySceneManager(scene);
}

TEST_F(SceneDecoratorTest, ARunningSystemShowsItWheneverItHangsOnANode)
{
    // Each row begins with a stopped system on `node`, and says where the mesh is drawn in the end. A frame prepares
    // the system, so that only a start can show the mesh afterwards.
    enum class Place
    {
        Nowhere,
        OwnNode,
        OtherNode
    };
    // In the first row the second start finds no node, so the later attach must show the mesh.
    // "start frame detach stop attach" differs by that one start and must show nothing, because a
    // stopped system is attached.
    const std::pair<std::string, Place> orders[] = {
        {"start frame detach stop start attach", Place::OwnNode},
        {"start frame detach stop start attach-other", Place::OtherNode},
        {"start frame detach stop start pause attach", Place::OwnNode},
        {"detach start pause attach", Place::OwnNode},
        {"start frame detach attach-other", Place::OtherNode},
        {"start frame detach stop start attach stop start", Place::OwnNode},
        {"start frame detach stop start", Place::Nowhere},
        {"start frame detach stop attach", Place::Nowhere},
        {"detach start stop attach", Place::Nowhere},
        {"start frame detach stop start attach detach", Place::Nowhere},
    };
    define(inTechnique(section("extern SceneDecorator", "mesh_name Altar")));
    Ogre::SceneNode* other = scene->getRootSceneNode()->createChildSceneNode();
    // The actions look up `system` when they are called, since every row creates a new one.
    const std::map<std::string, std::function<void()>> actions = {
        {"start", [&] { system->start(); }},
        {"stop", [&] { system->stop(); }},
        {"pause", [&] { system->pause(); }},
        {"frame", [&] { step(0.1f); }},
        {"detach", [&] { system->detachFromParent(); }},
        {"attach", [&] { node->attachObject(system); }},
        {"attach-other", [&] { other->attachObject(system); }},
    };
    for (const auto& [order, place] : orders)
    {
        create("Test");
        std::istringstream words(order);
        for (std::string word; words >> word;)
            actions.at(word)();
        // One more frame fills the queue with the final state, whatever the last word was.
        step(0.1f);

        const auto inScene = [](const Ogre::Entity* entity) { return entity->isInScene(); };
        // An entity may still exist here, as long as it is not in the scene. That none is left
        // over is checked after the system is destroyed.
        if (place == Place::Nowhere)
        {
            EXPECT_TRUE(std::ranges::none_of(entities(), inScene)) << order;
            EXPECT_THAT(queue(), IsEmpty()) << order;
        }
        else
        {
            EXPECT_THAT(entities(), SizeIs(1)) << order;
            for (const Ogre::Entity* entity : entities())
            {
                EXPECT_TRUE(entity->isInScene() && entity->isVisible()) << order;
                EXPECT_EQ(entity->getParentSceneNode()->getParent(), place == Place::OwnNode ? node : other) << order;
            }
            EXPECT_THAT(queue(), SizeIs(1)) << order;
        }
        manager().destroyParticleSystem(system, scene);
        EXPECT_THAT(entities(), IsEmpty()) << order;
    }
}

TEST_F(SceneDecoratorTest, PreparingAloneShowsItAndShowingAgainRepairsIt)
{
    define(inTechnique(section("extern SceneDecorator", "mesh_name Altar")));
    create("Test")->prepare();
    step(0.1f, 2);
    // A scripted extern without a material shows the default one, not the mesh's "Own".
    EXPECT_EQ(material(), "BaseWhite");

    // The system changes its node while the mesh is shown, and the start has to bring the mesh
    // along to the new parent.
    node->detachAllObjects();
    scene->getRootSceneNode()->attachObject(system);
    system->start();
    EXPECT_EQ(decoration()->getParent(), scene->getRootSceneNode());

    // The scene destroys the node, and further down the entity, without telling the extern. A
    // repeated start notice must notice the loss and make the missing part again.
    scene->destroySceneNode(decoration());
    decorator()->_notifyStart();
    EXPECT_TRUE(entities().at(0)->isInScene());

    scene->destroyAllEntities();
    decorator()->_notifyStart();
    EXPECT_TRUE(entities().at(0)->isInScene());
}

TEST_F(SceneDecoratorTest, TheHostMayMakeTheEntityAhead)
{
    auto* made = static_cast<SceneDecoratorExtern*>(manager().createExtern("SceneDecorator"));
    made->setMeshName("Altar");
    // The extern belongs to no technique yet, so this pair of calls must leave nothing in the
    // scene.
    made->createEntity();
    made->destroyEntity();
    EXPECT_THAT(entities(), IsEmpty());

    create()->createTechnique()->addExtern(made);
    made->createEntity();
    // A stop also removes an entity that was made ahead and never shown by a start.
    made->_notifyStop();
    EXPECT_THAT(entities(), IsEmpty());

    made->createEntity();
    // Comparing the pointers shows that the start takes over the entity made ahead instead of
    // making a second one, and that it keeps the mesh's own material.
    const std::vector<Ogre::Entity*> ahead = entities();
    system->start();
    EXPECT_EQ(entities(), ahead);
    EXPECT_EQ(decoration()->getParent(), node);
    EXPECT_EQ(material(), "Own");
}

TEST_F(SceneDecoratorTest, EachEmittedTechniqueShowsItsOwnWhileItLives)
{
    // The one listed child shows a mesh from the start. Two emitted copies make it 3 after 0.25 s,
    // and five more frames, 1.25 s, outlast their life of 1, which leaves 1.
    play(inSystem(section("technique", volley("e", 2, "time_to_live 1\nemits technique_particle child")) +
                  section("technique child", section("extern SceneDecorator", "mesh_name Altar"))));
    EXPECT_THAT(entities(), SizeIs(1)) << "the listed technique starts with the system";
    update(0.25f);
    EXPECT_THAT(entities(), SizeIs(3));
    update(0.25f, 5);
    EXPECT_THAT(entities(), SizeIs(1));
}

TEST_F(SceneDecoratorTest, BadSettingsDoNoHarm)
{
    // This line follows "mesh_name Altar" in the section and replaces it with an empty name, which
    // must make no node.
    playDecorated("mesh_name \"\"");
    EXPECT_EQ(node->numChildren(), 0u);

    EXPECT_THROW(playDecorated("mesh_name Missing"), Ogre::FileNotFoundException);
    // The throw came before playDecorated could remove the template, so the name has to be freed
    // here.
    manager().destroyParticleSystemTemplate("Test");
    EXPECT_EQ(node->numChildren(), 0u);
    manager().destroyParticleSystem(system, scene);

    // A scale of 3e38 times the mesh's half size of 5 overflows a float, and the position gets a
    // NaN. The mesh must still be queued once.
    playDecorated("material Missing\nscene_node_scale 3e38 1 1");
    decorator()->setPosition({std::nanf(""), 0, 0});
    step(0.1f, 2);
    EXPECT_THAT(queue(), SizeIs(1));
}

} // namespace
} // namespace Sparkfield::Testing
