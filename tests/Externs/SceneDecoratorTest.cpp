#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "Externs/SparkfieldSceneDecoratorExtern.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSubEntity.h>

#include <cmath>
#include <functional>

namespace Sparkfield::Testing
{
namespace
{

using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const RoundTripRows rows{"extern SceneDecorator",
                         {
                             {"", "material BaseWhite"},
                             {"mesh_name a.mesh\nmaterial Stone\nscene_node_scale 1 2 3\nscene_node_position 4 5 6"},
                             {"scene_mesh_name a.mesh\nscene_material_name Stone", "mesh_name a.mesh\nmaterial Stone"},
                         }};

class SceneDecoratorTest : public EffectTest
{
protected:
    SceneDecoratorTest()
    {
        makeMaterial("Own");
        makeMaterial("Stone");
        makeSquareMesh("Altar", 10, "Own");
    }

    void playDecorated(const std::string& lines = "")
    {
        playTechnique(section("extern SceneDecorator", "mesh_name Altar\n" + lines));
        manager().destroyParticleSystemTemplate("Test");
    }

    SceneDecoratorExtern* decorator() const { return static_cast<SceneDecoratorExtern*>(technique()->getExtern(0)); }

    std::vector<Ogre::Entity*> entities() const { return objectsIn<Ogre::Entity>(scene, "Entity"); }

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

    decorator()->setScale({7, 7, 7});
    step(0.1f);
    EXPECT_THAT(decoration()->getScale(), Near(1, 2, 3));

    system->stop();
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_EQ(node->numChildren(), 0u);

    system->start();
    EXPECT_THAT(decoration()->getName(), EndsWith("1"));
    EXPECT_THAT(decoration()->getScale(), Near(7, 7, 7));
}

TEST_F(SceneDecoratorTest, NothingIsLeftBehindHoweverItEnds)
{
    const auto stopAfter = [&](std::function<void()> action)
    {
        return [=, this]
        {
            action();
            system->stop();
        };
    };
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
        const std::string nodeName = decoration()->getName();
        end();
        EXPECT_THAT(entities(), IsEmpty()) << &end - endings;
        EXPECT_FALSE(scene->hasSceneNode(nodeName)) << &end - endings;
    }

    playDecorated();
    engine.root().destroySceneManager(scene);
}

TEST_F(SceneDecoratorTest, PreparingAloneShowsItAndShowingAgainRepairsIt)
{
    define(inTechnique(section("extern SceneDecorator", "mesh_name Altar")));
    create("Test")->prepare();
    step(0.1f, 2);
    EXPECT_EQ(material(), "BaseWhite");

    node->detachAllObjects();
    scene->getRootSceneNode()->attachObject(system);
    system->start();
    EXPECT_EQ(decoration()->getParent(), scene->getRootSceneNode());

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
    made->createEntity();
    made->destroyEntity();
    EXPECT_THAT(entities(), IsEmpty());

    create()->createTechnique()->addExtern(made);
    made->createEntity();
    made->_notifyStop();
    EXPECT_THAT(entities(), IsEmpty());

    made->createEntity();
    const std::vector<Ogre::Entity*> ahead = entities();
    system->start();
    EXPECT_EQ(entities(), ahead);
    EXPECT_EQ(decoration()->getParent(), node);
    EXPECT_EQ(material(), "Own");
}

TEST_F(SceneDecoratorTest, EachEmittedTechniqueShowsItsOwnWhileItLives)
{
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
    playDecorated("mesh_name \"\"");
    EXPECT_EQ(node->numChildren(), 0u);

    EXPECT_THROW(playDecorated("mesh_name Missing"), Ogre::FileNotFoundException);
    manager().destroyParticleSystemTemplate("Test");
    EXPECT_EQ(node->numChildren(), 0u);
    manager().destroyParticleSystem(system, scene);

    playDecorated("material Missing\nscene_node_scale 3e38 1 1");
    decorator()->setPosition({std::nanf(""), 0, 0});
    step(0.1f, 2);
    EXPECT_THAT(queue(), SizeIs(1));
}

} // namespace
} // namespace Sparkfield::Testing
