/*
 * Lays out the script keywords in a fixed numbered order and publishes them as SCRIPT_KEYWORDS.
 * The words themselves are named constants, and SLOTS lists them by name, with shared words at the
 * front, followed by groups for the system, technique, renderer, emitter, affector, observer and
 * further components. At start-up the list is copied into the public container position by
 * position, so the place of a word in SLOTS is its number. The order is therefore part of the
 * interface: GroupMask has number 0 and Acceleration number 1, and a word put in front of them
 * would shift both and all that follow.
 */
#include "SparkfieldKeywords.h"

#include <algorithm>

namespace Sparkfield
{

namespace Keyword
{

namespace
{

// Hosts address SCRIPT_KEYWORDS by number, so a word keeps its place, and three words have two.
constexpr std::string_view SLOTS[] = {
    // clang-format off
    GroupMask, Acceleration, MaxIncrement, MinIncrement, NumberOfIterations, ColourChange, InitialColour,
    RandomInitialColour, UseVertexColours, UseOwnRotation, MaxDeviation, TimeStep, BoxWidth, BoxHeight, BoxDepth,
    Velocity, Speed, RotationSpeed, Rotation, RotationAxis, Normal, Step, NumberOfSegments, MaxElements, UpdateInterval,
    DistanceThreshold, Material, MeshName, Radius, Enabled, Position, KeepLocal, LessThan, GreaterThan, Equals,
    VisualParticle, EmitterParticle, AffectorParticle, TechniqueParticle, SystemParticle, Point, Vertex, Increase,
    Alias, UseAlias, SinceStartSystem,
    System, IterationInterval, NonvisibleUpdateTimeout, FixedTimeout, LodDistances, MainCameraName, SmoothLod,
    FastForward, Scale, ScaleVelocity, ScaleTime, TightBoundingBox, Category,
    Technique, VisualParticleQuota, EmittedEmitterQuota, EmittedAffectorQuota, EmittedTechniqueQuota,
    EmittedSystemQuota, LodIndex, DefaultParticleWidth, DefaultParticleHeight, DefaultParticleDepth,
    SpatialHashingCellDimension, SpatialHashingCellOverlap, SpatialHashtableSize, SpatialHashingUpdateInterval,
    MaxVelocity,
    Renderer, RenderQueueGroup, Sorting, TextureCoordsDefine, TextureCoordsRows, TextureCoordsSet, TextureCoordsColumns,
    UseSoftParticles, SoftParticlesContrastPower, SoftParticlesScale, SoftParticlesDelta,
    Emitter, Direction, Orientation, RangeStartOrientation, RangeEndOrientation, StartOrientationRange,
    EndOrientationRange, Duration, RepeatDelay, Emits, Angle, EmissionRate, TimeToLive, Mass, StartTextureCoords,
    EndTextureCoords, StartTextureCoordsRange, EndTextureCoordsRange, TextureCoords, StartColourRange, EndColourRange,
    Colour, AllParticleDimensions, ParticleWidth, ParticleHeight, ParticleDepth, AutoDirection, ForceEmission,
    Affector, MassAffector, ExcludeEmitter, AffectSpecialisation, SpecialDefault, SpecialTtlIncrease,
    SpecialTtlDecrease,
    Observer, ObserveParticleType, ObserveInterval, ObserveUntilEvent,
    Handler, Behaviour, Extern, AttachableDistanceThreshold,
    ControlPoint, Min, Max, OscillateFrequency, OscillatePhase, OscillateBase, OscillateAmplitude, OscillateType,
    DynOscillate, DynRandom, DynCurvedLinear, DynCurvedSpline, Sine, Square,
    CameraDependency,
    BeamUpdateInterval, BeamMaxElements, BeamDeviation, BeamNumberSegments, BeamJumpSegments, BeamTexcoordDirection,
    BeamVertexColours, TcdU, TcdV, BillboardType, BillboardOrigin, BillboardRotationType, CommonDirection,
    CommonUpVector, PointRendering, AccurateFacing, OrientedCommon, OrientedSelf, OrientedShape, PerpendicularCommon,
    PerpendicularSelf, TopLeft, TopCenter, TopRight, CenterLeft, CenterRight, Center, BottomLeft, BottomCenter,
    BottomRight, Texcoord, EntityRendererMeshName, EntityOrientationType, EntOrientedSelf, EntOrientedSelfMirrored,
    EntOrientedShape, LightRendererLightType, LightRendererQueueGroup, LightRendererSpecular, LightRendererAttRange,
    LightRendererAttConstant, LightRendererAttLinear, LightRendererAttQuadratic, LightRendererSpotInner,
    LightRendererSpotOuter, LightRendererFalloff, LightRendererPowerscale, Spot, FlashFrequency, FlashLength,
    FlashRandom, RibbontrailVertexColours, RibbontrailMaxElements, RibbontrailLength, RibbontrailWidth,
    RibbontrailRandomInitialColour, RibbontrailInitialColour, RibbontrailColourChange,
    BoxEmWidth, BoxEmHeight, BoxEmDepth, CircleEmRadius, CircleEmStep, CircleEmAngle, CircleEmRandom, EmitRandom,
    CircleEmNormal, LineEmEnd, LineEmMaxIncrement, LineEmMinIncrement, LineEmMaxDeviation, MeshSurfaceMeshName,
    MeshSurfaceDistribution, MeshSurfaceScale, Edge, Heterogeneous1, Heterogeneous2, Homogeneous, AddPosition,
    RandomPosition, MasterTechniqueName, MasterEmitterName, SphereSurfaceEmRadius, VertexEmStep, VertexEmSegments,
    VertexEmIterations, VertexEmMeshName,
    AlignAffResize, Resize, BoxColliderWidth, BoxColliderHeight, BoxColliderDepth, Friction, Bouncyness, Intersection,
    CollisionFriction, CollisionBouncyness, CollisionIntersection, CollisionType, Bounce, Flow, NoneWord, Point, Box,
    InnerCollision, AvoidanceRadius, TimeColour, ColourAffTimeColour, ColourOperation, Multiply, Set, ForceVector,
    ForceApplication, ForceAffVector, ForceAffApplication, Add, Average, ForcefieldType, Realtime, Matrix, Delta, Force,
    Octaves, Frequency, Amplitude, Persistence, ForcefieldSize, Worldsize, IgnoreNegativeX, IgnoreNegativeY,
    IgnoreNegativeZ, Movement, MovementFrequency, GeomRotUseOwnRotation, GeomRotRotationSpeed, GeomRotAxis, Gravity,
    Adjustment, CollisionResponse, IpAdjustment, IpCollisionResponse, AverageVelocity, AngleBasedVelocity, JetAffAccel,
    End, Drift, LineAffMaxDeviation, LineAffTimeStep, LineAffEnd, LineAffDrift, FollowerMaxDistance,
    FollowerMinDistance, MaxDistance, MinDistance, PathFollowerPoint, PlaneColliderNormal, RandAffMaxDeviationX,
    RandAffMaxDeviationY, RandAffMaxDeviationZ, MaxDeviationX, MaxDeviationY, MaxDeviationZ, RandAffTimeStep,
    RandAffDirection, UseDirection, XyzScale, XScale, YScale, ZScale, TimeScale, Scale2AffTimeScale, VelocityScale,
    StopAtFlip, SinefAffFrequencyMin, SinefAffFrequencyMax, MinFrequency, MaxFrequency, SphereColliderRadius,
    TimeStepAnimation, TextureCoordsStart, TextureCoordsEnd, StartTextureCoordsRange, EndTextureCoordsRange,
    TextureAnimationType, TextureStartRandom, Loop, UpDown, Random, TexRotUseOwnRotation, TexRotSpeed, TexRotRotation,
    VelocityMatchingRadius, VortexAffVector, VortexAffSpeed,
    CountThreshold, EventFlag, PositionX, PositionY, PositionZ, RandomThreshold, OnTime, VelocityThreshold,
    ForceAffector, PrePost, EnableComponent, EmitterComponent, AffectorComponent, TechniqueComponent, ObserverComponent,
    ForceEmitter, NumberOfParticles, InheritPosition, InheritDirection, InheritOrientation, InheritTimeToLive,
    InheritMass, InheritTextureCoord, InheritColour, InheritWidth, InheritHeight, InheritDepth, ScaleFraction,
    ScaleType, StTimeToLive, StVelocity,
    PhysxShape, PhysxActorGroup, PhysxShapeGroup, PhysxGroupMask, PhysxAngularVelocity, PhysxAngularDamping,
    PhysxMaterialIndex, Shape, ActorGroup, ShapeGroup, AngularVelocity, AngularDamping, MaterialIndex, BoxShape,
    SphereShape, CapsuleShape, RestParticlesPerMeter, RestDensity, KernelRadiusMultiplier, MotionLimitMultiplier,
    CollisionDistanceMultiplier, PacketSizeMultiplier, Stiffness, Viscosity, SurfaceTension, Damping,
    ExternalAcceleration, RestitutionForStaticShapes, DynamicFrictionForStaticShapes, StaticFrictionForStaticShapes,
    AttractionForStaticShapes, RestitutionForDynamicShapes, DynamicFrictionForDynamicShapes,
    StaticFrictionForDynamicShapes, AttractionForDynamicShapes, CollisionResponseCoefficient, CollisionGroup,
    SimulationMethod, CollisionMethod, Flags, Visualization, DisableGravity, CollisionTwoway, FluidEnabled, Hardware,
    PriorityMode, ProjectToPlane, StrictCookingFormat, Intercollision, NoIntercollision, MixIntercollision, Static,
    Dynamic,
    SceneMeshName, SceneMaterialName, SceneNodeScale, SceneNodePosition,
    // clang-format on
};

} // namespace

} // namespace Keyword

// The public, read-only copy of SLOTS, filled by a lambda that is called on the spot, because a
// const object can't be filled after its definition. A const at namespace scope is private to its
// source file unless an extern declaration comes before it, so the include at the top matters for
// sharing it. Nothing here demands initialisation at compile time; a static initialiser in another
// source file shouldn't assume that the slots are already filled. Point, StartTextureCoordsRange
// and EndTextureCoordsRange appear at two numbers each: a lookup by either number gives the same
// word, while a search by word from the front stops at the lower number.
const KeywordSlots SCRIPT_KEYWORDS = []
{
    // A local that can still be changed; it becomes constant only as SCRIPT_KEYWORDS. The size of
    // KeywordSlots is fixed before SLOTS is defined, so a word added to the list lengthens SLOTS
    // but not this container, and the two have to be kept in step.
    KeywordSlots slots;
    // Copies element i to slot i, which is what keeps the numbers equal to the positions in the
    // list. The length comes from SLOTS alone and the destination isn't checked, so the container
    // must have room for at least as many words as the list. SLOTS sits in an unnamed namespace
    // inside Keyword, yet can be reached as Keyword::SLOTS from here, within the same source file.
    std::ranges::copy(Keyword::SLOTS, slots.begin());
    return slots;
}();

} // namespace Sparkfield
