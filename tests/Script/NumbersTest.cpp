/*
 * Checks how scripts read numbers: which ones a keyword accepts, how a refusal is worded and on
 * which line, and that a refused value leaves the effect as it was. The tests write the section
 * once without the line in question and once with it, then compare the two texts. Each script
 * defines the same system, Test, so its template is destroyed before the next script is compiled.
 * One test walks the property tables of the registered types, so a new keyword is covered without
 * a row of its own.
 */
#include "Script/ScriptFixture.h"
#include "support/RegisteredTypes.h"

#include "ParticleRenderers/SparkfieldBeamRenderer.h"

#include <algorithm>
#include <set>

namespace Sparkfield::Testing
{

namespace
{

using Errors = std::vector<ScriptError>;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The number of the script's line that begins with `text`.
int lineOf(const std::string& script, const std::string& text)
{
    const std::size_t at = script.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return 1 + int(std::count(script.begin(), script.begin() + std::ptrdiff_t(at), '\n'));
}

std::string lastWord(const std::string& text)
{
    // Without a space the search gives npos, and npos + 1 wraps to 0, which returns the whole
    // text.
    return text.substr(text.find_last_of(' ') + 1);
}

/// A refused line has one error, and the keyword is never reported as unknown.
testing::Matcher<const Errors&> refusal(int line, const std::string& message)
{
    return ElementsAre(invalid(line, message));
}

/// Every section that can be given a line, with its table: the common ones, then each registered type's.
std::vector<std::pair<std::string, const PropertyTable*>> everyTable(const Engine& engine)
{
    // Pairs the text that opens a section with the table that describes it. The common sections
    // name a concrete type where the script needs one, such as Point for an emitter.
    std::vector<std::pair<std::string, const PropertyTable*>> tables{
        {"system", &CommonProperties::system()},           {"technique", &CommonProperties::technique()},
        {"renderer Plain", &CommonProperties::renderer()}, {"emitter Point", &CommonProperties::emitter()},
        {"affector Jet", &CommonProperties::affector()},   {"observer Plain", &CommonProperties::observer()},
        {"extern Plain", &CommonProperties::attachable()},
    };
    const std::vector<RegisteredType> types = registeredTypes(engine);
    // Guards against an empty registry, with which the loops over the tables would pass while
    // checking little.
    EXPECT_GE(types.size(), 7u);
    for (const RegisteredType& type : types)
        tables.emplace_back(type.section, type.factory->getPropertyTable());
    return tables;
}

class ScriptNumbersTest : public ScriptTest
{
protected:
    /// The section with this body, as written back.
    std::string writtenWith(const std::string& section, const std::string& body = "")
    {
        // The text is taken before the template is destroyed, which frees the name Test for the
        // caller's own script.
        const std::string text = manager().writeScript(define(scriptWith(section, body)));
        manager().destroyParticleSystemTemplate("Test");
        return text;
    }
};

TEST_F(ScriptNumbersTest, ACountThatIsNoWholeNumberInItsFieldsRangeIsAnErrorAndKeepsTheDefault)
{
    struct Case
    {
        std::string section;
        std::string line;
        /// The line as written back; none if it is refused.
        std::string accepted;
    };
    // Refused numbers include those that would fit only after wrapping: 65541 would become 5 in 16
    // bits, 70000 would become 4464, and 256 would become 0 in 8 bits. A leading zero does not
    // mean octal, so 010 is 10, and neither hexadecimal nor exponents are read. Some fields have
    // tighter bounds than their type: max_elements starts at 2, and a beam's number_of_segments
    // ends at 100. For a new accepted row pick a number other than the default, which may not be
    // written back.
    const Case cases[] = {
        {"technique", "visual_particle_quota 1e39", ""},
        {"technique", "visual_particle_quota 2.5", ""},
        {"technique", "visual_particle_quota -1", ""},
        {"technique", "visual_particle_quota 4294967296", ""},
        {"technique", "visual_particle_quota 4294967295", "visual_particle_quota 4294967295"},
        {"technique", "visual_particle_quota 010", "visual_particle_quota 10"},
        {"technique", "visual_particle_quota +3", "visual_particle_quota 3"},
        {"technique", "visual_particle_quota 100.0", "visual_particle_quota 100"},
        {"technique", "visual_particle_quota 0x10", ""},
        {"technique", "visual_particle_quota 1e3", ""},
        {"technique", "visual_particle_quota 3abc", ""},
        {"technique", "visual_particle_quota +-3", ""},
        {"technique", "visual_particle_quota 3.05", ""},
        {"technique", "emitted_emitter_quota 1e39", ""},
        {"technique", "emitted_emitter_quota 2.5", ""},
        {"technique", "lod_index 1e39", ""},
        {"technique", "lod_index 2.5", ""},
        {"technique", "lod_index 65536", ""},
        {"technique", "lod_index -1", ""},
        {"technique", "lod_index 65535", "lod_index 65535"},
        {"technique", "spatial_hashing_cell_overlap 65536", ""},
        {"technique", "spatial_hashing_cell_dimension 65536", ""},
        {"technique", "spatial_hashing_cell_dimension 65535", "spatial_hashing_cell_dimension 65535"},
        {"technique", "spatial_hashtable_size 4294967296", ""},
        {"renderer Billboard", "texture_coords_rows 4294967296", ""},
        {"renderer Billboard", "texture_coords_rows 256", ""},
        {"renderer Billboard", "texture_coords_columns 255", "texture_coords_columns 255"},
        {"renderer Billboard", "texture_coords_columns 256", ""},
        {"renderer Plain", "render_queue_group 300", ""},
        {"renderer Plain", "render_queue_group 256", ""},
        {"renderer Plain", "render_queue_group 255", "render_queue_group 255"},
        {"renderer Beam", "number_of_segments 4294967296", ""},
        {"renderer Beam", "beam_number_segments 2.5", ""},
        {"renderer Beam", "number_of_segments 50", "number_of_segments 50"},
        {"renderer Beam", "max_elements -1", ""},
        {"renderer Beam", "max_elements 0", ""},
        {"renderer Beam", "beam_max_elements 1", ""},
        {"renderer Beam", "max_elements 2", "max_elements 2"},
        {"renderer Beam", "max_elements 4294967295", "max_elements 4294967295"},
        {"renderer Beam", "number_of_segments 101", ""},
        {"renderer Beam", "beam_number_segments 65536", ""},
        {"renderer Beam", "number_of_segments 4294967295", ""},
        {"renderer Beam", "number_of_segments 100", "number_of_segments 100"},
        {"renderer Beam", "number_of_segments 0", "number_of_segments 0"},
        {"renderer RibbonTrail", "max_elements 4294967296", ""},
        {"renderer RibbonTrail", "ribbontrail_max_elements 1e39", ""},
        {"renderer RibbonTrail", "max_elements 0", ""},
        {"renderer RibbonTrail", "ribbontrail_max_elements 1", ""},
        {"renderer RibbonTrail", "max_elements 2", "max_elements 2"},
        {"renderer RibbonTrail", "ribbontrail_max_elements 20", "max_elements 20"},
        {"emitter Point", "texture_coords 65536", ""},
        {"emitter Point", "end_texture_coords_range -1", ""},
        {"emitter Point", "start_texture_coords_range 65535", "start_texture_coords_range 65535"},
        {"emitter Point", "start_texture_coords 65536", ""},
        {"emitter Point", "end_texture_coords 65536", ""},
        {"emitter Vertex", "step 70000", ""},
        {"emitter Vertex", "number_of_iterations 2.5", ""},
        {"emitter Vertex", "vertex_em_iterations 65536", ""},
        {"emitter Vertex", "number_of_segments 65536", ""},
        {"emitter Vertex", "number_of_segments 5", "number_of_segments 5"},
        {"affector TextureAnimator", "texture_coords_end 65541", ""},
        {"affector TextureAnimator", "texture_coords_start 65536", ""},
        {"affector TextureAnimator", "end_texture_coords_range 65535", "end_texture_coords_range 65535"},
        {"affector ForceField", "octaves 65538", ""},
        {"affector ForceField", "octaves 65536", ""},
        {"affector ForceField", "forcefield_size 1e39", ""},
        {"affector ForceField", "forcefield_size 16", "forcefield_size 16"},
        {"observer OnEventFlag", "event_flag 4294967296", ""},
        {"observer OnEventFlag", "event_flag 2.5", ""},
        {"observer OnCount", "count_threshold equals 2.5", ""},
        {"observer OnCount", "count_threshold greater_than -1", ""},
        {"observer OnCount", "count_threshold equals 4294967296", ""},
        {"observer OnCount", "count_threshold equals 3", "count_threshold equals 3"},
        {"handler DoPlacementParticle", "number_of_particles 4294967296", ""},
        {"handler DoPlacementParticle", "number_of_particles 1e39", ""},
        {"handler DoPlacementParticle", "number_of_particles 7", "number_of_particles 7"},
    };
    for (const Case& count : cases)
    {
        SCOPED_TRACE(count.section + ": " + count.line);
        // The section without the line, and so with its defaults, is what a refused count has to
        // leave behind.
        const std::string before = writtenWith(count.section);
        const std::string script = scriptWith(count.section, count.line);
        const Errors errors = compile(script);
        const std::string after = written();
        if (count.accepted.empty())
        {
            // The value is the last word of each row, even where a comparison stands before it, as
            // in count_threshold equals 2.5.
            EXPECT_THAT(errors, refusal(lineOf(script, count.line), lastWord(count.line) + " is not a valid uint"));
            EXPECT_EQ(after, before);
        }
        else
        {
            EXPECT_THAT(errors, IsEmpty());
            // Spacing is collapsed on both sides because the writer lines values up in columns.
            // The accepted text can differ from the input, as for ribbontrail_max_elements, which
            // is written as max_elements.
            EXPECT_THAT(collapsed(after), HasSubstr(collapsed(count.accepted)));
        }
        manager().destroyParticleSystemTemplate("Test");
    }
}

TEST_F(ScriptNumbersTest, ARefusedValueIsNamedAsWrittenAndChangesNothing)
{
    struct Case
    {
        std::string section;
        std::string lines;
        // Empty for a single line, which is then itself the one reported. Otherwise it holds the
        // start of the faulty line within the block.
        std::string message;
        /// The line that is reported, where there are several.
        std::string reported = "";
    };
    // The message names the word exactly as written, and the type that was wanted, not the
    // keyword. A negative max_velocity is the exception: it is a proper number, so the keyword
    // stands in place of the type. Scripts refuse even -inf here, whereas setMaxVelocity turns it
    // into a cap of 0.
    const Case cases[] = {
        {"emitter Point", "colour nan 1 1 1", "nan is not a valid Colour"},
        {"emitter Point", "colour 0.5 nan 1", "nan is not a valid Colour"},
        {"emitter Point", "colour 1 1 1 nan", "nan is not a valid Colour"},
        {"emitter Point", "start_colour_range 1 red 1", "red is not a valid Colour"},
        {"renderer RibbonTrail", "initial_colour 1 nan 1", "nan is not a valid Colour"},
        {"emitter Point", "mass nan", "nan is not a valid Real"},
        {"emitter Point", "orientation 1 0 nan 0", "nan is not a valid Quaternion"},
        {"emitter Point", "direction 0 1 nancy", "nancy is not a valid Vector3"},
        {"emitter Point", "velocity dyn_curved_linear {\n control_point 0 1\n control_point 0 nan\n}",
         "nan is not a valid Vector2", "control_point 0 nan"},
        {"emitter Point", "velocity dyn_curved_linear {\n control_point nan 0\n}", "nan is not a valid Vector2",
         "control_point nan"},
        {"emitter Circle", "normal 0 nan 1", "nan is not a valid Vector3"},
        {"system", "fast_forward 5 nan", "nan is not a valid Vector2"},
        {"system", "smooth_lod yes_please", "yes_please is not a valid bool"},
        {"technique", "position 1 nan 3", "nan is not a valid Vector3"},
        {"technique", "max_velocity -5", "-5 is not a valid max_velocity"},
        {"technique", "max_velocity -1e15", "-1e15 is not a valid max_velocity"},
        {"technique", "max_velocity -3e38", "-3e38 is not a valid max_velocity"},
        {"technique", "max_velocity -inf", "-inf is not a valid max_velocity"},
        {"renderer Plain", "texture_coords_set {\n texture_coords_define 0 0 1 nan\n}", "nan is not a valid Vector4",
         "texture_coords_define"},
        {"affector Scale2", "time_scale nan 1", "nan is not a valid Vector2"},
        {"observer OnVelocity", "velocity_threshold less_than nan", "nan is not a valid Real"},
        {"handler DoEnableComponent", "enable_component affector_component e maybe", "maybe is not a valid bool"},
    };
    for (const Case& bad : cases)
    {
        SCOPED_TRACE(bad.section + ": " + bad.lines);
        const std::string reported = bad.reported.empty() ? bad.lines : bad.reported;
        std::string others = bad.lines;
        // Removes the reported line and keeps its line break. If no break follows, find gives npos
        // and erase stops at the end of the text. For the curve with the points 0 1 and 0 nan, the
        // first point remains, so the comparison demands that it survives the refusal of the
        // second.
        others.erase(others.find(reported), others.find('\n', others.find(reported)) - others.find(reported));
        const std::string before = writtenWith(bad.section, others);

        const std::string script = scriptWith(bad.section, bad.lines);
        EXPECT_THAT(compile(script), refusal(lineOf(script, reported), bad.message));
        EXPECT_EQ(written(), before);
        manager().destroyParticleSystemTemplate("Test");
    }
}

TEST_F(ScriptNumbersTest, EveryKeywordTakesAValueOrRefusesItWithOneErrorThatNamesIt)
{
    // The word stands after as many numbers as a line may need before a value of the wrong kind is reached.
    const std::string values[] = {"wide", "1 wide", "1 1 wide", "1 1 1 wide", "1 1 1 1 wide"};
    // An unknown word keeps these as they are, and is no error.
    const std::set<std::string_view> quiet{Keyword::Emits, Keyword::AffectSpecialisation, Keyword::ObserveParticleType};
    // A refusal either names the word or complains about the number of values. Both are allowed
    // for a single line, but a keyword that only ever complains about the number would fail the
    // check after the loop.
    const auto namesTheWord = testing::Field(&ScriptError::message, testing::StartsWith("SF Compiler: wide is not"));
    const auto countsTheValues = testing::Field(&ScriptError::message, HasSubstr(" must have "));

    for (const auto& [section, table] : everyTable(engine))
    {
        // Written once for each section, as a baseline that shows whether a line without an error
        // had any effect.
        const std::string untouched = writtenWith(section);
        for (const Property& row : table->getRows())
        {
            // An alias or a mesh that is missing raises an exception, which ends the file.
            if (!row.readsLines() || row.hasKeyword(Keyword::UseAlias) ||
                (section == "emitter MeshSurface" && row.hasKeyword(Keyword::MeshName)))
                continue;
            // Every spelling is tried, so an older keyword must report errors as well as the
            // current one does.
            for (const std::string_view keyword : row.getKeywords())
            {
                bool named = false;
                bool takesAnyWord = false;
                for (const std::string& value : values)
                {
                    const std::string line = std::string(keyword) + " " + value;
                    SCOPED_TRACE(section + ": " + line);
                    const std::string script = scriptWith(section, line);
                    const Errors errors = compile(script);
                    // Stops the test at once, since the code below looks only at the first error.
                    ASSERT_LE(errors.size(), 1u);
                    if (errors.empty())
                    {
                        // A line that is accepted must show in the written text. If it does not,
                        // the value was dropped without telling the author of the script.
                        const bool taken = written() != untouched;
                        EXPECT_TRUE(taken || quiet.contains(keyword)) << "passed over without an error";
                        // Only the bare word counts here: a keyword that takes it, such as one for
                        // a name, has no wrong word to report.
                        takesAnyWord |= taken && value == values[0];
                    }
                    else
                    {
                        EXPECT_EQ(errors[0].line, lineOf(script, line));
                        EXPECT_THAT(errors[0], AnyOf(namesTheWord, countsTheValues));
                        named |= testing::Matches(namesTheWord)(errors[0]);
                    }
                    manager().destroyParticleSystemTemplate("Test");
                }
                // One of the five lines has to name the word. For a keyword with three numbers
                // that can be 1 1 wide, where the word stands in the third place, even if shorter
                // lines are refused for their number of values.
                EXPECT_TRUE(named || takesAnyWord || quiet.contains(keyword))
                    << section << ": no line names the word that " << keyword << " refuses";
            }
        }
    }
}

TEST_F(ScriptNumbersTest, ACountsBoundsHoldForScriptsAndNotForCode)
{
    BeamRenderer beam;
    // Code may set 1, which a script may not, and the beam keeps it. The 101 segments are cut to
    // the maximum, where a script would get an error.
    beam.setMaxChainElements(1);
    beam.setNumberOfSegments(101);
    EXPECT_EQ(beam.getMaxChainElements(), 1u);
    EXPECT_EQ(beam.getNumberOfSegments(), BeamRenderer::MAX_NUMBER_OF_SEGMENTS);
}

TEST_F(ScriptNumbersTest, AListOrATableRowNamesTheValueItPassesOver)
{
    EXPECT_THAT(compile(inSystem("lod_distances 10 nan 20")), ElementsAre(invalid(1, "nan is not a valid Real")));
    // The distances are held as squares: 10 and 20 become 100 and 400, and the nan between them is
    // dropped.
    EXPECT_THAT(find()->getLodDistances(), ElementsAre(100, 400));

    // Each component that is no number stays 1, as effects have it.
    const std::string script = scriptWith("affector Colour", "time_colour 0.5 0 nan 0 0");
    EXPECT_THAT(compile(script), ElementsAre(invalid(lineOf(script, "time_colour"), "nan is not a valid Colour")));
    // The first number is the time and the other four are the colour, so the nan is the green
    // component. It becomes 1 while the rest of the row is kept, unlike a single colour, which is
    // refused as a whole.
    EXPECT_THAT(collapsed(written()), HasSubstr("time_colour 0.5 0 1 0 0"));
}

} // namespace

} // namespace Sparkfield::Testing
