/*
 * Feeds small script texts through the Ogre script compiler and checks what the particle reader
 * makes of them. A body is wrapped into a system or technique, compiled, and judged twice: by the
 * list of errors that comes back, and by the system that results, either written out as text again
 * or looked up and queried. Error line numbers count within the wrapped text, so a line break in a
 * test string is part of what is being tested. Tests that read whole folders write their files
 * first and then add the folder to the engine. The last three tests do without the shared fixture
 * and look at plugin loading, the keyword table and the choice of translator directly.
 */
#include "Script/ScriptFixture.h"
#include "support/Files.h"

#include "SparkfieldBuiltinScriptTranslatorManager.h"

#include <OgreCompositorManager.h>
#include <OgreMaterialManager.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreTechnique.h>

#include <map>

namespace Sparkfield::Testing
{

namespace
{

using Compiler = Ogre::ScriptCompiler;
using Errors = std::vector<ScriptError>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes the front part of the message and adds the ending. Callers pass the text exactly as it is
// emitted, which is why one expects "between3 and 4" without a space.
ScriptError miscounted(int line, const std::string& message)
{
    return {Compiler::CE_FEWERPARAMETERSEXPECTED, line, "SF Compiler: " + message + " argument(s)."};
}

// The message repeats the values as the script spells them, not as parsed numbers, so 1e39 is
// expected back as "1e39" and not as an infinity.
ScriptError unplayable(int line, const std::string& values)
{
    return invalid(line, "fast_forward " + values +
                             " must be a time of 0, or a time and a step above 0 that takes at most 100000 steps");
}

// Unlike misplaced(), this message does not name the token. It is expected for a keyword without a
// value, such as a bare keep_local, and for a technique section inside texture_coords_set.
ScriptError strayToken(int line)
{
    return {Compiler::CE_UNEXPECTEDTOKEN, line, "SF Compiler: token is not recognized"};
}

// Expected for a section that opens where its keyword has no place, such as an emitter directly in
// a system. The line is that of the section's opening.
ScriptError misplaced(int line, const std::string& keyword)
{
    return {Compiler::CE_UNEXPECTEDTOKEN, line, "token \"" + keyword + "\" is not recognized"};
}

// Expected when a section's type is left out or unknown, as in "renderer Unheard". The body of
// such a section is passed over, so the "nonsense 1" inside that renderer adds no second error.
ScriptError notCreated(int line)
{
    return {Compiler::CE_INVALIDPARAMETERS, line, ""};
}

std::string in(const std::string& header, const std::string& body)
{
    return inTechnique(header + " { " + body + "\n}");
}

using ScriptReadingTest = ScriptTest;

TEST_F(ScriptReadingTest, ABadLineIsReportedAndChangesNothing)
{
    struct Case
    {
        // Either "system", "technique", or the full header of a section that is to stand inside a
        // technique, such as "emitter Point".
        std::string section;
        std::string line;
        // The complete list in the order of reporting. An empty list means that the line is
        // accepted, yet still must not change what is written.
        Errors errors;
    };
    // The limits are probed from just outside. For fast_forward, 10010 / 0.1 gives 100100 steps
    // and 100010 / 1 gives 100010, both above 100000, while 1e39 is beyond the range of a float.
    // For the unsigned values, 0x100000000 and 4294967296 are the same number, 2^32, one more than
    // 32 bits can hold. An undefined variable yields two errors on one line: first the variable
    // itself, then the property that is left without values.
    const Case cases[] = {
        {"system", "scale_time fast", {invalid(2, "fast is not a valid Real")}},
        {"system", "scale_time nan", {invalid(2, "nan is not a valid Real")}},
        {"system", "scale_velocity 2 3", {miscounted(2, "scale_velocity must have 1")}},
        {"system", "smooth_lod 1", {invalid(2, "1 is not a valid bool")}},
        {"system", "category a b", {miscounted(2, "category must have 1")}},
        {"system", "fast_forward 1", {invalid(2, "1 is not a valid Vector2")}},
        {"system", "fast_forward 1 2 3", {miscounted(2, "fast_forward must have 2")}},
        {"system", "fast_forward inf 0.1", {unplayable(2, "inf 0.1")}},
        {"system", "fast_forward 1e39 0.1", {unplayable(2, "1e39 0.1")}},
        {"system", "fast_forward 1 1e-45", {unplayable(2, "1 1e-45")}},
        {"system", "fast_forward 10010 0.1", {unplayable(2, "10010 0.1")}},
        {"system", "fast_forward 100010 1", {unplayable(2, "100010 1")}},
        {"system", "fast_forward -1 0.1", {unplayable(2, "-1 0.1")}},
        {"system", "fast_forward 1 0", {unplayable(2, "1 0")}},
        {"system", "fast_forward 0 -0.1", {unplayable(2, "0 -0.1")}},
        {"system", "scale 5 2 nan", {invalid(2, "nan is not a valid Vector3")}},
        {"system", "scale 1 2", {invalid(2, "1 is not a valid Vector3")}},
        {"system", "scale 1 2 3 4", {miscounted(2, "scale must have 3")}},
        {"system", "lod_distances nan", {invalid(2, "nan is not a valid Real")}},
        {"system",
         "lod_distances $nothing",
         {{Compiler::CE_UNDEFINEDVARIABLE, 2, "$nothing"}, invalid(2, "No values found for lod_distances.")}},
        {"system", "Scale_time 2", {unknownProperty(2, "Scale_time")}},
        {"system", "keep_local", {strayToken(2)}},
        {"system", "emitter Point {\n}", {misplaced(2, "emitter")}},
        {"system", "material Nested {\n}", {misplaced(2, "material")}},
        {"system", "particle_system Nested {\n}", {misplaced(2, "particle_system")}},
        {"technique", "lod_index far", {invalid(2, "far is not a valid uint")}},
        {"technique", "visual_particle_quota -1", {invalid(2, "-1 is not a valid uint")}},
        {"technique", "emitted_emitter_quota -1", {invalid(2, "-1 is not a valid uint")}},
        {"technique", "emitted_affector_quota -1", {invalid(2, "-1 is not a valid uint")}},
        {"technique", "emitted_technique_quota 0x100000000", {invalid(2, "0x100000000 is not a valid uint")}},
        {"technique", "emitted_system_quota 4294967296", {invalid(2, "4294967296 is not a valid uint")}},
        {"technique", "spatial_hashtable_size -1", {invalid(2, "-1 is not a valid uint")}},
        {"technique", "camera_dependency default_particle_width", {unknownProperty(2, "camera_dependency")}},
        {"technique",
         "camera_dependency other {\n increase maybe\n min 1\n}",
         {invalid(3, "maybe is not a valid bool"), unknownProperty(4, "min")}},
        {"technique", "emitter {\n}", {notCreated(2)}},
        {"technique", "renderer Unheard {\n nonsense 1\n}", {notCreated(2)}},
        {"technique", "handler Plain {\n}", {misplaced(2, "handler")}},
        {"technique", "technique {\n}", {misplaced(2, "technique")}},
        {"technique",
         "pass {\n}\n target t {\n}\n target_output {\n}",
         {misplaced(2, "pass"), misplaced(4, "target"), misplaced(6, "target_output")}},
        {"technique", "abstract pass Unused {\n}", {}},
        {"emitter Point", "box_width 1", {unknownProperty(2, "box_width")}},
        {"emitter Point",
         "velocity $nothing",
         {{Compiler::CE_UNDEFINEDVARIABLE, 2, "$nothing"}, invalid(2, "No values found for velocity.")}},
        {"emitter Point", "colour 1 0", {miscounted(2, "colour must have between3 and 4")}},
        {"emitter Point", "colour 1 0 0 0 0", {miscounted(2, "colour must have between3 and 4")}},
        {"emitter Point", "orientation 0 1 0", {invalid(2, "0 is not a valid Quaternion")}},
        {"emitter Point", "range_end_orientation 0 1 0 0 0", {miscounted(2, "range_end_orientation must have 4")}},
        {"emitter Point", "emits emitter_particle a b", {miscounted(2, "emits must have 2")}},
        {"affector LinearForce", "force_aff_vector 1 2 3 4", {miscounted(2, "force_aff_vector must have 3")}},
        {"affector LinearForce", "force_application avarage", {invalid(2, "avarage is not a valid force_application")}},
        {"affector LinearForce", "affect_specialisation special_ttl", {}},
        {"affector LinearForce", "force_vectors 1 2 3", {unknownProperty(2, "force_vectors")}},
        {"affector LinearForce", "emission_rate dyn_random {\n}", {misplaced(2, "emission_rate")}},
        {"affector LinearForce", "affector LinearForce {\n}", {misplaced(2, "affector")}},
        {"renderer Plain",
         "texture_coords_set {\n texture_coords_define 0 0 1\n technique {\n}\n}",
         {invalid(3, "0 is not a valid Vector4"), strayToken(4)}},
        {"observer Plain", "handler Unheard {\n}", {notCreated(2)}},
        {"behaviour Plain", "enabled false", {unknownProperty(2, "enabled")}},
    };
    for (const Case& bad : cases)
    {
        // Names the offending script line when a check fails, since the cases share the same two
        // checks.
        SCOPED_TRACE(bad.line);
        // Builds the surroundings for this case. It is used for both the empty and the bad body,
        // so the two scripts differ in nothing but the tested line.
        const auto script = [&](const std::string& body)
        {
            return bad.section == "system"      ? inSystem(body)
                   : bad.section == "technique" ? inTechnique(body)
                                                : in(bad.section, body);
        };
        // The reference is written from a system with an empty body rather than spelled out,
        // because the writer also puts out things the script never set, such as "material
        // BaseWhite".
        const std::string untouched = manager().writeScript(define(script("")));
        EXPECT_EQ(compile(script("\n" + bad.line)), bad.errors);
        EXPECT_EQ(written(), untouched);
    }
    // One case opens a material inside a system. Besides being reported, it must not have reached
    // Ogre and created a material there.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().getByName("Nested"));
}

TEST_F(ScriptReadingTest, WhatStandsAroundAnErrorIsStillRead)
{
    EXPECT_THAT(compile(R"(system
        {
            nonsense 1
        }
        system Test
        {
            lod_distances 10 far 20
            technique
            {
                emitter Point first extra
                {
                    mass dyn_curved_linear
                    {
                        control_point 1 2
                        control_point 3 nan
                        colour 1 1 1
                        control_point 0 inf
                    }
                }
            }
        })"),
                ElementsAre(ScriptError{Compiler::CE_OBJECTNAMEEXPECTED, 1, ""}, testing::Field(&ScriptError::line, 7),
                            invalid(15, "nan is not a valid Vector2"), unknownProperty(16, "colour")));

    // The bad value "far" is dropped and its neighbours are kept. Distances are stored squared: 10
    // becomes 100 and 20 becomes 400.
    EXPECT_THAT(find()->getLodDistances(), ElementsAre(100, 400));
    // Control points stay in script order, so time 0 follows time 1. The infinite value is not
    // refused like the nan but written as the largest float.
    EXPECT_THAT(
        collapsed(written()),
        HasSubstr("emitter Point first { mass dyn_curved_linear { control_point 1 2 control_point 0 3.40282e+38 } }"));
}

TEST_F(ScriptReadingTest, OurSectionsOutsideOursAreReportedAndNotLeftToOgre)
{
    EXPECT_THAT(compile("emitter Point e {\n}\n affector LinearForce {\n}\n technique {\n}"),
                ElementsAre(misplaced(1, "emitter"), misplaced(3, "affector")));
    // The emitter and the renderer are reported by their own lines, 3 and 5, while the material,
    // technique and pass around them, which are Ogre's own sections, cause no error.
    EXPECT_THAT(compile("material M {\n technique {\n emitter Point {\n}\n renderer Plain {\n}\n pass {\n}\n}\n}"),
                ElementsAre(misplaced(3, "emitter"), misplaced(5, "renderer")));
}

TEST_F(ScriptReadingTest, ABodyConfiguresItsOwnObjectAfterANestedSection)
{
    // A complete system that opens a technique, an emitter and an extern of its own. If the reader
    // kept its current object in one place without restoring it, the lines after this text would
    // end up in Inner.
    const std::string nested = R"(
        system Inner
        {
            technique
            {
                emitter Point
                {
                }
                extern Plain
                {
                }
            }
        }
    )";
    // Inner is placed in front of a property at four levels: system, technique, emitter and
    // extern. Each following property must reach the outer object. Defining Inner four times over
    // is no error either.
    EXPECT_THAT(compile(inSystem(nested + "scale_time 2\n technique {" + nested + "lod_index 3\n emitter Point {" +
                                 nested + "mass 4\n}\n extern Plain {" + nested + "distance_threshold 5\n}\n}")),
                IsEmpty());

    EXPECT_EQ(collapsed(written()),
              "system Test { scale_time 2 technique { material BaseWhite lod_index 3 renderer Billboard { } "
              "emitter Point { mass 4 } extern Plain { distance_threshold 5 } } }");
    // Inner has to come out bare: a scale_time, lod_index, mass or distance_threshold here would
    // have been meant for Test.
    EXPECT_EQ(
        collapsed(written("Inner")),
        "system Inner { technique { material BaseWhite renderer Billboard { } emitter Point { } extern Plain { } } }");
}

TEST_F(ScriptReadingTest, NamesakesNestedInEachOtherLeaveTheOuterSectionIntact)
{
    EXPECT_THAT(compile(inTechnique("\n system Test {\n scale_time 5\n}\n lod_index 3")),
                ElementsAre(invalid(2, "system Test is nested in a system of the same name.")));
    EXPECT_EQ(find()->getTechnique(0)->getLodIndex(), 3);
    EXPECT_EQ(find()->getScaleTime(), 1);

    // For aliases the same nesting is no error, and using A afterwards yields the inner emitter.
    EXPECT_THAT(compile("alias A {\n emitter Point outer {\n alias A {\n emitter Point inner {\n}\n}\n mass 2\n}\n}"),
                IsEmpty());
    EXPECT_EQ(define(inTechnique("use_alias A"))->getTechnique(0)->getEmitter(0)->getName(), "inner");
}

TEST_F(ScriptReadingTest, AnAliasIsCopiedWhereItFitsAndPassedOverElsewhere)
{
    std::string script;
    std::string uses;
    // Makes one alias for each kind of section. The name comes from the first word, so "emitter
    // Point e" becomes my_emitter. The "ignored 1" line shows that a property directly in an alias
    // does no harm.
    for (const std::string section : {"renderer Plain", "emitter Point e", "affector LinearForce a", "observer Plain o",
                                      "behaviour Plain", "extern Plain x", "handler Plain h"})
    {
        const std::string kind = section.substr(0, section.find(' '));
        script += "alias my_" + kind + " {\n ignored 1\n" + section + " {\n}\n}\n";
        uses += "use_alias my_" + kind + "\n";
    }
    // Whole is an alias for a technique that itself uses all the others, so aliases are resolved
    // inside aliases too.
    script +=
        "alias Whole {\n technique t {\n" + uses + "emitter Point timed {\n enabled false\n duration 1\n}\n}\n}\n";
    // In the system, Whole fits and adds technique t, while my_emitter has no place there and is
    // passed over. In the second technique Whole does not fit, so that technique comes out with
    // nothing but its defaults.
    define(script + inSystem("use_alias Whole\n use_alias my_emitter\n technique {\n use_alias Whole\n}"));

    // The writer groups by kind: the emitter "timed" stands before the affector although the
    // script names it last.
    EXPECT_EQ(collapsed(written()),
              "system Test { technique t { material BaseWhite renderer Plain { } emitter Point e { } "
              "emitter Point timed { duration 1 enabled false } affector LinearForce a { } observer Plain o { } "
              "behaviour Plain { } extern Plain x { } } technique { material BaseWhite renderer Billboard { } } }");
    // A handler does not fit into a technique and so does not show in the text above. Its
    // registered type is checked instead.
    EXPECT_EQ(manager().getAlias("my_handler")->getAliasType(), IAlias::AliasType::EventHandler);
}

TEST_F(ScriptReadingTest, ASecondOfAKindReplacesTheFirst)
{
    // Covers three kinds of replacement: the affector ousts the emitter in the alias, the second
    // system Test ousts the first along with its scale_time 2, and the second renderer ousts the
    // first. None of them is reported.
    EXPECT_THAT(compile("alias A {\n emitter Point first {\n}\n affector LinearForce second {\n}\n}\n" +
                        inSystem("scale_time 2") +
                        inTechnique("renderer Plain {\n}\n renderer Billboard {\n sorting true\n}\n use_alias A")),
                IsEmpty());

    EXPECT_EQ(manager().getAlias("A")->getAliasType(), IAlias::AliasType::Affector);
    EXPECT_EQ(collapsed(written()), "system Test { technique { material BaseWhite renderer Billboard { sorting true } "
                                    "affector LinearForce second { } } }");
}

TEST_F(ScriptReadingTest, AnUnnamedAliasIsReportedButRegistered)
{
    EXPECT_THAT(compile("alias {\n emitter Point {\n}\n}"),
                ElementsAre(ScriptError{Compiler::CE_OBJECTNAMEEXPECTED, 1, ""}));
    EXPECT_EQ(manager().getAlias("")->getAliasType(), IAlias::AliasType::Emitter);
}

TEST_F(ScriptReadingTest, AnUnknownAliasEndsTheFileWithAnException)
{
    // From inside sub-sections, so that a sanitizer sees whether what they were building is freed.
    for (const std::string section : {"velocity dyn_random", "camera_dependency"})
    {
        const std::string failing = section + " {\n system Inner {\n use_alias Missing\n}\n}";
        // The exception leaves the compiler instead of becoming an entry in the error list, and
        // nothing after it in the text is read. That is why Later must not exist.
        EXPECT_THROW(compile(in("emitter Point", "mass 2\n" + failing) + "system Later {\n}"),
                     Ogre::InvalidParametersException);
        // What was read before the exception stays: the system is still there, with the emitter
        // and its mass.
        EXPECT_THAT(collapsed(written()), HasSubstr("emitter Point { mass 2 }"));
        EXPECT_EQ(find("Later"), nullptr);
    }
}

TEST_F(ScriptReadingTest, AnOverridingEnabledLineDecidesWhatAStartRestores)
{
    // The same line goes into the technique and into each part of it. Both systems call the
    // technique t, so when Test inherits from Off, Ogre lays the two bodies over each other and
    // the sections are merged instead of standing side by side.
    const auto body = [](const std::string& enabled)
    {
        const std::string line = "enabled " + enabled + "\n";
        return "technique t {\n" + line + "emitter Point {\n" + line + "}\n affector LinearForce {\n" + line +
               "}\n observer Plain {\n" + line + "}\n}\n";
    };
    // Off says false everywhere and Test says true everywhere. The checks come after play, so an
    // inherited false that survived as the value to go back to would show up here.
    play("abstract system Off {\n" + body("false") + "}\n system Test : Off {\n" + body("true") + "}");

    EXPECT_TRUE(technique()->isEnabled());
    EXPECT_TRUE(technique()->getEmitter(0)->isEnabled());
    EXPECT_TRUE(technique()->getAffector(0)->isEnabled());
    EXPECT_TRUE(technique()->getObserver(0)->isEnabled());
    // An abstract system serves for inheriting only and does not become a template.
    EXPECT_EQ(find("Off"), nullptr);
}

TEST_F(ScriptReadingTest, PositionIsAlsoTheOriginalPosition)
{
    const ParticleTechnique* read = define(inTechnique("position 1 2 3"))->getTechnique(0);
    EXPECT_EQ(read->originalPosition, Ogre::Vector3(1, 2, 3));
}

TEST_F(ScriptReadingTest, WhatIsStoredIsWhatTheScriptMeans)
{
    // Written back, these look as they were read, so only their stored form shows a reader that got them wrong.
    const std::string body = R"(
        camera_dependency default_particle_height { distance_threshold 10
            increase true
        }
        camera_dependency emission_rate { distance_threshold 20
        }
        renderer Plain { texture_coords_set { texture_coords_define 0 0 0.5 0.5
                texture_coords_define 0.5 0 0.5 0.5
            }
        }
        emitter Point { camera_dependency { increase true
            }
        }
        emitter Point { camera_dependency { distance_threshold 100
            }
        })";
    const ParticleTechnique* read = define(inTechnique(body))->getTechnique(0);

    EXPECT_EQ(read->getWidthCameraDependency(), nullptr);
    // Asserted, because the following lines dereference it. The distance 10 is stored squared, as
    // 100.
    ASSERT_NE(read->getHeightCameraDependency(), nullptr);
    EXPECT_EQ(read->getHeightCameraDependency()->getThreshold(), 100);
    EXPECT_TRUE(read->getHeightCameraDependency()->isIncrease());
    // The technique also holds a dependency for emission_rate, which must not turn up as its width
    // or depth.
    EXPECT_EQ(read->getDepthCameraDependency(), nullptr);

    // The script gives left, top, width and height, the rectangle holds left, top, right and
    // bottom. So 0.5 0 0.5 0.5 becomes 0.5, 0, 0.5 + 0.5 = 1, 0 + 0.5 = 0.5. The first set looks
    // the same in both forms, so it takes the second to tell them apart.
    EXPECT_THAT(read->getRenderer()->getTextureCoords(),
                ElementsAre(Ogre::FloatRect(0, 0, 0.5f, 0.5f), Ogre::FloatRect(0.5f, 0, 1, 0.5f)));

    const CameraDependency* rate = read->getEmitter(0)->getEmissionRateCameraDependency();
    // The first emitter sets only the direction, so this is the default threshold. The second sets
    // only the distance, 100, which is stored as 10000, and keeps the default direction.
    EXPECT_EQ(rate->getThreshold(), 1e12f);
    EXPECT_TRUE(rate->isIncrease());
    rate = read->getEmitter(1)->getEmissionRateCameraDependency();
    EXPECT_EQ(rate->getThreshold(), 10000);
    EXPECT_FALSE(rate->isIncrease());
}

TEST_F(ScriptReadingTest, ErrorsNameTheFileTheyStandIn)
{
    // Listens to the compiler for as long as it lives, because the file name of an error is passed
    // to the listener's callback.
    struct Recorder : Ogre::ScriptCompilerListener
    {
        // The former listener is fetched in the initialiser list, before this one takes its place.
        // The other way round, the object would remember itself.
        explicit Recorder(Ogre::ScriptCompilerManager& compilers)
            : compilers(compilers), previous(compilers.getListener())
        {
            compilers.setListener(this);
        }
        // Puts the former listener back. The compiler manager keeps a bare pointer and would
        // otherwise be left with one to a destroyed object.
        ~Recorder() override { compilers.setListener(previous); }

        // Turns each error into "file:line code", for example "effect.sf:5 9", so that one string
        // comparison covers all three.
        void handleError(Compiler*, Ogre::uint32 code, const Ogre::String& file, int line, const Ogre::String&) override
        {
            where.push_back(file + ":" + std::to_string(line) + " " + std::to_string(code));
        }

        Ogre::ScriptCompilerManager& compilers;
        Ogre::ScriptCompilerListener* previous;
        std::vector<std::string> where;
    };

    const TemporaryFolder folder;
    folder.write("library.inc", "abstract system Base {\n technique t {\n emitter Point {\n mass heavy\n }\n }\n}");
    folder.write("effect.sf", "import Base from \"library.inc\"\n\n system Fire : Base {\n technique t {\n"
                              " nonsense 1\n }\n}");
    // Has to exist before the folder is added, since the scripts are read during that call.
    const Recorder recorder(Ogre::ScriptCompilerManager::getSingleton());
    engine.addFolder(folder.path(), "Effects");

    // The abstract Base is not read on its own, so its bad line is reported once, through Fire.
    // The order of the two errors is left open.
    EXPECT_THAT(recorder.where, testing::UnorderedElementsAre("library.inc:4 7", "effect.sf:5 9"));
    // Errors in both files do not keep the template from being created.
    EXPECT_NE(find("Fire"), nullptr);
}

TEST_F(ScriptReadingTest, FilesBecomeTemplatesBesideOgresOwnScripts)
{
    const TemporaryFolder folder;
    // The variable is set here but used in the imported Base, so it has to be filled in after
    // inheriting: emission_rate $rate becomes 25 and force_vector 0 $rate 0 becomes 0 25 0.
    folder.write("effect.sf", R"(
        import Base from "library.inc"
        system Sparks : Base
        {
            set $rate 25
            technique t
            {
                use_alias Wind
            }
        })");
    folder.write("library.inc", R"(
        abstract system Base
        {
            technique t
            {
                material Glow
                emitter Point
                {
                    emission_rate $rate
                }
                affector LinearForce
                {
                    force_vector 0 $rate 0
                }
            }
        })");
    // Sorts after effect.sf by name although effect.sf needs its alias, so the test fails if files
    // were simply read in alphabetical order.
    folder.write("zephyr.sfa", "alias Wind {\n affector LinearForce {\n}\n}");
    // Uses technique and pass, and the compositor below uses target_output. These words are
    // refused within a particle technique but must still work in Ogre's own scripts.
    folder.write("glow.material", "material Glow {\n technique {\n pass {\n}\n pass {\n}\n}\n}");
    folder.write("bloom.compositor", "compositor Bloom {\n technique {\n target_output {\n input previous\n}\n}\n}");

    EXPECT_THAT(engine.addFolder(folder.path(), "Effects"), IsEmpty());

    EXPECT_EQ(
        collapsed(written("Sparks")),
        "system Sparks { technique t { material Glow renderer Billboard { } "
        "emitter Point { emission_rate 25 } affector LinearForce { force_vector 0 25 0 } affector LinearForce { } } }");
    EXPECT_EQ(find("Sparks")->getResourceGroupName(), "Effects");
    EXPECT_EQ(Ogre::MaterialManager::getSingleton().getByName("Glow", "Effects")->getTechnique(0)->getNumPasses(), 2);
    EXPECT_TRUE(Ogre::CompositorManager::getSingleton().getByName("Bloom", "Effects"));
}

TEST_F(ScriptReadingTest, OgresOwnParticleScriptsAreLeftToOgre)
{
    // Supplies Ogre's own Point emitter and LinearForce affector. Without their factories the
    // script below could not be built by Ogre at all.
    engine.root().loadPlugin(OGRE_PLUGIN_DIR "/Plugin_ParticleFX");
    Ogre::ParticleSystemManager& theirs = Ogre::ParticleSystemManager::getSingleton();
    theirs._initialise();

    // Inside a particle_system, emitter and affector belong to Ogre, so they must neither be
    // reported as misplaced nor be taken over. The counts that follow show that Ogre really built
    // them.
    EXPECT_THAT(compile("particle_system Theirs {\n emitter Point {\n}\n affector LinearForce {\n}\n}"), IsEmpty());
    EXPECT_EQ(theirs.getTemplate("Theirs")->getNumEmitters(), 1);
    EXPECT_EQ(theirs.getTemplate("Theirs")->getNumAffectors(), 1);
    theirs.removeAllTemplates();
}

TEST(ScriptSupportTest, LeavesOgreOnUnloadingAndComesBackOnce)
{
    // Has an engine of its own because it unloads the plugin.
    Engine engine;
    engine.root().unloadPlugin(Engine::PLUGIN);
    // With the plugin gone nobody reads the system, so not even the unknown property is reported.
    // That the same text gives an error after loading again proves the reader is back.
    EXPECT_THAT(engine.compile(inSystem("nonsense 1")), IsEmpty());

    engine.root().loadPlugin(Engine::PLUGIN);
    EXPECT_THAT(engine.compile(inSystem("nonsense 1")), ElementsAre(unknownProperty(1, "nonsense")));
    const Ogre::StringVector& patterns = Ogre::ScriptCompilerManager::getSingleton().getScriptPatterns();
    // Exactly once: if unloading left the pattern behind, loading again would list it a second
    // time.
    EXPECT_THAT(patterns, testing::Contains("*.sf").Times(1));
    EXPECT_THAT(patterns, testing::Contains("*.sfa").Times(1));
}

// Pins words to their positions in the table. A word inserted at slot 50, for instance, would move
// "technique" from 59 to 60 and be caught here.
TEST(ScriptKeywordsTest, KeepTheirSlots)
{
    // The first word of each group of slots, and the words that stand twice.
    const std::pair<std::size_t, std::string> slots[] = {{0, "group_mask"},
                                                         {40, "point"},
                                                         {45, "since_start_system"},
                                                         {46, "system"},
                                                         {59, "technique"},
                                                         {74, "renderer"},
                                                         {85, "emitter"},
                                                         {101, "start_texture_coords_range"},
                                                         {102, "end_texture_coords_range"},
                                                         {113, "affector"},
                                                         {120, "observer"},
                                                         {124, "handler"},
                                                         {125, "behaviour"},
                                                         {126, "extern"},
                                                         {127, "attachable_distance_threshold"},
                                                         {128, "control_point"},
                                                         {142, "camera_dependency"},
                                                         {143, "beam_update_interval"},
                                                         {201, "box_em_width"},
                                                         {230, "align_aff_resize"},
                                                         {245, "point"},
                                                         {324, "start_texture_coords_range"},
                                                         {325, "end_texture_coords_range"},
                                                         {337, "count_threshold"},
                                                         {345, "force_affector"},
                                                         {368, "physx_shape"},
                                                         {381, "Box"},
                                                         {420, "dynamic"},
                                                         {421, "scene_mesh_name"},
                                                         {424, "scene_node_position"}};
    for (const auto& [slot, keyword] : slots)
        EXPECT_EQ(SCRIPT_KEYWORDS.at(slot), keyword) << slot;

    std::map<std::string, int> uses;
    for (std::size_t slot = 0; slot < SCRIPT_KEYWORDS.size(); ++slot)
    {
        // The filled slots have to be without gaps from 0 to 424, and everything from 425 on has
        // to be empty.
        EXPECT_EQ(SCRIPT_KEYWORDS[slot].empty(), slot >= 425) << slot;
        ++uses[SCRIPT_KEYWORDS[slot]];
    }
    // All empty slots are counted under one entry, which would otherwise show up as a repeated
    // word.
    uses.erase("");
    std::erase_if(uses, [](const auto& entry) { return entry.second == 1; });
    // What is left are the words that occur more than once. The map sorts its keys, hence the
    // alphabetical order here.
    EXPECT_THAT(uses, ElementsAre(testing::Pair("end_texture_coords_range", 2), testing::Pair("point", 2),
                                  testing::Pair("start_texture_coords_range", 2)));
}

TEST(ScriptTranslatorManagerTest, TakesOurSectionsWhereTheyBelong)
{
    BuiltinScriptTranslatorManager translators;
    EXPECT_EQ(translators.getNumTranslators(), 10u);

    // Makes a bare section node without running the compiler. The node holds its parent as a plain
    // pointer, so top, alias and ogres are kept in variables for as long as their children are in
    // use.
    const auto section = [](Ogre::AbstractNode* parent, const std::string& keyword)
    {
        auto node = std::make_shared<Ogre::ObjectAbstractNode>(parent);
        node->cls = keyword;
        return node;
    };
    const auto top = section(nullptr, "system");
    // The cast yields null for a missing translator as well as for one of the wrong type, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<SystemTranslator*>(translators.getTranslator(top)), nullptr);
    // A property is turned down even under one of our systems, since only sections have
    // translators. The next line shows that keywords are case-sensitive.
    EXPECT_EQ(translators.getTranslator(std::make_shared<Ogre::PropertyAbstractNode>(top.get())), nullptr);
    EXPECT_EQ(translators.getTranslator(section(nullptr, "System")), nullptr);
    // The answer depends on the parent: technique is refused at the top level but accepted under
    // an alias below.
    EXPECT_EQ(translators.getTranslator(section(nullptr, "technique")), nullptr);
    EXPECT_EQ(translators.getTranslator(section(nullptr, "camera_dependency")), nullptr);

    const auto alias = section(nullptr, "alias");
    EXPECT_NE(dynamic_cast<AliasTranslator*>(translators.getTranslator(alias)), nullptr);
    EXPECT_NE(dynamic_cast<TechniqueTranslator*>(translators.getTranslator(section(alias.get(), "technique"))),
              nullptr);
    EXPECT_NE(dynamic_cast<ParticleEventHandlerTranslator*>(translators.getTranslator(section(alias.get(), "handler"))),
              nullptr);

    const auto ogres = section(nullptr, "particle_system");
    EXPECT_EQ(translators.getTranslator(section(ogres.get(), "emitter")), nullptr);
    EXPECT_EQ(translators.getTranslator(section(ogres.get(), "renderer")), nullptr);
    // A system is recognised even within Ogre's own section, where emitter and renderer are left
    // alone.
    EXPECT_NE(dynamic_cast<SystemTranslator*>(translators.getTranslator(section(ogres.get(), "system"))), nullptr);
}

} // namespace

} // namespace Sparkfield::Testing
