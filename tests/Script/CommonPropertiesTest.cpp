/*
 * Lists lines for the keywords that the common script sections understand, each with the text
 * expected once the section has been read and written again. A row with one string expects its own
 * text back, a second string gives the form that is written instead, and an empty second string
 * means that nothing is written, as the section still has its defaults. A row with line breaks
 * puts several lines into one section, which shows how repeated lines combine.
 */
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{

namespace
{

// A trailing f on a number is accepted, and six significant digits are written, so 1.2345678 comes
// back as 1.23457. Repeated lod_distances add up instead of replacing each other, and infinity
// becomes the largest float. An empty camera name counts as set and is written, whereas an empty
// category is the default and is not. For fast_forward only 0 0 is left out; 0 0.1 is kept.
const RoundTripRows systemRows{"system",
                               {
                                   {"keep_local true"},
                                   {"fixed_timeout 5"},
                                   {"iteration_interval 0.02"},
                                   {"nonvisible_update_timeout 3"},
                                   {"smooth_lod on", "smooth_lod true"},
                                   {"fast_forward 2 0.1"},
                                   {"fast_forward 0 0.1"},
                                   {"fast_forward 0 0", ""},
                                   {"fast_forward 10000 0.1"},
                                   {"fast_forward 1 1e-05"},
                                   {"main_camera_name Camera"},
                                   {"main_camera_name \"\""},
                                   {"scale_velocity 1.5f", "scale_velocity 1.5"},
                                   {"scale_time 1.2345678", "scale_time 1.23457"},
                                   {"scale 1 1 2"},
                                   {"tight_bounding_box true"},
                                   {"category \"fire and smoke\""},
                                   {"lod_distances 10 50\n lod_distances 70", "lod_distances 10 50 70"},
                                   {"lod_distances inf", "lod_distances 3.40282e+38"},
                                   {"keep_local false\n fixed_timeout -1\n scale 1 1 1\n category \"\"", ""},
                               }};

// The last of several enabled lines wins. Reals beyond the range of a float are held at its
// limits, and a count may be written as 100.0 because its fraction is zero. A max_velocity of 0 is
// written, since a cap of 0 differs from no cap. A camera dependency without any values comes back
// as an empty block, but one on emission_rate, which is a keyword of emitters, leaves no trace
// here.
const RoundTripRows techniqueRows{
    "technique",
    {
        {"enabled false"},
        {"enabled false\n enabled true", ""},
        {"enabled true\n enabled false", "enabled false"},
        {"position 1 2 3"},
        {"position 1e50 -inf 0", "position 3.40282e+38 -3.40282e+38 0"},
        {"keep_local true"},
        {"visual_particle_quota 4294967295"},
        {"visual_particle_quota 100.0", "visual_particle_quota 100"},
        {"emitted_emitter_quota 1\n emitted_technique_quota 2\n emitted_affector_quota 3\n emitted_system_quota 4"},
        {"material Fire/Spark"},
        {"material \"\""},
        {"lod_index 65535"},
        {"default_particle_width 1\n default_particle_height 2\n default_particle_depth 3"},
        {"spatial_hashing_cell_dimension 20\n spatial_hashing_cell_overlap 2\n spatial_hashtable_size 100"},
        {"spatial_hashing_update_interval 0.05"},
        {"max_velocity 9999"},
        {"max_velocity 0"},
        {"camera_dependency default_particle_width {\n distance_threshold 500\n increase true\n }"},
        {"camera_dependency default_particle_height {\n }\n camera_dependency default_particle_depth {\n increase "
         "true\n }"},
        {"camera_dependency emission_rate {\n increase true\n }", ""},
    }};

// A dynamic value stays dynamic even if it can only yield the default, as with a random rate from
// 10 to 10. An unknown dynamic type gives 0 and not the default velocity of 100, while unknown
// words inside a known type are passed over and leave its defaults. In the emits row the name a
// survives although its type is refused, and the next line supplies the type. Older keywords such
// as range_start_orientation are read but written in the current form, and a colour of three
// numbers gets an alpha of 1.
const RoundTripRows emitterRows{
    "emitter Point",
    {
        {"emission_rate 1\n angle 2\n time_to_live 4\n mass 5\n velocity 100.5"},
        {"emission_rate 10\n angle 20\n time_to_live 3\n mass 1\n velocity 100", ""},
        {"duration 0\n repeat_delay 0"},
        {"all_particle_dimensions 0\n particle_width 1\n particle_height 2\n particle_depth 0"},
        {"emission_rate dyn_random {\n min 10\n max 10\n }"},
        {"angle dyn_curved_linear {\n control_point 0 20\n control_point 1 40\n }"},
        {"mass dyn_curved_spline {\n }"},
        {"velocity dyn_oscillate {\n oscillate_frequency 2\n oscillate_phase 3\n oscillate_base 4\n"
         " oscillate_amplitude 5\n oscillate_type square\n }"},
        {"velocity dyn_oscillate {\n min x\n oscillate_type saw\n }",
         "velocity dyn_oscillate { oscillate_frequency 1 oscillate_phase 0 oscillate_base 0 oscillate_amplitude 1"
         " oscillate_type sine }"},
        {"velocity dyn_unknown {\n min 5\n }", "velocity 0"},
        {"duration 2\n duration dyn_random {\n max 1\n }", "duration dyn_random { min 0 max 1 }"},
        {"enabled true\n enabled false", "enabled false"},
        {"position 1 2 3\n keep_local true\n direction 0 0 5\n orientation 0 1 0 0"},
        {"range_start_orientation 0 1 0 0", "start_orientation_range 0 1 0 0"},
        {"range_end_orientation 0 0 1 0", "end_orientation_range 0 0 1 0"},
        {"start_orientation_range 1 0 0 0\n end_orientation_range 1 0 0 0"},
        {"emits emitter_particle \"little one\""},
        {"emits technique_particle"},
        {"emits affector_particle a"},
        {"emits nonsense a\n emits system_particle", "emits system_particle a"},
        {"emits visual_particle a", ""},
        {"start_texture_coords 1", "start_texture_coords_range 1"},
        {"end_texture_coords 3", "end_texture_coords_range 3"},
        {"start_texture_coords_range 0\n end_texture_coords_range 0"},
        {"texture_coords 65535"},
        {"start_colour_range 0 0 0 1\n end_colour_range 1 1 1 1"},
        {"start_colour_range 0 0 0 1\n end_colour_range 1 0 0 0.5", "end_colour_range 1 0 0 0.5"},
        {"colour 1 0 0", "colour 1 0 0 1"},
        {"auto_direction true\n force_emission true"},
        {"camera_dependency anything {\n distance_threshold 100\n }",
         "camera_dependency emission_rate { distance_threshold 100 }"},
    }};

// An unknown specialisation leaves the one set before it, while special_default puts the default
// back, so nothing is written. Excluded emitters gather over several lines: a is kept once
// although it is named twice, and an empty name is kept in quotes.
const RoundTripRows affectorRows{
    "affector LinearForce",
    {
        {"enabled false\n position 1 2 3\n mass_affector 2"},
        {"enabled false\n enabled true", ""},
        {"affect_specialisation special_ttl_increase"},
        {"affect_specialisation special_ttl_decrease\n affect_specialisation other",
         "affect_specialisation special_ttl_decrease"},
        {"affect_specialisation special_ttl_decrease\n affect_specialisation special_default", ""},
        {"exclude_emitter a \"b c\"\n exclude_emitter a \"\"", "exclude_emitter a \"b c\" \"\""},
    }};

// Several texture_coords_set blocks end up as one, with the rectangles in the order in which they
// were read. The sorting line inside the first block does not reach the renderer, as the written
// text has no sorting in it.
const RoundTripRows rendererRows{
    "renderer Plain",
    {
        {"render_queue_group 255"},
        {"sorting true\n texture_coords_rows 2\n texture_coords_columns 3"},
        {"texture_coords_set {\n texture_coords_define 0 0 0.5 0.5\n sorting true\n }\n"
         "texture_coords_set {\n texture_coords_define 0.5 0.25 0.5 0.75\n }",
         "texture_coords_set { texture_coords_define 0 0 0.5 0.5 texture_coords_define 0.5 0.25 0.5 0.75 }"},
        {"use_soft_particles true"},
        {"soft_particles_contrast_power 2\n soft_particles_scale 3\n soft_particles_delta 4"},
    }};

// The last known particle type wins, and an unknown one leaves the default, so it is not written.
// Two handlers of the same type are kept apart by name and come back in their order.
const RoundTripRows observerRows{
    "observer Plain",
    {
        {"enabled true\n enabled false", "enabled false"},
        {"observe_particle_type visual_particle"},
        {"observe_particle_type technique_particle"},
        {"observe_particle_type emitter_particle\n observe_particle_type affector_particle",
         "observe_particle_type affector_particle"},
        {"observe_particle_type system_particle"},
        {"observe_particle_type other", ""},
        {"observe_interval 0.05"},
        {"observe_until_event true\n handler Plain first {\n }\n handler Plain second {\n }"},
    }};

// Both spellings set the same threshold, and only the shorter one is written.
const RoundTripRows attachableRows{"extern Plain",
                                   {
                                       {"distance_threshold 40"},
                                       {"attachable_distance_threshold 40", "distance_threshold 40"},
                                   }};

} // namespace

} // namespace Sparkfield::Testing
