/*
 * Renders a decorated system and looks for the mesh by its red pixels, so position, scale, start
 * and stop are judged by what is drawn.
 */
#include "support/Probes.h"
#include "support/RenderFixture.h"

namespace Sparkfield::Testing
{

using SceneDecoratorRenderTest = RenderTest;

TEST_F(SceneDecoratorRenderTest, DrawsTheMeshBesideTheSystemUntilItStops)
{
    makeSquareMesh("Altar", 10);
    makeSolidMaterial("Red", Ogre::ColourValue::Red);
    playTechnique(section("extern SceneDecorator",
                          "mesh_name Altar\nmaterial Red\nscene_node_scale 4 2 1\nscene_node_position 30 0 0"));
    node->setPosition(0, 50, 0);
    // The centre is the node's (0, 50) plus the offset (30, 0). Half of 10, scaled by 4 and 2,
    // reaches 20 sideways and 10 upwards: x 10 to 50, y 40 to 60.
    EXPECT_EQ(render(0.1f).areaOf(Ogre::ColourValue::Red), (Area{10, 40, 50, 60}));

    system->stop();
    EXPECT_EQ(render(0.1f).drawnCount(), 0);
}

TEST_F(SceneDecoratorRenderTest, DrawsTheMeshOfASystemStartedOffItsNodeOnceItIsBack)
{
    makeSquareMesh("Altar", 10);
    makeSolidMaterial("Red", Ogre::ColourValue::Red);
    playTechnique(section("extern SceneDecorator", "mesh_name Altar\nmaterial Red\nscene_node_position 30 0 0"));
    EXPECT_EQ(render(0.1f).areaOf(Ogre::ColourValue::Red), (Area{25, -5, 35, 5}));

    // The start happens while there is no node to hang the mesh on, so attaching has to show it.
    system->detachFromParent();
    system->stop();
    system->start();
    EXPECT_EQ(render(0.1f).drawnCount(), 0);

    node->attachObject(system);
    EXPECT_EQ(render(0.1f).areaOf(Ogre::ColourValue::Red), (Area{25, -5, 35, 5}));
}

} // namespace Sparkfield::Testing
