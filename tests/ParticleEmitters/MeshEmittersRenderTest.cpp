/*
 * Renders a surface emitter in red and a vertex emitter in green side by side on one mesh, and
 * checks the area each colour covers.
 */
#include "support/RenderFixture.h"

namespace Sparkfield::Testing
{

namespace
{

using MeshEmittersRenderTest = RenderTest;

TEST_F(MeshEmittersRenderTest, ReadAMeshThatLivesOnTheGraphicsCardOnly)
{
    makeSquareMesh("Square", 100);
    playTechnique(R"(
        material Flat
        visual_particle_quota 5000
        default_particle_width 2
        default_particle_height 2
        emitter MeshSurface
        {
            mesh_name Square
            mesh_surface_distribution heterogeneous_2
            position -60 0 0
            colour 1 0 0
            velocity 0
            emission_rate 20000
        }
        emitter Vertex
        {
            mesh_name Square
            number_of_segments 100
            number_of_iterations 6
            position 60 0 0
            colour 0 1 0
            velocity 0
            emission_rate 5000
        })");
    // The vertex emitter only gathers points in its first frame, so a second one, the rendered, is
    // needed.
    step(0.1f);
    const Picture picture = render(0.1f);

    // The square reaches from -110 to -10 in x, and half a particle's width of 2 adds 1 on every
    // side.
    EXPECT_EQ(picture.areaOf(Ogre::ColourValue::Red), (Area{-111, -51, -9, 51}));
    EXPECT_EQ(picture.areaOf(Ogre::ColourValue::Green), (Area{9, -51, 111, 51}));
}

} // namespace

} // namespace Sparkfield::Testing
