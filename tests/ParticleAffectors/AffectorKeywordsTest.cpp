/*
 * Lists, affector by affector, the settings that must survive being read from a script and written
 * out again. A row with one text expects the same settings back; in a row with two, the first is
 * read and the second is what must be written. The pairs show alternative keywords becoming the
 * main ones, settings coming out in a fixed order, and defaults being left out, for which the
 * expected text is empty. A new keyword or a changed default therefore needs its row here.
 */
#include "support/RoundTrip.h"

namespace Sparkfield::Testing
{

namespace
{

// A dynamic value to use in place of a number; the leading space lets it follow a keyword
// directly. It has to stand above the tables, which copy it while they are initialised in the
// order of the file.
const std::string RANDOM = " dyn_random {\n min 1\n max 2\n }";

// The second row gives the maximum before the minimum: both must be kept, and the minimum is
// written first. In the last row the later `add` replaces `average` and, being the default, leaves
// nothing to write.
const RoundTripRows sineForce{
    "affector SineForce",
    {
        {"force_vector 1 2 3\n force_application average\n min_frequency 2\n max_frequency 5"},
        {"sinef_aff_frequency_max 5\n sinef_aff_frequency_min 2", "min_frequency 2 max_frequency 5"},
        {"force_aff_vector 1 2 3\n force_aff_application average", "force_vector 1 2 3 force_application average"},
        {"min_frequency 1\n max_frequency 1", ""},
        {"force_application average\n force_application add", ""},
    }};

const RoundTripRows gravity{"affector Gravity",
                            {
                                {"gravity -2.5"},
                                {"gravity 1", ""},
                            }};

// An axis of 0 0 0 is the default here and is not written, unlike in the GeometryRotator table.
const RoundTripRows vortex{"affector Vortex",
                           {
                               {"rotation_axis 0 0 1\n rotation_speed" + RANDOM},
                               {"vortex_aff_vector 0 0 1\n vortex_aff_speed 2", "rotation_axis 0 0 1 rotation_speed 2"},
                               {"vortex_aff_speed" + RANDOM, "rotation_speed" + RANDOM},
                               {"rotation_axis 0 0 0\n rotation_speed 1", ""},
                           }};

const RoundTripRows jet{"affector Jet",
                        {
                            {"acceleration 3"},
                            {"jet_aff_accel" + RANDOM, "acceleration" + RANDOM},
                            {"acceleration 1", ""},
                        }};

// The default time step is 0.1, so a step of 0 has to be written, and -1 comes back unchanged.
const RoundTripRows line{
    "affector Line",
    {
        {"max_deviation 3\n time_step -1\n end 0 10 0\n drift 0.5"},
        {"line_aff_max_deviation 3\n line_aff_time_step 0\n line_aff_end 0 10 0\n line_aff_drift 0.5",
         "max_deviation 3 time_step 0 end 0 10 0 drift 0.5"},
        {"max_deviation 1\n time_step 0.1\n end 0 0 0\n drift 0", ""},
    }};

const RoundTripRows flockCentering{"affector FlockCentering", {{"position 1 2 3"}}};

// A scale of 1 is written although it changes no size, because what counts is that it was set.
// Only the flag has a default that is dropped.
const RoundTripRows scale{"affector Scale",
                          {
                              {"xyz_scale 2\n x_scale 3\n y_scale 4\n z_scale" + RANDOM + "\n since_start_system true"},
                              {"x_scale 1"},
                              {"xyz_scale 1"},
                              {"since_start_system false", ""},
                          }};

// Time 1 is given twice, with 9 and then 3: the later replaces the earlier, and the output is
// sorted by time. The 0.123456 checks that six digits survive.
const RoundTripRows scale2{
    "affector Scale2",
    {
        {"time_scale 0 1\n time_scale 0.123456 3"},
        {"time_scale 1 9\n scale2_aff_time_scale 0.5 2\n time_scale 1 3", "time_scale 0.5 2 time_scale 1 3"},
    }};

const RoundTripRows scaleVelocity{"affector ScaleVelocity",
                                  {
                                      {"velocity_scale -4\n since_start_system true"},
                                      {"velocity_scale" + RANDOM + "\n stop_at_flip true"},
                                      {"velocity_scale 1\n since_start_system false\n stop_at_flip false", ""},
                                  }};

// A colour of three numbers gets an alpha of 1, and times are sorted, so 0.5 is written before 1.
// The blue of 2 in the first row shows that components above 1 are not cut.
const RoundTripRows colour{
    "affector Colour",
    {
        {"time_colour 0 1 0.5 0.25 0\n time_colour 0.123456 0 0 2 1\n colour_operation multiply"},
        {"colour_aff_time_colour 1 0 0 1\n time_colour 0.5 0 1 0", "time_colour 0.5 0 1 0 1 time_colour 1 0 0 1 1"},
        {"colour_operation set", ""},
    }};

// A zero axis is written here because it differs from the default, while a speed of 10 is the
// default and is dropped.
const RoundTripRows geometryRotator{
    "affector GeometryRotator",
    {
        {"use_own_rotation true\n rotation_axis 0 2 0\n rotation_speed" + RANDOM},
        {"geom_rot_use_own_rotation true\n geom_rot_axis 0 2 0\n geom_rot_rotation_speed 3",
         "use_own_rotation true rotation_axis 0 2 0 rotation_speed 3"},
        {"rotation_axis 0 0 0"},
        {"use_own_rotation false\n rotation_speed 10", ""},
    }};

const RoundTripRows textureRotator{"affector TextureRotator",
                                   {
                                       {"use_own_rotation true\n rotation" + RANDOM + "\n rotation_speed 3"},
                                       {"tex_rot_use_own_rotation true\n tex_rot_rotation 2\n tex_rot_speed" + RANDOM,
                                        "use_own_rotation true rotation 2 rotation_speed" + RANDOM},
                                       {"use_own_rotation false\n rotation 0\n rotation_speed 10", ""},
                                   }};

// Points keep the order in which they were given, and a repeated point stays, where a repeated
// time in Scale2 replaces the one before.
const RoundTripRows pathFollower{
    "affector PathFollower",
    {
        {"path_follower_point 4 5 6\n path_follower_point 1 2 3\n path_follower_point 1 2 3"},
    }};

// 3.40282e38 is the largest float to six digits. Read back from that text, it must still count as
// the default and not be written.
const RoundTripRows particleFollower{
    "affector ParticleFollower",
    {
        {"min_distance 2\n max_distance 30"},
        {"follower_min_distance 2\n follower_max_distance 30", "min_distance 2 max_distance 30"},
        {"min_distance 10\n max_distance 3.40282e38", ""},
    }};

const RoundTripRows align{"affector Align",
                          {
                              {"resize true"},
                              {"align_aff_resize true", "resize true"},
                              {"resize false", ""},
                          }};

// The two literals of the first row join into one text. The line break at the end of the first
// keeps the keywords apart, and a comma between them would make the second the expected output.
const RoundTripRows textureAnimator{
    "affector TextureAnimator",
    {
        {"time_step 0.5\n start_texture_coords_range 2\n end_texture_coords_range 5\n texture_start_random false\n"
         "texture_animation_type up_down"},
        {"time_step_animation 0\n texture_coords_start 2\n texture_coords_end 65535",
         "time_step 0 start_texture_coords_range 2 end_texture_coords_range 65535"},
        {"texture_animation_type random"},
        {"texture_animation_type loop\n texture_start_random true", ""},
    }};

// A time step of 0 is the default here and is dropped, whereas the Line table has to write it.
const RoundTripRows randomiser{
    "affector Randomiser",
    {
        {"max_deviation_x 1\n max_deviation_y 2\n max_deviation_z 3\n time_step 0.5\n use_direction false"},
        {"rand_aff_max_deviation_x 1\n rand_aff_max_deviation_y 2\n rand_aff_max_deviation_z 3",
         "max_deviation_x 1 max_deviation_y 2 max_deviation_z 3"},
        {"rand_aff_time_step 0.5\n rand_aff_direction false", "time_step 0.5 use_direction false"},
        {"time_step 0\n use_direction true", ""},
    }};

} // namespace

} // namespace Sparkfield::Testing
