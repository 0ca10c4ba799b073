/*
 * Pins down the exact text that the script writer gives, and how it behaves when writing fails.
 * Most tests define or build a template, write it and compare the text, often after reading that
 * text back. To reach the serializer in the middle of a write, a test registers an Interlude and
 * writes a system with a "Point" emitter, which makes the writer call the test's own action. The
 * last test drives the stack of open sections directly, without any script.
 */
#include "Script/ScriptFixture.h"
#include "support/Files.h"

#include "ParticleEmitters/SparkfieldPointEmitter.h"
#include "SparkfieldDynamicAttributeFactory.h"

#include <algorithm>
#include <locale>

namespace Sparkfield::Testing
{

namespace
{

using testing::HasSubstr;

/// Stands in for the writer of "Point" emitters, which puts a test in the middle of a writeScript.
struct Interlude : PointEmitterFactory
{
    explicit Interlude(std::function<void(ParticleScriptSerializer&)> action) : action(std::move(action))
    {
        ParticleSystemManager::getSingleton().addEmitterFactory(this);
    }

    // Reached once for each "Point" emitter in the system being written, so a test needs such an
    // emitter for its action to run. The action finds the serializer as it stands inside an
    // emitter, with that section still open.
    void write(ParticleScriptSerializer* serializer, const IElement*) override { action(*serializer); }

    std::function<void(ParticleScriptSerializer&)> action;
};

template <class Action>
std::string failureOf(Action action)
{
    // Other kinds of exception pass through and fail the test. The source comes before the
    // description, so that a test can check which function threw as well as why.
    try
    {
        action();
    }
    catch (const Ogre::Exception& exception)
    {
        return exception.getSource() + ": " + exception.getDescription();
    }
    return "no exception";
}

using ScriptWritingTest = ScriptTest;

TEST_F(ScriptWritingTest, Layout)
{
    // A bar marks the end of a line that ends in blanks.
    std::string expected = R"(system Test
{
    fixed_timeout                               5
    lod_distances                               10 50 |
    technique |
    {
        material                                BaseWhite
        spatial_hashing_update_interval         0.05
        camera_dependency                       default_particle_width
        {
            distance_threshold                  500
        }
        renderer                                Plain
        {
            texture_coords_set
            {
            texture_coords_define               0.5 0 0.5 0.5
            }
        }
        emitter                                 Point |
        {
            velocity                            dyn_random
            {
                min                             0
                max                             1e+06
            }
            emits                               emitter_particle |
            camera_dependency                   emission_rate
            {
                increase                        true
            }
        }
        affector                                LinearForce wind
        {
            exclude_emitter                     a b |
            force_vector                        0 -9.81 0
        }
        observer                                Plain watcher
        {
            observe_until_event                 true
            handler                             Plain |
            {
            }
        }
        behaviour                               Plain
        {
        }
        extern                                  Plain outside
        {
            distance_threshold                  40
        }
    }
    technique second
    {
        material                                BaseWhite
        renderer                                Billboard
        {
        }
    }
}
)";
    // The same text is both input and expected output, so any difference in order, column or blank
    // shows. As each bar is erased, the sample cannot hold one that is meant to stay.
    std::erase(expected, '|');
    EXPECT_EQ(manager().writeScript(define(expected)), expected);
}

TEST_F(ScriptWritingTest, ColumnsAndTheSmallWriters)
{
    define(inTechnique("emitter Point {\n}"));
    const Interlude interlude(
        [](ParticleScriptSerializer& serializer)
        {
            serializer.setDefaultTabs(1, 2, 3, 4, 5);
            serializer.writeLine("a", "b", "c", "d", "e", -1, -1, -1, -1, -1);
            serializer.writeLine("a", "b", "c", 0, 0, 3);
            // With 36 letters behind an indent of 12, the key takes up the room that shorter keys
            // leave blank, yet one blank must still part it from its value.
            serializer.writeLine(std::string(36, 'k'), "v", 12, -1);

            const CameraDependency dependency(100, false);
            CameraDependencyWriter().write(&serializer, &dependency);
            PlainExtern attachable;
            attachable.setDistanceThreshold(7);
            AttachableWriter().write(&serializer, &attachable);
            const DynamicAttributeFixed attribute(250);
            // The attribute writer gets only a value to write; the word in front of it and its
            // indent come from the serializer, so both are set beforehand.
            serializer.setKeyword("speed");
            serializer.setIndentation(2);
            DynamicAttributeFactory().write(&serializer, &attribute);
        });

    // The expected text starts and ends with a line break, so the match covers whole lines and
    // would notice stray blanks at either end.
    EXPECT_THAT(written(), HasSubstr(R"(
 a                                              b   c   d   e
ab   c
            kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk v
            distance_threshold                  100
            distance_threshold                  7
  speed                                         250
)"));
}

TEST_F(ScriptWritingTest, AnyNameComesBack)
{
    // These names hold what the script syntax gives a meaning of its own: blanks, line ends,
    // braces, quotes, comment marks, backslashes and keywords. Each must be written so that it
    // reads back as a single name.
    for (const std::string name :
         {"plain/name.x", "two words", "tab\tand\nline end", "a:b", "{", "}", "say \"hi\"", "\"", "$x", "//x", "/*x",
          "a//b", "back\\slash", "a \\b", "set", "import", "abstract", "*"})
    {
        SCOPED_TRACE(name);
        ParticleSystem* source = manager().createParticleSystemTemplate(name, Ogre::RGN_DEFAULT);
        source->setCategory(name);
        source->setMainCameraName(name);
        ParticleTechnique* technique = source->createTechnique();
        technique->setName(name);
        technique->setMaterialName(name);
        ParticleEmitter* emitter = technique->createEmitter("Point");
        emitter->setName(name);
        emitter->setEmitsType(Particle::ParticleType::System);
        emitter->setEmitsName(name);
        technique->createAffector("LinearForce")->addEmitterToExclude(name);

        const std::string text = manager().writeScript(source);
        // The original goes before its text is read, which frees the name for the new template.
        // From here on, source and its parts are gone.
        manager().destroyAllParticleSystemTemplates();
        const ParticleSystem* read = define(text);
        EXPECT_EQ(read->getName(), name);
        EXPECT_EQ(read->getCategory(), name);
        // Writing again also covers the names without a check of their own, such as those of the
        // technique, the material and the excluded emitter.
        EXPECT_EQ(manager().writeScript(read), text);
    }
}

TEST_F(ScriptWritingTest, AFinalBackslashDoesNotSwallowTheScript)
{
    define(inSystem("scale_time 2"))->setCategory("my effects\\");
    // A backslash right before the closing quote would make that quote part of the name and draw
    // in the script that follows. The name is therefore expected back without it, whereas one in
    // the middle, as in "back\slash", is kept.
    EXPECT_EQ(define(written())->getCategory(), "my effects");
}

TEST_F(ScriptWritingTest, NumbersIgnoreTheGlobalLocale)
{
    // Under this facet 1234.5 would be written as "1.234,5" and 100000 as "100.000", which a
    // script could not read back as the same numbers.
    struct Continental : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    define(inSystem("scale 1234.5 1 1\n lod_distances 1.5\n technique {\n visual_particle_quota 100000\n}"));
    const std::string classic = written();

    // The new locale owns the facet and deletes it with its last copy. The text to compare with
    // was written before the switch.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Continental));
    // An EXPECT lets the test go on after a mismatch, so that the global locale is still put back
    // for the tests that follow.
    EXPECT_EQ(written(), classic);
    std::locale::global(previous);
}

TEST_F(ScriptWritingTest, WhatOnlyCodeCanSetUp)
{
    ParticleTechnique* technique = create()->createTechnique();
    technique->setMaterialName("NewSoft_Smoke");
    // An emitter without a velocity attribute is expected to be written as "velocity 1".
    technique->createEmitter("Point")->setDynVelocity(nullptr);
    technique->createEmitter("Point")->setEnabled(true);
    technique->getEmitter(1)->setEnabled(false);
    technique->createObserver("Plain");
    technique->createExtern("Plain");
    // With its factory gone the observer has no writer, and the expected text leaves it out while
    // the extern after it is still written.
    manager().removeObserverFactory("Plain");

    EXPECT_EQ(collapsed(manager().writeScript(system)),
              "system " + system->getName() +
                  " { technique { material NewSoft_Smoke renderer Billboard { } "
                  "emitter Point { velocity 1 } emitter Point { } extern Plain { } } }");

    // The same material now loses its "NewSoft_" in the text, which it kept above while soft
    // particles were off.
    technique->getRenderer()->setUseSoftParticles(true);
    EXPECT_THAT(collapsed(manager().writeScript(system)), HasSubstr("material Smoke "));
}

TEST_F(ScriptWritingTest, AFileIsReplacedOnlyByACompleteScript)
{
    const TemporaryFolder folder;
    // The old content is longer than the new script, so a write that did not cut the file would
    // leave a tail of x's behind.
    const std::filesystem::path file = folder.write("my_effect.sf", std::string(5000, 'x'));
    ParticleScriptSerializer& serializer = *manager().getParticleScriptSerializer();
    // The path is put before the file name as it stands, without a separator: "my_" and
    // "effect.sf" give "my_effect.sf".
    serializer.setPath(folder.path() / "my_");
    const std::string text = manager().writeScript(define(inTechnique("emitter Point {\n}")));

    manager().writeScript(find(), "effect.sf");
    EXPECT_EQ(readFile(file), text);

    const std::string source = "ParticleScriptSerializer::writeScript: ";
    EXPECT_EQ(failureOf([&] { manager().writeScript(find("Wrong"), "effect.sf"); }),
              source + "SF: Cannot write a null particle system.");
    EXPECT_EQ(failureOf([&] { manager().writeScript(find(), "missing/effect.sf"); }),
              source + "SF: Cannot write script file '" + folder.path().string() + "/my_missing/effect.sf'.");

    // The emitter is section 5, so asking for 4 throws halfway through the script. Afterwards no
    // section may be left open and the file must still hold the earlier text.
    const Interlude failing([](ParticleScriptSerializer& inside)
                            { inside.context.validateCurrentSectionName("4", "Me"); });
    EXPECT_EQ(failureOf([&] { manager().writeScript(find(), "effect.sf"); }),
              "Me: Invalid section, expected 5 but validated section is 4");
    EXPECT_FALSE(serializer.context.hasOpenSections());
    EXPECT_EQ(readFile(file), text);

    // Without an emitter this system does not reach the failing action, which is still registered.
    const ParticleSystem* empty = define(inSystem(""));
    EXPECT_EQ(manager().writeScript(empty), "system Test\n{\n}\n");
    // On Linux, /dev/full opens normally but refuses every write for lack of space. So short a
    // text can wait in a buffer, so the failure may show only when that is flushed.
    serializer.setPath("/dev/");
    EXPECT_THROW(manager().writeScript(empty, "full"), Ogre::IOException);
}

TEST(WriterContextTest, KnowsTheOpenSectionsAndTheOneClosedLast)
{
    IElement outer;
    IElement inner;
    Context context;
    EXPECT_THROW(context.validateCurrentSectionName(""), Ogre::InvalidParametersException);

    context.beginSection("3", &outer, "outer");
    EXPECT_EQ(context.getParentSectionElement(), nullptr);
    context.beginSection("3", &inner, "inner");
    EXPECT_EQ(context.getCurrentSectionElement(), &inner);
    EXPECT_EQ(context.getParentSectionElementName(), "outer");
    // Two open sections share the name "3", and the search gives the outer one.
    EXPECT_EQ(context.getSectionElement("3"), &outer);
    EXPECT_EQ(context.getSectionElement("4"), nullptr);
    EXPECT_NO_THROW(context.validateCurrentSectionName("3"));

    context.endSection();
    EXPECT_EQ(context.getPreviousSectionElementName(), "inner");
    context.endSection();
    // One call more than there are sections: it must do no harm and must leave the section closed
    // last as it was.
    context.endSection();
    EXPECT_EQ(context.getPreviousSectionElement(), &outer);
    EXPECT_EQ(context.getCurrentSectionName(), "");
}

} // namespace

} // namespace Sparkfield::Testing
