#include "ParticleAffectors/AffectorFixture.h"

#include "ParticleAffectors/SparkfieldJetAffector.h"
#include "SparkfieldMath.h"

namespace Sparkfield::Testing
{

namespace
{

using AffectorRobustnessTest = OneAffectorTest;

/// Each type with every property that takes a number; # stands for the number.
const std::pair<std::string, std::string> TYPES[] = {
    {"SineForce", "force_vector # 0 #\n min_frequency #"},
    {"Gravity", "gravity #\n mass_affector #"},
    {"Vortex", "rotation_axis 0 # 0\n rotation_speed #"},
    {"Jet", "acceleration #"},
    {"Line", "max_deviation #\n end # 0 0\n drift #\n time_step 0"},
    {"FlockCentering", "position # 0 0"},
    {"Scale", "xyz_scale #\n since_start_system true"},
    {"Scale2", "time_scale 0.5 #\n time_scale # 1"},
    {"ScaleVelocity", "velocity_scale #\n since_start_system true"},
    {"Colour", "time_colour 0.5 # 0 0\n time_colour # 1 1 1"},
    {"GeometryRotator", "rotation_axis 0 # 0\n rotation_speed #"},
    {"TextureRotator", "rotation #\n rotation_speed #"},
    {"PathFollower", "path_follower_point 0 0 0\n path_follower_point # # 0"},
    {"ParticleFollower", "min_distance #"},
    {"Align", "resize true"},
    {"TextureAnimator", "time_step #\n end_texture_coords_range 3"},
    {"Randomiser", "max_deviation_x #\n time_step #"},
    {"SphereCollider", "radius #\n bouncyness #\n friction #\n collision_type flow"},
    {"SphereCollider", "radius #\n bouncyness #\n inner_collision true\n intersection box"},
    {"PlaneCollider", "normal 0 # #\n bouncyness #\n friction #"},
    {"PlaneCollider", "normal # 1 0\n collision_type flow\n intersection box"},
    {"BoxCollider", "box_width #\n box_height #\n bouncyness #\n friction #\n collision_type flow"},
    {"BoxCollider", "box_depth #\n bouncyness #\n inner_collision true\n intersection box"},
    {"InterParticleCollider", "adjustment #"},
    {"InterParticleCollider", "adjustment #\n collision_response angle_based_velocity"},
    {"CollisionAvoidance", "avoidance_radius #"},
    {"VelocityMatching", "radius #"},
    {"ForceField", "force #\n delta #\n frequency #\n amplitude #\n worldsize # # #\n movement # 0 0\n"
                   "movement_frequency #"},
};

std::string filledIn(const std::string& settings, const std::string& number)
{
    return Ogre::StringUtil::replaceAll(settings, "#", number);
}

bool isSound(const VisualParticle& particle)
{
    const Ogre::ColourValue& colour = particle.colour;
    return isFinite(particle.position) && isFinite(particle.direction) &&
           isFinite({particle.width, particle.height, particle.depth}) &&
           isFinite({particle.zRotation, particle.orientation.Dot(particle.orientation), colour.r + colour.a});
}

TEST_F(AffectorRobustnessTest, OrdinaryValuesLeaveParticlesFiniteForALongLife)
{
    for (const auto& [type, settings] : TYPES)
    {
        for (const char* number : {"0", "0.001", "-1", "10", "1000", "-1000"})
        {
            use(type, filledIn(settings, number), burst(3, "time_to_live 20"));
            update(0);
            update(0.02f, 900);
            for (std::size_t index = 0; index < 3; ++index)
                EXPECT_TRUE(isSound(particle(index))) << type << " with " << number;
        }
    }
}

TEST_F(AffectorRobustnessTest, ExtremeValuesNeitherAbortNorHang)
{
    for (const auto& [type, settings] : TYPES)
    {
        for (const char* number : {"1e-44", "3e38", "-3e38"})
        {
            use(type, filledIn(settings, number), "renderer Billboard {\n}\n" + burst(3, "time_to_live 3e38"));
            step(0.1f, 5);
            step(100);
            queue();
            EXPECT_EQ(particles().size(), 3u) << type << " with " << number;
            system->stop();
        }
    }
}

TEST_F(AffectorRobustnessTest, EveryTypeWorksWithoutATechniqueAndOnAParticleThatIsNotVisual)
{
    for (const auto& [type, settings] : TYPES)
    {
        use(type, filledIn(settings, "2"));
        const std::unique_ptr<ParticleAffector> orphan(&affector());
        technique()->removeAffector(orphan.get());

        VisualParticle visual = at({1, 2, 3}, {4, 5, 6});
        visual.totalTimeToLive = visual.timeToLive = 0;
        // On the heap, so that a sanitizer sees any write to the fields of a visual particle.
        const auto other = std::make_unique<Particle>(Particle::ParticleType::Emitter);
        orphan->_preProcessParticles(nullptr, 0.1f);
        for (Particle* each : {other.get(), static_cast<Particle*>(&visual)})
        {
            orphan->_initParticleForEmission(each);
            orphan->_affect(nullptr, each, 0.1f);
        }
        EXPECT_TRUE(isSound(visual)) << type;
    }
}

TEST_F(AffectorRobustnessTest, ACopyOwnsItsAttributeAndAMissingOneIsZero)
{
    use("Jet", "acceleration 3");
    auto& jet = affector<JetAffector>();
    jet.setDynAcceleration(jet.getDynAcceleration());
    const JetAffector copy = jet;

    jet.setDynAcceleration(nullptr);
    EXPECT_EQ(copy.getDynAcceleration()->getValue(), 3);
    EXPECT_THAT(affected(at({0, 0, 0}, {2, 0, 0}), 1).direction, Near(2, 0, 0));
    EXPECT_THAT(manager().writeScript(system), testing::ContainsRegex("acceleration +0\n"));
}

} // namespace

} // namespace Sparkfield::Testing
