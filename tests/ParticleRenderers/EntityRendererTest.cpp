/*
 * Plays techniques with an entity renderer on small meshes made in the test and looks at what
 * reaches OGRE: the entities in the scene, the queue and the material's texture unit. Entities are
 * made during an update, so a wrong mesh name shows up there and not in the setter.
 */
#include "ParticleRenderers/SparkfieldEntityRenderer.h"

#include "support/Fixture.h"
#include "support/Lookups.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace Sparkfield::Testing
{
namespace
{

const RoundTripRows rows{"renderer Entity",
                         {
                             {"mesh_name Rock.mesh\nentity_orientation_type ent_oriented_self"},
                             {"entity_renderer_mesh_name Rock.mesh", "mesh_name Rock.mesh"},
                             {"entity_orientation_type ent_oriented_self_mirrored"},
                             {"entity_orientation_type ent_oriented_shape", ""},
                         }};

using EntityRendererTest = EffectTest;

TEST_F(EntityRendererTest, AMissingMeshRaisesUntilAnotherIsNamed)
{
    playTechnique("visual_particle_quota 3\n" + section("renderer Entity") + gun("emission_rate 10"));
    auto& renderer = rendererOf<EntityRenderer>(technique());
    EXPECT_THROW(update(0.1f), Ogre::Exception);
    renderer.setMeshName("Missing.mesh");
    EXPECT_THROW(update(0.1f), Ogre::Exception);
    // The second attempt has to raise as well: a failed preparation must not pass for a finished
    // one. Nor may it leave child nodes behind.
    EXPECT_THROW(update(0.1f), Ogre::Exception);
    EXPECT_EQ(node->numChildren(), 0);

    for (const std::string mesh : {"First", "Second"})
    {
        makeSquareMesh(mesh, 10);
        renderer.setMeshName(mesh);
        // Naming another mesh drops the living particles, which are tied to entities of the old
        // one.
        EXPECT_THAT(particles(), testing::IsEmpty());
        update(0.25f);
        EXPECT_EQ(queue().size(), particles().size());

        const auto entities = objectsIn<Ogre::Entity>(scene, "Entity");
        // One entity for each particle of the quota; in the second round, six would mean that the
        // old ones had stayed.
        ASSERT_EQ(entities.size(), 3u);
        EXPECT_THAT(entities[0]->getName(), testing::StartsWith(mesh));
    }
}

TEST_F(EntityRendererTest, ATextureRotatorSetsTheMaterialTurningOnce)
{
    makeSquareMesh("Square", 10);
    const Ogre::TextureUnitState* unit =
        makeSolidMaterial("Turning", Ogre::ColourValue::Red)->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    playTechnique("material Turning\n" + section("renderer Entity", "mesh_name Square") + volley("", 1));
    update(0.1f);
    particle().zRotationSpeed = 2;
    queue();
    EXPECT_THAT(unit->getEffects(), testing::IsEmpty());

    technique()->getRenderer()->_notifyParticleZRotated();
    queue();
    particle().zRotationSpeed = 3;
    queue();
    ASSERT_EQ(unit->getEffects().size(), 1u);
    // The animation keeps the speed of 2 found when it was made. The later speed of 3 neither
    // changes it nor adds a second effect.
    EXPECT_EQ(unit->getEffects().begin()->second.arg1, 2);
}

} // namespace
} // namespace Sparkfield::Testing
