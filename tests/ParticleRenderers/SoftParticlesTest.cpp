/*
 * Checks that soft particles leave the material name and the queue alone when no depth map can be
 * made, and that switching them off strips NewSoft_ only from the front of a material name.
 */
#include "support/Fixture.h"

#include "SparkfieldRenderer.h"

namespace Sparkfield::Testing
{

using SoftParticlesTest = EffectTest;

TEST_F(SoftParticlesTest, StayHardWithoutARenderSystem)
{
    makeMaterial("Smoke");
    playTechnique("material Smoke\n emitter Point\n {\n }\n renderer Billboard\n {\n use_soft_particles true\n }");
    step(0.1f, 3);
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_FALSE(manager().notifyDepthMapNeeded(camera, scene));
    EXPECT_EQ(manager().getDepthTextureName(), "");

    // Once the host names a depth texture, the answer is true even for a null camera and scene.
    manager().setExternDepthTextureName("Host");
    EXPECT_TRUE(manager().notifyDepthMapNeeded(nullptr, nullptr));
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(technique()->getMaterialName(), "Smoke");
}

TEST_F(SoftParticlesTest, SwitchingOffStripsOnlyALeadingPrefix)
{
    playTechnique("");
    for (const auto& [name, stripped] : {std::pair{"NewSoft_Smoke", "Smoke"}, {"MyNewSoft_Smoke", "MyNewSoft_Smoke"}})
    {
        technique()->setMaterialName(name);
        technique()->getRenderer()->setUseSoftParticles(false);
        EXPECT_EQ(technique()->getMaterialName(), stripped);
    }
}

} // namespace Sparkfield::Testing
