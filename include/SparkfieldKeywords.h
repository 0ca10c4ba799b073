/*
 * Fixes the spelling of the script vocabulary at compile time and declares a run-time table of the
 * same words. The constants are string_views over literals, so using one allocates nothing, its
 * data stays valid for the whole run, and inline gives all translation units one shared object. A
 * word used by several kinds of section is declared once and shared, which is why the section
 * headings group the words without limiting where they apply. The table holds Ogre strings in 1000
 * fixed slots and is defined elsewhere, so nothing here ties a constant's place in the list to a
 * slot number. Static initialisers in other translation units can rely on the constants, but not
 * on the table having been filled yet.
 */
#pragma once

#include "SparkfieldExport.h"

#include <OgrePrerequisites.h>

#include <array>
#include <string_view>

/// The words of the script language, each named after its text.
namespace Sparkfield::Keyword
{

// Shared by several kinds of section
inline constexpr std::string_view GroupMask = "group_mask";
inline constexpr std::string_view Acceleration = "acceleration";
inline constexpr std::string_view MaxIncrement = "max_increment";
// The limits put min or max first here, while sinef_aff_frequency_min and sinef_aff_frequency_max
// put it last. Take the text from the constant instead of composing it from parts.
inline constexpr std::string_view MinIncrement = "min_increment";
inline constexpr std::string_view NumberOfIterations = "number_of_iterations";
// The language spells colour the British way throughout, yet uses center in the billboard origin
// words. Both spellings are what a script has to contain, so making them uniform would change the
// language.
inline constexpr std::string_view ColourChange = "colour_change";
inline constexpr std::string_view InitialColour = "initial_colour";
inline constexpr std::string_view RandomInitialColour = "random_initial_colour";
inline constexpr std::string_view UseVertexColours = "use_vertex_colours";
inline constexpr std::string_view UseOwnRotation = "use_own_rotation";
// This text is also the beginning of max_deviation_x, max_deviation_y and max_deviation_z.
// Comparing whole words keeps the four apart; testing only whether a word starts with
// max_deviation would accept all of them.
inline constexpr std::string_view MaxDeviation = "max_deviation";
inline constexpr std::string_view TimeStep = "time_step";
// Box sizes come in three spellings: box_width here, box_em_width among the emitter words and
// box_collider_width among the affector words. They are separate strings, so a comparison with one
// never matches the others, and code that accepts several spellings has to test each one.
inline constexpr std::string_view BoxWidth = "box_width";
inline constexpr std::string_view BoxHeight = "box_height";
inline constexpr std::string_view BoxDepth = "box_depth";
inline constexpr std::string_view Velocity = "velocity";
inline constexpr std::string_view Speed = "speed";
inline constexpr std::string_view RotationSpeed = "rotation_speed";
// Rotation is a complete word and also the start of rotation_speed and rotation_axis. A search by
// prefix would have to try the longer words first; an equality test works in any order.
inline constexpr std::string_view Rotation = "rotation";
inline constexpr std::string_view RotationAxis = "rotation_axis";
inline constexpr std::string_view Normal = "normal";
inline constexpr std::string_view Step = "step";
// The shared counts are spelled number_of_segments and number_of_iterations, but their relatives
// drop part of that: vertex_em_segments, vertex_em_iterations and beam_number_segments. Cutting
// the prefix off those gives segments, iterations and number_segments, none of which is a keyword.
inline constexpr std::string_view NumberOfSegments = "number_of_segments";
inline constexpr std::string_view MaxElements = "max_elements";
inline constexpr std::string_view UpdateInterval = "update_interval";
inline constexpr std::string_view DistanceThreshold = "distance_threshold";
inline constexpr std::string_view Material = "material";
// Several longer words end in this one, among them vertex_em_mesh_name, mesh_surface_mesh_name,
// entity_renderer_mesh_name and scene_mesh_name. A text search for mesh_name therefore finds them
// all, so search for the constant's name when looking for uses of the shared word.
inline constexpr std::string_view MeshName = "mesh_name";
inline constexpr std::string_view Radius = "radius";
inline constexpr std::string_view Enabled = "enabled";
inline constexpr std::string_view Position = "position";
inline constexpr std::string_view KeepLocal = "keep_local";
// The comparisons are written as words, not symbols. Note that equals has no underscore and no
// second part, unlike less_than and greater_than.
inline constexpr std::string_view LessThan = "less_than";
inline constexpr std::string_view GreaterThan = "greater_than";
inline constexpr std::string_view Equals = "equals";
// Only this one of the five particle kinds yields its quota word by appending _quota:
// visual_particle becomes visual_particle_quota. The other four change shape, for example
// emitter_particle goes with emitted_emitter_quota, so a quota word cannot be built from the kind.
inline constexpr std::string_view VisualParticle = "visual_particle";
inline constexpr std::string_view EmitterParticle = "emitter_particle";
inline constexpr std::string_view AffectorParticle = "affector_particle";
inline constexpr std::string_view TechniqueParticle = "technique_particle";
inline constexpr std::string_view SystemParticle = "system_particle";
inline constexpr std::string_view Point = "point";
inline constexpr std::string_view Vertex = "vertex";
inline constexpr std::string_view Increase = "increase";
inline constexpr std::string_view Alias = "alias";
// Differs from alias by its prefix alone, so the two need a comparison of the full text. A test
// for a word containing alias is true for both.
inline constexpr std::string_view UseAlias = "use_alias";
inline constexpr std::string_view SinceStartSystem = "since_start_system";

// System
inline constexpr std::string_view System = "system";
inline constexpr std::string_view IterationInterval = "iteration_interval";
inline constexpr std::string_view NonvisibleUpdateTimeout = "nonvisible_update_timeout";
inline constexpr std::string_view FixedTimeout = "fixed_timeout";
inline constexpr std::string_view LodDistances = "lod_distances";
inline constexpr std::string_view MainCameraName = "main_camera_name";
// The lod part stands last here but first in lod_distances and lod_index, so a search for words
// starting with lod_ misses this one.
inline constexpr std::string_view SmoothLod = "smooth_lod";
inline constexpr std::string_view FastForward = "fast_forward";
// The bare word is also the beginning of scale_velocity, scale_time, scale_fraction and
// scale_type. It has to be matched as a whole token, or those four would be taken for it.
inline constexpr std::string_view Scale = "scale";
// Word order carries meaning: scale_velocity and velocity_scale are two keywords, as are
// scale_time and time_scale. Swapping the constants compiles without complaint, since they all
// have the same type, but then compares against a different word.
inline constexpr std::string_view ScaleVelocity = "scale_velocity";
inline constexpr std::string_view ScaleTime = "scale_time";
inline constexpr std::string_view TightBoundingBox = "tight_bounding_box";
inline constexpr std::string_view Category = "category";

// Technique
inline constexpr std::string_view Technique = "technique";
inline constexpr std::string_view VisualParticleQuota = "visual_particle_quota";
// From here the quota words begin with emitted_, followed by the kind: emitter, affector,
// technique or system. The visual quota has no such prefix.
inline constexpr std::string_view EmittedEmitterQuota = "emitted_emitter_quota";
inline constexpr std::string_view EmittedAffectorQuota = "emitted_affector_quota";
inline constexpr std::string_view EmittedTechniqueQuota = "emitted_technique_quota";
inline constexpr std::string_view EmittedSystemQuota = "emitted_system_quota";
inline constexpr std::string_view LodIndex = "lod_index";
// The default_ prefix separates these three sizes from particle_width, particle_height and
// particle_depth in the emitter group. The remainder of the text is identical, so a match on the
// ending alone cannot tell a default from a particle's own size.
inline constexpr std::string_view DefaultParticleWidth = "default_particle_width";
inline constexpr std::string_view DefaultParticleHeight = "default_particle_height";
inline constexpr std::string_view DefaultParticleDepth = "default_particle_depth";
inline constexpr std::string_view SpatialHashingCellDimension = "spatial_hashing_cell_dimension";
inline constexpr std::string_view SpatialHashingCellOverlap = "spatial_hashing_cell_overlap";
// This word says hashtable where its three neighbours say hashing. The longest beginning common to
// all four is spatial_hash, so a filter on spatial_hashing_ would leave the table size out.
inline constexpr std::string_view SpatialHashtableSize = "spatial_hashtable_size";
inline constexpr std::string_view SpatialHashingUpdateInterval = "spatial_hashing_update_interval";
inline constexpr std::string_view MaxVelocity = "max_velocity";

// Every renderer
inline constexpr std::string_view Renderer = "renderer";
// The light renderer's word is light_renderer_queue_group, without render_ before queue. Appending
// this text to the light_renderer_ prefix would give light_renderer_render_queue_group, which is
// not in the vocabulary.
inline constexpr std::string_view RenderQueueGroup = "render_queue_group";
inline constexpr std::string_view Sorting = "sorting";
// The four words from here to texture_coords_columns all extend texture_coords, which is itself a
// keyword in the emitter group. Any lookup by beginning has to prefer the longest match.
inline constexpr std::string_view TextureCoordsDefine = "texture_coords_define";
inline constexpr std::string_view TextureCoordsRows = "texture_coords_rows";
inline constexpr std::string_view TextureCoordsSet = "texture_coords_set";
inline constexpr std::string_view TextureCoordsColumns = "texture_coords_columns";
inline constexpr std::string_view UseSoftParticles = "use_soft_particles";
inline constexpr std::string_view SoftParticlesContrastPower = "soft_particles_contrast_power";
inline constexpr std::string_view SoftParticlesScale = "soft_particles_scale";
inline constexpr std::string_view SoftParticlesDelta = "soft_particles_delta";

// Every emitter
inline constexpr std::string_view Emitter = "emitter";
inline constexpr std::string_view Direction = "direction";
inline constexpr std::string_view Orientation = "orientation";
// The same three words appear in two orders: range_start_orientation and start_orientation_range
// are separate keywords, and so are the two end forms. Both orders exist as constants, so a slip
// between RangeStartOrientation and StartOrientationRange is not caught by the compiler.
inline constexpr std::string_view RangeStartOrientation = "range_start_orientation";
inline constexpr std::string_view RangeEndOrientation = "range_end_orientation";
inline constexpr std::string_view StartOrientationRange = "start_orientation_range";
inline constexpr std::string_view EndOrientationRange = "end_orientation_range";
inline constexpr std::string_view Duration = "duration";
inline constexpr std::string_view RepeatDelay = "repeat_delay";
inline constexpr std::string_view Emits = "emits";
inline constexpr std::string_view Angle = "angle";
inline constexpr std::string_view EmissionRate = "emission_rate";
inline constexpr std::string_view TimeToLive = "time_to_live";
inline constexpr std::string_view Mass = "mass";
// Start comes first here, whereas the affector group has texture_coords_start with the same parts
// turned round. The two are different strings, and the same holds for the end pair.
inline constexpr std::string_view StartTextureCoords = "start_texture_coords";
inline constexpr std::string_view EndTextureCoords = "end_texture_coords";
// The range forms append _range to the plain word: start_texture_coords becomes
// start_texture_coords_range. The plain word is thus a prefix of the range word, and the two must
// be compared in full.
inline constexpr std::string_view StartTextureCoordsRange = "start_texture_coords_range";
inline constexpr std::string_view EndTextureCoordsRange = "end_texture_coords_range";
inline constexpr std::string_view TextureCoords = "texture_coords";
// Unlike the texture coordinates, the colours have no plain start_colour or end_colour beside the
// range words. The single value is written colour.
inline constexpr std::string_view StartColourRange = "start_colour_range";
inline constexpr std::string_view EndColourRange = "end_colour_range";
inline constexpr std::string_view Colour = "colour";
inline constexpr std::string_view AllParticleDimensions = "all_particle_dimensions";
inline constexpr std::string_view ParticleWidth = "particle_width";
inline constexpr std::string_view ParticleHeight = "particle_height";
inline constexpr std::string_view ParticleDepth = "particle_depth";
inline constexpr std::string_view AutoDirection = "auto_direction";
// Four keywords begin with force_em or force_aff in a similar way but end differently, such as
// force_emission, force_emitter and force_affector. Matching a shortened form would mix a setting
// up with an event handler type.
inline constexpr std::string_view ForceEmission = "force_emission";

// Every affector
inline constexpr std::string_view Affector = "affector";
inline constexpr std::string_view MassAffector = "mass_affector";
inline constexpr std::string_view ExcludeEmitter = "exclude_emitter";
// This word starts with affect, not affector, and the values that follow start with special_, not
// specialisation_. The texts have to be taken as they are, since neither stem can be derived from
// the other.
inline constexpr std::string_view AffectSpecialisation = "affect_specialisation";
inline constexpr std::string_view SpecialDefault = "special_default";
inline constexpr std::string_view SpecialTtlIncrease = "special_ttl_increase";
inline constexpr std::string_view SpecialTtlDecrease = "special_ttl_decrease";

// Every observer
inline constexpr std::string_view Observer = "observer";
inline constexpr std::string_view ObserveParticleType = "observe_particle_type";
inline constexpr std::string_view ObserveInterval = "observe_interval";
inline constexpr std::string_view ObserveUntilEvent = "observe_until_event";

// Event handlers, behaviours and externs
inline constexpr std::string_view Handler = "handler";
inline constexpr std::string_view Behaviour = "behaviour";
inline constexpr std::string_view Extern = "extern";
inline constexpr std::string_view AttachableDistanceThreshold = "attachable_distance_threshold";

// Dynamic attributes
inline constexpr std::string_view ControlPoint = "control_point";
// Min and max are complete words as well as the start of longer ones such as min_increment and
// max_velocity. Being so short, they are the likeliest to give false hits in any match that is not
// on the whole token.
inline constexpr std::string_view Min = "min";
inline constexpr std::string_view Max = "max";
inline constexpr std::string_view OscillateFrequency = "oscillate_frequency";
inline constexpr std::string_view OscillatePhase = "oscillate_phase";
inline constexpr std::string_view OscillateBase = "oscillate_base";
inline constexpr std::string_view OscillateAmplitude = "oscillate_amplitude";
inline constexpr std::string_view OscillateType = "oscillate_type";
// The dyn_ prefix keeps the attribute kinds apart from ordinary words: dyn_random is not random,
// and dyn_oscillate is not one of the oscillate_ settings.
inline constexpr std::string_view DynOscillate = "dyn_oscillate";
inline constexpr std::string_view DynRandom = "dyn_random";
inline constexpr std::string_view DynCurvedLinear = "dyn_curved_linear";
inline constexpr std::string_view DynCurvedSpline = "dyn_curved_spline";
// The four letters of sine also open sinef_aff_frequency_min and sinef_aff_frequency_max, so even
// this short value needs a comparison of the full length.
inline constexpr std::string_view Sine = "sine";
inline constexpr std::string_view Square = "square";

// Camera dependency
inline constexpr std::string_view CameraDependency = "camera_dependency";

// Renderer types
inline constexpr std::string_view BeamUpdateInterval = "beam_update_interval";
inline constexpr std::string_view BeamMaxElements = "beam_max_elements";
// Removing beam_ does not reliably lead to a shared word. It works for beam_max_elements, which
// gives max_elements, but beam_deviation gives deviation, while the shared word is max_deviation.
inline constexpr std::string_view BeamDeviation = "beam_deviation";
inline constexpr std::string_view BeamNumberSegments = "beam_number_segments";
inline constexpr std::string_view BeamJumpSegments = "beam_jump_segments";
inline constexpr std::string_view BeamTexcoordDirection = "beam_texcoord_direction";
inline constexpr std::string_view BeamVertexColours = "beam_vertex_colours";
inline constexpr std::string_view TcdU = "tcd_u";
inline constexpr std::string_view TcdV = "tcd_v";
inline constexpr std::string_view BillboardType = "billboard_type";
inline constexpr std::string_view BillboardOrigin = "billboard_origin";
inline constexpr std::string_view BillboardRotationType = "billboard_rotation_type";
inline constexpr std::string_view CommonDirection = "common_direction";
inline constexpr std::string_view CommonUpVector = "common_up_vector";
inline constexpr std::string_view PointRendering = "point_rendering";
inline constexpr std::string_view AccurateFacing = "accurate_facing";
inline constexpr std::string_view OrientedCommon = "oriented_common";
// The entity renderer has its own ent_oriented_self and ent_oriented_shape. The ent_ prefix is
// part of the text, so this constant does not match the entity form, nor the other way round.
inline constexpr std::string_view OrientedSelf = "oriented_self";
inline constexpr std::string_view OrientedShape = "oriented_shape";
inline constexpr std::string_view PerpendicularCommon = "perpendicular_common";
inline constexpr std::string_view PerpendicularSelf = "perpendicular_self";
// The nine origins name the vertical part first and the horizontal part second, as in top_left and
// bottom_right. A word such as left_top is not among them.
inline constexpr std::string_view TopLeft = "top_left";
inline constexpr std::string_view TopCenter = "top_center";
inline constexpr std::string_view TopRight = "top_right";
inline constexpr std::string_view CenterLeft = "center_left";
inline constexpr std::string_view CenterRight = "center_right";
// The middle of the grid is the single word center, not center_center. It is also a prefix of
// center_left and center_right, so those two would be mistaken for it if only the beginning were
// compared.
inline constexpr std::string_view Center = "center";
inline constexpr std::string_view BottomLeft = "bottom_left";
inline constexpr std::string_view BottomCenter = "bottom_center";
inline constexpr std::string_view BottomRight = "bottom_right";
// Written as one word in the singular, while other keywords use texture_coords and
// inherit_texture_coord. The three spellings are not interchangeable.
inline constexpr std::string_view Texcoord = "texcoord";
inline constexpr std::string_view EntityRendererMeshName = "entity_renderer_mesh_name";
inline constexpr std::string_view EntityOrientationType = "entity_orientation_type";
inline constexpr std::string_view EntOrientedSelf = "ent_oriented_self";
// Extends ent_oriented_self by _mirrored. Testing for the shorter text as a prefix would accept
// the mirrored form too and lose the distinction.
inline constexpr std::string_view EntOrientedSelfMirrored = "ent_oriented_self_mirrored";
inline constexpr std::string_view EntOrientedShape = "ent_oriented_shape";
inline constexpr std::string_view LightRendererLightType = "light_renderer_light_type";
inline constexpr std::string_view LightRendererQueueGroup = "light_renderer_queue_group";
inline constexpr std::string_view LightRendererSpecular = "light_renderer_specular";
inline constexpr std::string_view LightRendererAttRange = "light_renderer_att_range";
inline constexpr std::string_view LightRendererAttConstant = "light_renderer_att_constant";
inline constexpr std::string_view LightRendererAttLinear = "light_renderer_att_linear";
inline constexpr std::string_view LightRendererAttQuadratic = "light_renderer_att_quadratic";
inline constexpr std::string_view LightRendererSpotInner = "light_renderer_spot_inner";
inline constexpr std::string_view LightRendererSpotOuter = "light_renderer_spot_outer";
inline constexpr std::string_view LightRendererFalloff = "light_renderer_falloff";
inline constexpr std::string_view LightRendererPowerscale = "light_renderer_powerscale";
inline constexpr std::string_view Spot = "spot";
// The flash words do not carry the light_renderer_ prefix that the attenuation and spot words
// above have, so selecting by that prefix would not collect this group completely.
inline constexpr std::string_view FlashFrequency = "flash_frequency";
inline constexpr std::string_view FlashLength = "flash_length";
inline constexpr std::string_view FlashRandom = "flash_random";
inline constexpr std::string_view RibbontrailVertexColours = "ribbontrail_vertex_colours";
inline constexpr std::string_view RibbontrailMaxElements = "ribbontrail_max_elements";
inline constexpr std::string_view RibbontrailLength = "ribbontrail_length";
inline constexpr std::string_view RibbontrailWidth = "ribbontrail_width";
// Without its prefix this reads random_initial_colour, a shared keyword. The next two words pair
// up likewise, but ribbontrail_vertex_colours does not: its shared relative is use_vertex_colours.
inline constexpr std::string_view RibbontrailRandomInitialColour = "ribbontrail_random_initial_colour";
inline constexpr std::string_view RibbontrailInitialColour = "ribbontrail_initial_colour";
inline constexpr std::string_view RibbontrailColourChange = "ribbontrail_colour_change";

// Emitter types
inline constexpr std::string_view BoxEmWidth = "box_em_width";
inline constexpr std::string_view BoxEmHeight = "box_em_height";
inline constexpr std::string_view BoxEmDepth = "box_em_depth";
inline constexpr std::string_view CircleEmRadius = "circle_em_radius";
inline constexpr std::string_view CircleEmStep = "circle_em_step";
inline constexpr std::string_view CircleEmAngle = "circle_em_angle";
inline constexpr std::string_view CircleEmRandom = "circle_em_random";
// A spelling of its own beside circle_em_random. It lacks the circle_em_ prefix, and removing that
// prefix from the longer word gives random, which is yet another keyword.
inline constexpr std::string_view EmitRandom = "emit_random";
inline constexpr std::string_view CircleEmNormal = "circle_em_normal";
// The emitter's word has em where the affector's line_aff_end has aff, and the bare end exists as
// well. All three end in the same letters, so the middle part is what tells the longer two apart.
inline constexpr std::string_view LineEmEnd = "line_em_end";
inline constexpr std::string_view LineEmMaxIncrement = "line_em_max_increment";
inline constexpr std::string_view LineEmMinIncrement = "line_em_min_increment";
inline constexpr std::string_view LineEmMaxDeviation = "line_em_max_deviation";
inline constexpr std::string_view MeshSurfaceMeshName = "mesh_surface_mesh_name";
inline constexpr std::string_view MeshSurfaceDistribution = "mesh_surface_distribution";
inline constexpr std::string_view MeshSurfaceScale = "mesh_surface_scale";
inline constexpr std::string_view Edge = "edge";
// The text has an underscore before the digit although the constant's name has none.
// Scale2AffTimeScale goes the other way, with scale2 kept together, so no fixed rule turns a
// constant's name into its text.
inline constexpr std::string_view Heterogeneous1 = "heterogeneous_1";
inline constexpr std::string_view Heterogeneous2 = "heterogeneous_2";
inline constexpr std::string_view Homogeneous = "homogeneous";
inline constexpr std::string_view AddPosition = "add_position";
inline constexpr std::string_view RandomPosition = "random_position";
inline constexpr std::string_view MasterTechniqueName = "master_technique_name";
inline constexpr std::string_view MasterEmitterName = "master_emitter_name";
inline constexpr std::string_view SphereSurfaceEmRadius = "sphere_surface_em_radius";
inline constexpr std::string_view VertexEmStep = "vertex_em_step";
inline constexpr std::string_view VertexEmSegments = "vertex_em_segments";
inline constexpr std::string_view VertexEmIterations = "vertex_em_iterations";
inline constexpr std::string_view VertexEmMeshName = "vertex_em_mesh_name";

// Affector types
inline constexpr std::string_view AlignAffResize = "align_aff_resize";
inline constexpr std::string_view Resize = "resize";
inline constexpr std::string_view BoxColliderWidth = "box_collider_width";
inline constexpr std::string_view BoxColliderHeight = "box_collider_height";
inline constexpr std::string_view BoxColliderDepth = "box_collider_depth";
inline constexpr std::string_view Friction = "friction";
// The spelling bouncyness is what the language uses, here and in collision_bouncyness. A script
// with bounciness would not compare equal to either.
inline constexpr std::string_view Bouncyness = "bouncyness";
inline constexpr std::string_view Intersection = "intersection";
// The three collision_ words pair with friction, bouncyness and intersection above: the long form
// is the prefix plus the short word. Inner_collision and collision_type do not belong to that
// pattern.
inline constexpr std::string_view CollisionFriction = "collision_friction";
inline constexpr std::string_view CollisionBouncyness = "collision_bouncyness";
inline constexpr std::string_view CollisionIntersection = "collision_intersection";
inline constexpr std::string_view CollisionType = "collision_type";
inline constexpr std::string_view Bounce = "bounce";
inline constexpr std::string_view Flow = "flow";
// The name departs from the plain None because the X11 headers define None as a macro. The
// preprocessor ignores namespaces, so where those headers come first, a constant of that name
// would be replaced before the compiler saw it.
inline constexpr std::string_view NoneWord = "none";
// Lower case, in contrast to BoxShape, whose text is Box. Comparing string_views is
// case-sensitive, so the two are unequal and neither can stand in for the other.
inline constexpr std::string_view Box = "box";
inline constexpr std::string_view InnerCollision = "inner_collision";
inline constexpr std::string_view AvoidanceRadius = "avoidance_radius";
inline constexpr std::string_view TimeColour = "time_colour";
inline constexpr std::string_view ColourAffTimeColour = "colour_aff_time_colour";
inline constexpr std::string_view ColourOperation = "colour_operation";
inline constexpr std::string_view Multiply = "multiply";
inline constexpr std::string_view Set = "set";
inline constexpr std::string_view ForceVector = "force_vector";
inline constexpr std::string_view ForceApplication = "force_application";
// The long form inserts aff_ in the middle: force_vector becomes force_aff_vector, and
// force_application becomes force_aff_application. Stripping a leading prefix does not turn one
// into the other.
inline constexpr std::string_view ForceAffVector = "force_aff_vector";
inline constexpr std::string_view ForceAffApplication = "force_aff_application";
inline constexpr std::string_view Add = "add";
inline constexpr std::string_view Average = "average";
inline constexpr std::string_view ForcefieldType = "forcefield_type";
inline constexpr std::string_view Realtime = "realtime";
inline constexpr std::string_view Matrix = "matrix";
inline constexpr std::string_view Delta = "delta";
inline constexpr std::string_view Force = "force";
inline constexpr std::string_view Octaves = "octaves";
inline constexpr std::string_view Frequency = "frequency";
inline constexpr std::string_view Amplitude = "amplitude";
inline constexpr std::string_view Persistence = "persistence";
inline constexpr std::string_view ForcefieldSize = "forcefield_size";
inline constexpr std::string_view Worldsize = "worldsize";
inline constexpr std::string_view IgnoreNegativeX = "ignore_negative_x";
inline constexpr std::string_view IgnoreNegativeY = "ignore_negative_y";
inline constexpr std::string_view IgnoreNegativeZ = "ignore_negative_z";
inline constexpr std::string_view Movement = "movement";
inline constexpr std::string_view MovementFrequency = "movement_frequency";
inline constexpr std::string_view GeomRotUseOwnRotation = "geom_rot_use_own_rotation";
// The geometry form is geom_rot_rotation_speed, while the texture form is tex_rot_speed without a
// second rotation. Replacing geom_rot_ by tex_rot_ therefore does not give the matching texture
// word.
inline constexpr std::string_view GeomRotRotationSpeed = "geom_rot_rotation_speed";
inline constexpr std::string_view GeomRotAxis = "geom_rot_axis";
inline constexpr std::string_view Gravity = "gravity";
inline constexpr std::string_view Adjustment = "adjustment";
// Also the beginning of collision_response_coefficient in the physics group, and the ending of
// ip_collision_response. Matching in full separates the three.
inline constexpr std::string_view CollisionResponse = "collision_response";
inline constexpr std::string_view IpAdjustment = "ip_adjustment";
inline constexpr std::string_view IpCollisionResponse = "ip_collision_response";
inline constexpr std::string_view AverageVelocity = "average_velocity";
inline constexpr std::string_view AngleBasedVelocity = "angle_based_velocity";
// Shortened to accel in the text itself; the shared word is acceleration in full. Expanding the
// abbreviation here would change the keyword.
inline constexpr std::string_view JetAffAccel = "jet_aff_accel";
inline constexpr std::string_view End = "end";
inline constexpr std::string_view Drift = "drift";
inline constexpr std::string_view LineAffMaxDeviation = "line_aff_max_deviation";
inline constexpr std::string_view LineAffTimeStep = "line_aff_time_step";
inline constexpr std::string_view LineAffEnd = "line_aff_end";
inline constexpr std::string_view LineAffDrift = "line_aff_drift";
inline constexpr std::string_view FollowerMaxDistance = "follower_max_distance";
inline constexpr std::string_view FollowerMinDistance = "follower_min_distance";
inline constexpr std::string_view MaxDistance = "max_distance";
inline constexpr std::string_view MinDistance = "min_distance";
inline constexpr std::string_view PathFollowerPoint = "path_follower_point";
inline constexpr std::string_view PlaneColliderNormal = "plane_collider_normal";
// Rand_aff_ is put in front of the complete short word, so rand_aff_max_deviation_x pairs with
// max_deviation_x, and y and z follow the same pattern. The axis letter is the last character and
// the sole difference within each set of three.
inline constexpr std::string_view RandAffMaxDeviationX = "rand_aff_max_deviation_x";
inline constexpr std::string_view RandAffMaxDeviationY = "rand_aff_max_deviation_y";
inline constexpr std::string_view RandAffMaxDeviationZ = "rand_aff_max_deviation_z";
inline constexpr std::string_view MaxDeviationX = "max_deviation_x";
inline constexpr std::string_view MaxDeviationY = "max_deviation_y";
inline constexpr std::string_view MaxDeviationZ = "max_deviation_z";
inline constexpr std::string_view RandAffTimeStep = "rand_aff_time_step";
inline constexpr std::string_view RandAffDirection = "rand_aff_direction";
// The long relative is rand_aff_direction, without use_. Removing rand_aff_ from it gives
// direction, the emitter keyword, not this word.
inline constexpr std::string_view UseDirection = "use_direction";
// One word covers three axes beside x_scale, y_scale and z_scale. Since xyz_scale ends in z_scale,
// a test on the ending would take it for the single z axis.
inline constexpr std::string_view XyzScale = "xyz_scale";
inline constexpr std::string_view XScale = "x_scale";
inline constexpr std::string_view YScale = "y_scale";
inline constexpr std::string_view ZScale = "z_scale";
inline constexpr std::string_view TimeScale = "time_scale";
inline constexpr std::string_view Scale2AffTimeScale = "scale2_aff_time_scale";
inline constexpr std::string_view VelocityScale = "velocity_scale";
inline constexpr std::string_view StopAtFlip = "stop_at_flip";
inline constexpr std::string_view SinefAffFrequencyMin = "sinef_aff_frequency_min";
inline constexpr std::string_view SinefAffFrequencyMax = "sinef_aff_frequency_max";
inline constexpr std::string_view MinFrequency = "min_frequency";
inline constexpr std::string_view MaxFrequency = "max_frequency";
inline constexpr std::string_view SphereColliderRadius = "sphere_collider_radius";
// Begins with the whole of time_step, a shared keyword, so a prefix test for the shorter word
// would capture this one as well.
inline constexpr std::string_view TimeStepAnimation = "time_step_animation";
inline constexpr std::string_view TextureCoordsStart = "texture_coords_start";
inline constexpr std::string_view TextureCoordsEnd = "texture_coords_end";
inline constexpr std::string_view TextureAnimationType = "texture_animation_type";
inline constexpr std::string_view TextureStartRandom = "texture_start_random";
inline constexpr std::string_view Loop = "loop";
inline constexpr std::string_view UpDown = "up_down";
// A value word that is also the start of random_position, random_threshold and
// random_initial_colour, and the end of dyn_random, emit_random and texture_start_random.
inline constexpr std::string_view Random = "random";
inline constexpr std::string_view TexRotUseOwnRotation = "tex_rot_use_own_rotation";
inline constexpr std::string_view TexRotSpeed = "tex_rot_speed";
inline constexpr std::string_view TexRotRotation = "tex_rot_rotation";
inline constexpr std::string_view VelocityMatchingRadius = "velocity_matching_radius";
inline constexpr std::string_view VortexAffVector = "vortex_aff_vector";
inline constexpr std::string_view VortexAffSpeed = "vortex_aff_speed";

// Observer types
inline constexpr std::string_view CountThreshold = "count_threshold";
inline constexpr std::string_view EventFlag = "event_flag";
// The axis forms add a letter to position, which stays a keyword of its own. For instance,
// position_x is not equal to position, although its first eight characters are the same.
inline constexpr std::string_view PositionX = "position_x";
inline constexpr std::string_view PositionY = "position_y";
inline constexpr std::string_view PositionZ = "position_z";
inline constexpr std::string_view RandomThreshold = "random_threshold";
inline constexpr std::string_view OnTime = "on_time";
inline constexpr std::string_view VelocityThreshold = "velocity_threshold";

// Event-handler types
inline constexpr std::string_view ForceAffector = "force_affector";
inline constexpr std::string_view PrePost = "pre_post";
inline constexpr std::string_view EnableComponent = "enable_component";
// The component words append _component to a section word, as in emitter plus _component. Four
// kinds have one: emitter, affector, technique and observer; the list has none for renderer,
// behaviour or handler.
inline constexpr std::string_view EmitterComponent = "emitter_component";
inline constexpr std::string_view AffectorComponent = "affector_component";
inline constexpr std::string_view TechniqueComponent = "technique_component";
inline constexpr std::string_view ObserverComponent = "observer_component";
inline constexpr std::string_view ForceEmitter = "force_emitter";
inline constexpr std::string_view NumberOfParticles = "number_of_particles";
inline constexpr std::string_view InheritPosition = "inherit_position";
inline constexpr std::string_view InheritDirection = "inherit_direction";
inline constexpr std::string_view InheritOrientation = "inherit_orientation";
inline constexpr std::string_view InheritTimeToLive = "inherit_time_to_live";
inline constexpr std::string_view InheritMass = "inherit_mass";
// Singular coord, unlike the plural texture_coords elsewhere. Putting inherit_ in front of the
// plural word would give inherit_texture_coords, which does not match.
inline constexpr std::string_view InheritTextureCoord = "inherit_texture_coord";
inline constexpr std::string_view InheritColour = "inherit_colour";
// The inherited sizes leave out particle_: the emitter's word is particle_width, but the inherited
// one is inherit_width. For position, mass and colour, inherit_ plus the plain word is enough.
inline constexpr std::string_view InheritWidth = "inherit_width";
inline constexpr std::string_view InheritHeight = "inherit_height";
inline constexpr std::string_view InheritDepth = "inherit_depth";
inline constexpr std::string_view ScaleFraction = "scale_fraction";
inline constexpr std::string_view ScaleType = "scale_type";
// The st_ prefix keeps these two values distinct from time_to_live and velocity, which are
// keywords in their own right.
inline constexpr std::string_view StTimeToLive = "st_time_to_live";
inline constexpr std::string_view StVelocity = "st_velocity";

// Reserved for physics descriptions: nothing reads or writes these
inline constexpr std::string_view PhysxShape = "physx_shape";
inline constexpr std::string_view PhysxActorGroup = "physx_actor_group";
inline constexpr std::string_view PhysxShapeGroup = "physx_shape_group";
// Its unprefixed partner is the shared group_mask at the top of the list, not a word in this
// group. The other physx_ words have their short forms below.
inline constexpr std::string_view PhysxGroupMask = "physx_group_mask";
inline constexpr std::string_view PhysxAngularVelocity = "physx_angular_velocity";
inline constexpr std::string_view PhysxAngularDamping = "physx_angular_damping";
inline constexpr std::string_view PhysxMaterialIndex = "physx_material_index";
inline constexpr std::string_view Shape = "shape";
inline constexpr std::string_view ActorGroup = "actor_group";
inline constexpr std::string_view ShapeGroup = "shape_group";
inline constexpr std::string_view AngularVelocity = "angular_velocity";
inline constexpr std::string_view AngularDamping = "angular_damping";
inline constexpr std::string_view MaterialIndex = "material_index";
// The three shape names are capitalised, unlike the rest of the vocabulary. Lower-casing input
// before comparing would make Box, Sphere and Capsule unmatchable, and would turn Box into the
// separate keyword box.
inline constexpr std::string_view BoxShape = "Box";
inline constexpr std::string_view SphereShape = "Sphere";
inline constexpr std::string_view CapsuleShape = "Capsule";
inline constexpr std::string_view RestParticlesPerMeter = "rest_particles_per_meter";
inline constexpr std::string_view RestDensity = "rest_density";
inline constexpr std::string_view KernelRadiusMultiplier = "kernel_radius_multiplier";
inline constexpr std::string_view MotionLimitMultiplier = "motion_limit_multiplier";
inline constexpr std::string_view CollisionDistanceMultiplier = "collision_distance_multiplier";
inline constexpr std::string_view PacketSizeMultiplier = "packet_size_multiplier";
inline constexpr std::string_view Stiffness = "stiffness";
inline constexpr std::string_view Viscosity = "viscosity";
inline constexpr std::string_view SurfaceTension = "surface_tension";
inline constexpr std::string_view Damping = "damping";
inline constexpr std::string_view ExternalAcceleration = "external_acceleration";
// The next eight words form a grid of four properties by two kinds of shape. In
// dynamic_friction_for_static_shapes the first adjective belongs to the friction and the second to
// the shapes, so both have to be checked when picking a constant.
inline constexpr std::string_view RestitutionForStaticShapes = "restitution_for_static_shapes";
inline constexpr std::string_view DynamicFrictionForStaticShapes = "dynamic_friction_for_static_shapes";
inline constexpr std::string_view StaticFrictionForStaticShapes = "static_friction_for_static_shapes";
inline constexpr std::string_view AttractionForStaticShapes = "attraction_for_static_shapes";
inline constexpr std::string_view RestitutionForDynamicShapes = "restitution_for_dynamic_shapes";
inline constexpr std::string_view DynamicFrictionForDynamicShapes = "dynamic_friction_for_dynamic_shapes";
inline constexpr std::string_view StaticFrictionForDynamicShapes = "static_friction_for_dynamic_shapes";
inline constexpr std::string_view AttractionForDynamicShapes = "attraction_for_dynamic_shapes";
inline constexpr std::string_view CollisionResponseCoefficient = "collision_response_coefficient";
inline constexpr std::string_view CollisionGroup = "collision_group";
inline constexpr std::string_view SimulationMethod = "simulation_method";
inline constexpr std::string_view CollisionMethod = "collision_method";
inline constexpr std::string_view Flags = "flags";
inline constexpr std::string_view Visualization = "visualization";
inline constexpr std::string_view DisableGravity = "disable_gravity";
inline constexpr std::string_view CollisionTwoway = "collision_twoway";
inline constexpr std::string_view FluidEnabled = "fluid_enabled";
inline constexpr std::string_view Hardware = "hardware";
inline constexpr std::string_view PriorityMode = "priority_mode";
inline constexpr std::string_view ProjectToPlane = "project_to_plane";
inline constexpr std::string_view StrictCookingFormat = "strict_cooking_format";
inline constexpr std::string_view Intercollision = "intercollision";
// Both this word and mix_intercollision end in the plain intercollision, so looking for that text
// anywhere inside a word would not distinguish the three.
inline constexpr std::string_view NoIntercollision = "no_intercollision";
inline constexpr std::string_view MixIntercollision = "mix_intercollision";
// Static with a capital is a legal name, whereas the lower-case text is a reserved word of C++ and
// could not name a constant.
inline constexpr std::string_view Static = "static";
inline constexpr std::string_view Dynamic = "dynamic";

// Scene decorator
inline constexpr std::string_view SceneMeshName = "scene_mesh_name";
inline constexpr std::string_view SceneMaterialName = "scene_material_name";
inline constexpr std::string_view SceneNodeScale = "scene_node_scale";
// The scene_node_ words cover scale and position, while the mesh and material words have scene_
// alone and end in _name. Neither node word equals the shared position or scale.
inline constexpr std::string_view SceneNodePosition = "scene_node_position";

} // namespace Sparkfield::Keyword

namespace Sparkfield
{

using KeywordSlots = std::array<Ogre::String, 1000>;

/// Every keyword by its slot. The slots after the last keyword hold empty strings.
extern SPARKFIELD_EXPORT const KeywordSlots SCRIPT_KEYWORDS;

} // namespace Sparkfield
