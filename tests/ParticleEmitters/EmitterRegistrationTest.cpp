/*
 * Reads the registered emitter types back from the engine's log, in the order in which they were
 * logged, and asks the manager for a factory and an emitter of each. A renamed type, or one
 * registered in another order, fails here.
 */
#include "support/Fixture.h"

#include "SparkfieldBehaviour.h"
#include "SparkfieldComponentFactory.h"

namespace Sparkfield::Testing
{

using EmitterRegistrationTest = EffectTest;

TEST_F(EmitterRegistrationTest, AllNineTypesAreRegisteredInOrderAndStampTheirNames)
{
    const std::string prefix = "Sparkfield: Particle Emitter Type '";
    std::vector<std::string> types;
    for (const std::string& line : engine.log())
        if (line.starts_with(prefix))
            types.push_back(line.substr(prefix.size(), line.rfind('\'') - prefix.size()));
    EXPECT_THAT(types, testing::ElementsAre("Point", "Line", "Box", "Circle", "SphereSurface", "Vertex", "MeshSurface",
                                            "Position", "Slave"));

    for (const std::string& type : types)
    {
        ParticleEmitterFactory* factory = manager().getEmitterFactory(type);
        // Ends the test at a missing factory, since the next line calls it.
        ASSERT_NE(factory, nullptr) << type;
        EXPECT_EQ(factory->getEmitterType(), type);
        ParticleEmitter* emitter = manager().createEmitter(type);
        EXPECT_EQ(emitter->getEmitterType(), type);
        manager().destroyEmitter(emitter);
    }

    // The slave type also exists as a behaviour of the same name, which the emitter loop doesn't
    // reach.
    ParticleBehaviour* behaviour = manager().createBehaviour("Slave");
    EXPECT_EQ(behaviour->getBehaviourType(), "Slave");
    manager().destroyBehaviour(behaviour);
}

} // namespace Sparkfield::Testing
