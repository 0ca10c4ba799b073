/*
 * Renders one white particle put down by hand at (10, 20) and checks the area it covers: 50 units
 * a side, so x runs from -15 to 35 and y from -5 to 45.
 */
#include "support/RenderFixture.h"

namespace Sparkfield::Testing
{

using BillboardPictureTest = RenderTest;

TEST_F(BillboardPictureTest, DrawsAParticleWhereItIs)
{
    create();
    ParticleTechnique* sprites = system->createTechnique();
    sprites->setMaterialName("Flat");
    system->start();
    step(0.01f, 2);
    auto* particle = asVisual(sprites->_getParticlePool()->releaseParticle(Particle::ParticleType::Visual, ""));
    particle->timeToLive = 10;
    particle->position = {10, 20, 0};
    EXPECT_EQ(render(0.01f).areaOf(Ogre::ColourValue::White), (Area{-15, -5, 35, 45}));
}

} // namespace Sparkfield::Testing
