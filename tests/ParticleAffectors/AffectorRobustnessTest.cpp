/*
 * Runs affectors on ordinary and extreme settings and checks that no watched field of a particle
 * turns infinite or not a number. Scripts are built as text from tables, with a number put in for
 * each #, and played through the fixture; unsoundFields() then names what went wrong in a
 * particle. The numbers reach particles by three routes: an affector, the settings around it, and
 * whole systems that run for 300 frames of uneven length. The remaining tests call affectors
 * directly, away from a technique, and check who owns the attributes they hold.
 */
#include "ParticleAffectors/AffectorFixture.h"

#include "ParticleAffectors/SparkfieldGeometryRotator.h"
#include "ParticleAffectors/SparkfieldJetAffector.h"
#include "ParticleAffectors/SparkfieldScaleAffector.h"
#include "ParticleAffectors/SparkfieldScaleVelocityAffector.h"
#include "ParticleAffectors/SparkfieldTextureRotator.h"
#include "ParticleAffectors/SparkfieldVortexAffector.h"
#include "SparkfieldMath.h"

#include <tuple>

namespace Sparkfield::Testing
{

namespace
{

using AffectorRobustnessTest = OneAffectorTest;

/// Each type with every property that takes a number; # stands for the number.
const std::pair<std::string, std::string> TYPES[] = {
    {"SineForce", "force_vector # 0 #\n min_frequency #"},
    {"LinearForce", "force_vector # 0 #"},
    {"LinearForce", "force_vector # 0 #\n force_application average"},
    {"Gravity", "gravity #\n mass_affector #"},
    {"Vortex", "rotation_axis 0 # 0\n rotation_speed #"},
    {"Jet", "acceleration #"},
    {"Line", "max_deviation #\n end # 0 0\n drift #\n time_step 0"},
    {"FlockCentering", "position # 0 0"},
    {"Scale", "xyz_scale #\n since_start_system true"},
    {"Scale", "x_scale #\n z_scale #"},
    {"Scale2", "time_scale 0.5 #\n time_scale # 1"},
    {"ScaleVelocity", "velocity_scale #\n since_start_system true"},
    {"Colour", "time_colour 0.5 # 0 0\n time_colour # 1 1 1"},
    {"GeometryRotator", "rotation_axis 0 # 0\n rotation_speed #"},
    {"GeometryRotator", "rotation_speed #\n use_own_rotation true"},
    {"TextureRotator", "rotation #\n rotation_speed #"},
    {"TextureRotator", "rotation dyn_random\n{\nmin -3e38\nmax #\n}"},
    {"PathFollower", "path_follower_point 0 0 0\n path_follower_point # # 0"},
    {"ParticleFollower", "min_distance #"},
    {"Align", "resize true"},
    {"TextureAnimator", "time_step #\n end_texture_coords_range 3"},
    {"Randomiser", "max_deviation_x #\n time_step #"},
    {"Randomiser", "max_deviation_y #\n use_direction false"},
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

/// The settings of the system, and those of its emitter, that reach every particle; # stands for the number. A random
/// value from -3e38 to 3e38 spans more than the largest float.
/// Settings of the system, of its technique and of the technique's emitter.
const std::tuple<std::string, std::string, std::string> SOURCES[] = {
    {"", "", "velocity #"},
    {"", "", "velocity dyn_random\n{\nmin -3e38\nmax #\n}"},
    {"", "", "all_particle_dimensions dyn_random\n{\nmin -3e38\nmax #\n}"},
    {"", "", "particle_width dyn_random\n{\nmin -3e38\nmax #\n}"},
    {"", "", "start_colour_range -3e38 0 0 0\n end_colour_range # 0 0 0"},
    {"scale_velocity #", "", ""},
    {"scale # # #", "", ""},
    {"scale # # #", "", "all_particle_dimensions 2"},
    {"scale # # #", "", "particle_width 2"},
    {"scale # # #", "position 1e3 1e3 1e3", ""},
};

/// A technique that emits a steady stream with these settings, and has the rest after its emitter.
std::string stream(const std::string& emitterSettings, const std::string& others = "")
{
    // The caller's emitter settings come after the rate, and the rest of the technique after the
    // emitter, so one call can add an affector, an observer or a cap on the speed.
    return section("technique", "renderer Billboard {\n}\n" + gun("emission_rate 30\n" + emitterSettings) + others);
}

/// A stream that places a particle of a second technique, which has the component, at each of its own in every frame.
/// Both emit with these settings.
std::string placed(const std::string& emitterSettings, const std::string& header, const std::string& body)
{
    // The handler finds its emitter by the name Placed, so this has to stay the same as the name
    // given to volley() below.
    const std::string placing =
        section("observer OnTime", section("handler DoPlacementParticle", "force_emitter Placed"));
    // The stream is technique 0 and the one with the placed particles is technique 1, which is how
    // the test of the extremes reports where a fault arose. The same emitter settings go to both.
    return stream(emitterSettings, placing) +
           section("technique",
                   "renderer Billboard {\n}\n" + volley("Placed", 0, emitterSettings) + section(header, body));
}

/// A stream whose lives grow by that share of what is left each second, coloured by this table.
std::string lengthened(const std::string& share, const std::string& colours)
{
    // The observer and the Colour affector share one technique, so the table is read at ages that
    // the handler has altered. That is how an age below 0 can reach a table whose entries lie the
    // smallest float apart.
    return stream("", section("observer OnTime", section("handler DoScale", "scale_fraction " + share)) +
                          section("affector Colour", colours));
}

/// Settings at the extremes that the reader takes, most of which once made particles infinite or not a number within a
/// few seconds; each row is a name and the body of a system. `inf` reads as the largest float.
const std::pair<std::string, std::string> EXTREMES[] = {
    {"a life oscillating at an infinite frequency",
     stream(section("time_to_live dyn_oscillate", "oscillate_frequency inf\n oscillate_base 5"))},
    {"an angle oscillating 1e38 times a second", stream(section("angle dyn_oscillate", "oscillate_frequency 1e38"))},
    {"a mass oscillating past the largest float",
     stream(section("mass dyn_oscillate", "oscillate_base 3e38\n oscillate_amplitude 3e38"))},
    {"a life on a line across the floats",
     stream(section("time_to_live dyn_curved_linear", "control_point 0 -3e38\n control_point 1 3e38"))},
    {"a width on a spline between the infinities",
     stream(section("particle_width dyn_curved_spline",
                    "control_point 0 -inf\n control_point 1 inf\n control_point 2 -inf"))},
    {"a texture's rotation on a line across the floats",
     stream("", section("affector TextureRotator",
                        section("rotation dyn_curved_linear", "control_point 0 -3e38\n control_point 1 3e38")))},
    {"a follower pulling to a distance of -1e38",
     stream("velocity 1", section("affector ParticleFollower", "min_distance -1e38"))},
    {"a follower in a system scaled to the largest float",
     "scale inf inf inf\n" + stream("", section("affector ParticleFollower", "min_distance -10"))},
    {"a follower of no reach in a system scaled to the largest float",
     "scale inf inf inf\n" + stream("", section("affector ParticleFollower", "min_distance 3e38\n max_distance 3e38"))},
    {"colours blending from one infinity to the other",
     stream("", section("affector Colour", "time_colour 0 -inf -inf -inf -inf\n time_colour 1 inf inf inf inf"))},
    {"colours carried back before a steep first step",
     stream("", section("affector Colour", "time_colour 0.5 -3e38 0 0 0\n time_colour 0.50001 3e38 0 0 0"))},
    {"colours of 3e38 that multiply colours of 3e38",
     stream("colour 3e38 3e38 -3e38 3e38",
            section("affector Colour", "colour_operation multiply\n time_colour 0 3e38 -3e38 3e38 3e38"))},
    {"an orientation of a huge square turned about a long axis",
     stream("orientation -0.5 3 -1 3e38", section("affector GeometryRotator", "geom_rot_axis 1e-45 1e-38 10"))},
    {"an orientation turned about a huge axis",
     stream("orientation 0.6 0.8 0 0", section("affector GeometryRotator", "rotation_axis 3e38 -3e38 3e38"))},
    {"an orientation turned about a tiny axis",
     stream("orientation 0.6 0.8 0 0", section("affector GeometryRotator", "rotation_axis 1e-45 0 0"))},
    {"random orientations turned at the largest speed",
     stream("", section("affector GeometryRotator", "rotation_speed 3e38"))},
    {"orientations drawn between huge ends",
     stream("start_orientation_range 3e38 3e38 -3e38 3e38\n end_orientation_range -3e38 3e38 3e38 3e38",
            section("affector GeometryRotator", "rotation_axis 0 1 0"))},
    {"orientations drawn between tiny ends",
     stream("start_orientation_range 1e-30 0 0 0\n end_orientation_range 0 1e-30 0 0",
            section("affector GeometryRotator", "rotation_axis 0 1 0"))},
    {"orientations drawn between ends of nothing",
     stream("start_orientation_range 0 0 0 0\n end_orientation_range 0 0 0 0",
            section("affector GeometryRotator", "rotation_axis 0 1 0"))},
    {"the largest speed at a huge time and velocity scale",
     "scale_time 1e10\n scale_velocity 1e15\n" + stream("velocity 1e15\n time_to_live 1e15")},
    {"slaves at the largest speed of masters at the largest speed",
     section("technique Masters", "renderer Billboard {\n}\n" + gun("emission_rate 30\n velocity inf") +
                                      section("emitter Slave", "master_technique_name Masters\n velocity inf"))},
    {"the largest speed at the largest time scale", "scale_time inf\n" + stream("velocity 1e15\n time_to_live 1e15")},
    {"a slow particle under a cap on the speed of 0", stream("velocity 1e-20", "max_velocity 0")},
    {"aligned particles placed from particles at the largest speed and a huge velocity scale",
     "scale_velocity 1e15\n" + placed("velocity 1e15", "affector Align", "resize true")},
    {"aligned particles placed from particles at the largest speed and time scale",
     "scale_time inf\n" + placed("velocity 1e15\n time_to_live 1e300", "affector Align", "resize true")},
    {"colours of a life lengthened by a share of -1 a second, after a step of the smallest age",
     lengthened("-1", "time_colour 0 1 1 1 1\n time_colour 1e-45 0 0 0 0")},
    {"colours of a life lengthened by a share of -1e15 a second, after a step of the smallest age",
     lengthened("-1e15", "time_colour 0 1 1 1 1\n time_colour 1e-45 0 0 0 0")},
    {"colours of a life lengthened by a share of -1 a second, before a step of the smallest age",
     lengthened("-1", "time_colour -1e-45 1 1 1 1\n time_colour 0 0 0 0 0")},
};

/// The lengths of frames that the extremes are played in, in turn: long ones, none and tiny ones among the usual.
constexpr float FRAMES[] = {1 / 60.0f, 1, 0, 1e-30f, 1 / 60.0f, 1, 1e-7f, 1 / 60.0f};

// Gives every # the same number: "force_vector # 0 #" with 10 becomes "force_vector 10 0 10".
// Settings without a #, such as "resize true", come back unchanged and are simply run again for
// each number.
std::string filledIn(const std::string& settings, const std::string& number)
{
    return Ogre::StringUtil::replaceAll(settings, "#", number);
}

/// The names of the fields of a particle that are infinite or not a number; empty when there are none. An orientation
/// whose square length overflows counts as infinite, since turning it does.
std::string unsoundFields(const VisualParticle& particle)
{
    const Ogre::ColourValue& colour = particle.colour;
    const Ogre::ColourValue& originalColour = particle.originalColour;
    const Ogre::Quaternion& orientation = particle.orientation;
    const Ogre::Quaternion& originalOrientation = particle.originalOrientation;
    // Numbers are packed in threes so that one check of a vector covers them, with 0 filling the
    // places left over, since 0 is always finite. A name therefore stands for its group: "life" is
    // reported when the time left, the total or the fraction is unsound. Orientations go in as
    // their square length, so a component of 3e38 shows up as infinite although it is itself a
    // finite float.
    const std::pair<const char*, Ogre::Vector3> fields[] = {
        {"position", particle.position},
        {"direction", particle.direction},
        {"latest position", particle.latestPosition},
        {"original position", particle.originalPosition},
        {"original direction", particle.originalDirection},
        {"velocity",
         {particle.originalVelocity, particle.originalDirectionLength, particle.originalScaledDirectionLength}},
        {"life", {particle.timeToLive, particle.totalTimeToLive, particle.timeFraction}},
        {"mass", {particle.mass, 0, 0}},
        {"colour", {colour.r, colour.g, colour.b}},
        {"colour's alpha", {colour.a, 0, 0}},
        {"original colour", {originalColour.r, originalColour.g, originalColour.b}},
        {"original colour's alpha", {originalColour.a, 0, 0}},
        {"size", {particle.width, particle.height, particle.depth}},
        {"original size", {particle.originalWidth, particle.originalHeight, particle.originalDepth}},
        {"radius", {particle.radius, 0, 0}},
        {"rotation", {particle.zRotation, particle.zRotationSpeed, particle.rotationSpeed}},
        {"rotation axis", particle.rotationAxis},
        {"orientation", {orientation.Dot(orientation), 0, 0}},
        {"original orientation", {originalOrientation.Dot(originalOrientation), 0, 0}},
        {"texture animation", {particle.textureAnimationTimeStep, particle.textureAnimationTimeStepCount, 0}},
    };
    std::string unsound;
    // The comma goes before a name and not after it, so an unsound position and mass read
    // "position, mass".
    for (const auto& [name, values] : fields)
        if (!isFinite(values))
            unsound += std::string(unsound.empty() ? "" : ", ") + name;
    return unsound;
}

TEST_F(AffectorRobustnessTest, OrdinaryValuesLeaveParticlesFiniteForALongLife)
{
    for (const auto& [type, settings] : TYPES)
    {
        // With 0, axes and normals such as "rotation_axis 0 # 0" lose their length, and steps and
        // radii vanish, which is where a division would give infinity. The negative numbers turn
        // distances, speeds and factors around.
        for (const char* number : {"0", "0.001", "-1", "10", "1000", "-1000"})
        {
            use(type, filledIn(settings, number), burst(3, "time_to_live 20"));
            update(0);
            // Plays 900 frames of 0.02 s, 18 s in all, which ends before the life of 20 s does. A
            // run longer than that life would leave particle(index) with nothing to read.
            update(0.02f, 900);
            for (std::size_t index = 0; index < 3; ++index)
                EXPECT_THAT(unsoundFields(particle(index)), testing::IsEmpty()) << type << " with " << number;
        }
    }
}

TEST_F(AffectorRobustnessTest, ExtremeValuesLeaveParticlesFiniteAndNeitherAbortNorHang)
{
    for (const auto& [type, settings] : TYPES)
    {
        // 1e-44 is below the smallest normal float, so dividing 1 by it overflows. 3e38 is close
        // to the largest float of about 3.4e38, so doubling it overflows too.
        for (const char* number : {"1e-44", "3e38", "-3e38"})
        {
            // A life of 3e38 s outlasts the frames below, so a count other than 3 means that the
            // affector lost or added particles, not that they died of age.
            use(type, filledIn(settings, number), "renderer Billboard {\n}\n" + burst(3, "time_to_live 3e38"));
            step(0.1f, 5);
            // In one frame of 100 s a rate of 3e38 would add 3e40, more than a float holds, so the
            // change has to be held back before it reaches a field.
            step(100);
            // Called before the fields are read, so that what queue() does with such particles is
            // put to the test as well.
            queue();
            EXPECT_EQ(particles().size(), 3u) << type << " with " << number;
            // Runs to the number of particles there are and not to 3, so a wrong count fails above
            // without an index past the end here.
            for (std::size_t index = 0; index < particles().size(); ++index)
                EXPECT_THAT(unsoundFields(particle(index)), testing::IsEmpty()) << type << " with " << number;
            system->stop();
        }
    }
}

TEST_F(AffectorRobustnessTest, ExtremeSettingsOfTheSystemItsTechniqueAndItsEmitterLeaveParticlesFinite)
{
    for (const auto& [systemSettings, techniqueSettings, emitterSettings] : SOURCES)
    {
        // With 3e38 the random rows of the table span 6e38, which no float holds; with -3e38 their
        // two ends are equal and the span is 0.
        for (const char* number : {"1e-44", "3e38", "-3e38"})
        {
            // The parts of a row go to different depths of the script: beside the technique,
            // inside it, and inside its emitter. The technique's part is used as it stands, so a #
            // in it would not be replaced.
            const std::string script =
                filledIn(systemSettings, number) + "\n" +
                section("technique", techniqueSettings + "\nrenderer Billboard {\n}\n" +
                                         burst(3, "time_to_live 3e38\n" + filledIn(emitterSettings, number)));
            play(inSystem(script));
            step(0.1f, 5);
            step(100);
            queue();
            // The rows of this table have no names, so the whole script serves as the message of a
            // failure.
            EXPECT_EQ(particles().size(), 3u) << script;
            for (std::size_t index = 0; index < particles().size(); ++index)
                EXPECT_THAT(unsoundFields(particle(index)), testing::IsEmpty()) << script;
            system->stop();
        }
    }
}

// A bad value can vanish with the particle that held it, so the fields are read after each frame
// and not once at the end of the run.
TEST_F(AffectorRobustnessTest, ExtremeSettingsLeaveEveryFieldOfEveryParticleFiniteInEveryFrame)
{
    // Many rows pass through a value that fits no float on the way to one that does: a line from
    // -3e38 to 3e38 rises by 6e38, although its middle is just 0.
    for (const auto& [name, script] : EXTREMES)
    {
        play(inSystem(script));
        std::string fault;
        bool seen = false;
        // Counting from 1 makes the first frame the long one of 1 s, followed by one of no length
        // and one of 1e-30 s. Eight frames last about 2.05 s together, so a full run covers some
        // 77 s. It ends at the first fault, since what follows an infinite value says little.
        for (int frame = 1; frame <= 300 && fault.empty(); ++frame)
        {
            update(FRAMES[frame % std::size(FRAMES)]);
            // Looks into each technique, because in the systems from placed() the affector works
            // in the second one.
            for (std::size_t index = 0; index < system->getNumTechniques() && fault.empty(); ++index)
                for (const VisualParticle* each : particles(index))
                {
                    // Without this, a system that emitted nothing would pass with no field ever
                    // checked.
                    seen = true;
                    if (const std::string unsound = unsoundFields(*each); !unsound.empty())
                    {
                        // Reads, for instance, "position, life in frame 12 of technique 0", which
                        // is enough to find the length of that frame in the table.
                        fault =
                            unsound + " in frame " + std::to_string(frame) + " of technique " + std::to_string(index);
                        // Leaves the loop over the particles; the two loops around it end because
                        // the fault is no longer empty.
                        break;
                    }
                }
        }
        queue();
        EXPECT_EQ(fault, "") << name;
        EXPECT_TRUE(seen) << name;
        system->stop();
    }
}

TEST_F(AffectorRobustnessTest, EveryTypeWorksWithoutATechniqueAndOnAParticleThatIsNotVisual)
{
    for (const auto& [type, settings] : TYPES)
    {
        // An ordinary number is enough here, as the test is about the missing technique and the
        // kind of particle, not about the size of values.
        use(type, filledIn(settings, "2"));
        // The pointer is the affector's owner once the technique has let go of it in the next
        // line. If the technique kept it, both would delete it.
        const std::unique_ptr<ParticleAffector> orphan(&affector());
        technique()->removeAffector(orphan.get());

        VisualParticle visual = at({1, 2, 3}, {4, 5, 6});
        // With a total life of 0, the share of life that has passed is 0 / 0, so a type that works
        // by age has to deal with that before it divides.
        visual.totalTimeToLive = visual.timeToLive = 0;
        // On the heap, so that a sanitizer sees any write to the fields of a visual particle.
        const auto other = std::make_unique<Particle>(Particle::ParticleType::Emitter);
        // The steps run in the order of a frame: once for the whole frame, then emission and
        // effect for a particle. The technique is null here and in _affect(), so whatever a type
        // reads from its technique needs a way to do without.
        orphan->_preProcessParticles(nullptr, 0.1f);
        // A braced list in a loop needs elements of one type, hence the cast. The plain particle
        // goes first, and its fields are not checked afterwards because it has none of those that
        // unsoundFields() reads.
        for (Particle* each : {other.get(), static_cast<Particle*>(&visual)})
        {
            orphan->_initParticleForEmission(each);
            orphan->_affect(nullptr, each, 0.1f);
        }
        EXPECT_THAT(unsoundFields(visual), testing::IsEmpty()) << type;
    }
}

/// What an affector type does with the attribute that it owns: copies hold clones, giving it back what it holds keeps
/// it, and without one it acts and is written as 0.
class AttributeOwnerTest : public OneAffectorTest
{
protected:
    // Takes the getter and setter as member pointers, from which Owner is deduced, so one body
    // serves all the types. It first records the effect of the keyword at 0, then starts again at
    // 3, copies the affector, takes the attribute away and expects the effect recorded at first.
    template <class Owner>
    void expectOwnership(const std::string& type, const std::string& keyword, DynamicAttribute* (Owner::*get)() const,
                         void (Owner::*set)(DynamicAttribute*), const std::string& others = "")
    {
        SCOPED_TRACE(type);
        // The same particle goes through the affector both times, so a difference in the results
        // can come only from the attribute.
        const VisualParticle subject = at({1, 2, 3}, {4, 5, 6}, 0.5f);
        use(type, others + keyword + " 0");
        const VisualParticle atZero = affected(subject, 0.5f);

        use(type, others + keyword + " 3");
        // Hands the affector the attribute that it already holds. A setter that deleted the old
        // one before storing the new one would keep a dangling pointer, which the copies would
        // then read.
        auto& source = affector<Owner>();
        (source.*set)((source.*get)());
        // Both ways of copying are tried, by construction and by assignment, and before the source
        // loses its attribute. The 3 that the copies report below must therefore come from clones
        // of their own.
        const Owner copy = source;
        Owner assigned;
        assigned = source;
        (source.*set)(nullptr);

        EXPECT_EQ((copy.*get)()->getValue(), 3);
        EXPECT_EQ((assigned.*get)()->getValue(), 3);
        // Two affectors that shared one attribute would both delete it when they go out of scope.
        EXPECT_NE((copy.*get)(), (assigned.*get)());
        // The line break in the pattern makes the value exactly 0; without it, 0.5 would match as
        // well.
        EXPECT_THAT(manager().writeScript(system), testing::ContainsRegex(keyword + " +0\n"));
        const VisualParticle withNone = affected(subject, 0.5f);
        EXPECT_THAT(withNone.position, Near(atZero.position));
        EXPECT_THAT(withNone.direction, Near(atZero.direction));
        EXPECT_THAT(withNone.orientation, Near(atZero.orientation));
        // Three unrelated numbers travel in one vector so that a single comparison with the usual
        // tolerance covers them.
        EXPECT_THAT(Ogre::Vector3(withNone.width, withNone.height, withNone.zRotation),
                    Near(Ogre::Vector3(atZero.width, atZero.height, atZero.zRotation)));
    }
};

TEST_F(AttributeOwnerTest, EveryOwnerOfAnAttributeCopiesItKeepsItAndTakesNoneAsZero)
{
    // The axis is given as a further setting, so that both plays turn the particle about the same
    // line and differ in speed alone.
    expectOwnership("Vortex", "rotation_speed", &VortexAffector::getRotationSpeed, &VortexAffector::setRotationSpeed,
                    "rotation_axis 0 1 0\n");
    expectOwnership("Jet", "acceleration", &JetAffector::getDynAcceleration, &JetAffector::setDynAcceleration);
    // Scale appears twice because x_scale and xyz_scale are separate attributes, each with its own
    // getter and setter.
    expectOwnership("Scale", "x_scale", &ScaleAffector::getDynScaleX, &ScaleAffector::setDynScaleX);
    expectOwnership("Scale", "xyz_scale", &ScaleAffector::getDynScaleXYZ, &ScaleAffector::setDynScaleXYZ);
    expectOwnership("ScaleVelocity", "velocity_scale", &ScaleVelocityAffector::getDynScaleVelocity,
                    &ScaleVelocityAffector::setDynScaleVelocity);
    // Without a set axis, GeometryRotator would turn a particle about an axis of its own, and the
    // comparison would rest on more than the speed.
    expectOwnership("GeometryRotator", "rotation_speed", &GeometryRotator::getRotationSpeed,
                    &GeometryRotator::setRotationSpeed, "rotation_axis 0 0 1\n");
    expectOwnership("TextureRotator", "rotation_speed", &TextureRotator::getRotationSpeed,
                    &TextureRotator::setRotationSpeed);
}

} // namespace

} // namespace Sparkfield::Testing
