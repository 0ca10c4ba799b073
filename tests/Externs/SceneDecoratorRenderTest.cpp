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
    EXPECT_EQ(render(0.1f).areaOf(Ogre::ColourValue::Red), (Area{10, 40, 50, 60}));

    system->stop();
    EXPECT_EQ(render(0.1f).drawnCount(), 0);
}

} // namespace Sparkfield::Testing
