/*
 * Ties the script keywords of an emitter to its getters and setters, in one table that is built on
 * the first call. Many rows compare with a default, while others ask a predicate whether the line
 * has to be written. The predicates matter for the ranges of orientation, texture coordinates and
 * colour, where a start and an end share one switch: a RangeState is taken from the emitter at the
 * time of writing, and whenStartOf and whenEndOf derive the decision for each end from it. The
 * emitted particle type and the camera dependency have a reader and a writer of their own.
 */
#include "Script/SparkfieldSharedRows.h"
#include "SparkfieldCommonProperties.h"
#include "SparkfieldEmitter.h"

namespace Sparkfield
{

namespace
{

using T = ParticleEmitter;

// Takes a particle type and a name, both by position. A first word that isn't in the list of types
// leaves the type as it was, and the second is still taken as the name. More than two values
// refuse the line before the emitter is touched.
bool readEmits(T& emitter, const PropertyReader& in)
{
    if (!in.expectAtMost(2))
        return false;

    Ogre::String word;
    // The initialiser of the condition runs from left to right, so find sees the word only after
    // get has filled it. When get fails, the search is skipped.
    if (Particle::ParticleType type{}; in.get(0, word) && SharedRows::particleTypes().find(word, type))
        emitter.setEmitsType(type);
    if (in.get(1, word))
        emitter.setEmitsName(word);
    return true;
}

// Puts the type first and the name second, the order in which readEmits looks for them. The
// default type writes no line.
void writeEmits(const T& emitter, const PropertyWriter& out)
{
    if (emitter.getEmitsType() != T::DEFAULT_EMITS)
        out.write(SharedRows::particleTypes().wordFor(emitter.getEmitsType()),
                  Verbatim{ParticleScriptSerializer::toOptionalName(emitter.getEmitsName())});
}

// The dependency is read into a local object, and just its threshold and its increase flag are
// handed on, so the emitter doesn't depend on the lifetime of that object.
void readRateDependency(T& emitter, Ogre::ScriptCompiler* compiler, const Property::Node& node)
{
    const CameraDependency dependency = SharedRows::readCameraDependency(compiler, node);
    emitter.setEmissionRateCameraDependency(dependency.getThreshold(), dependency.isIncrease());
}

void writeRateDependency(const T& emitter, const PropertyWriter& out)
{
    SharedRows::writeCameraDependency(out, Keyword::EmissionRate, emitter.getEmissionRateCameraDependency());
}

/// Switched on without an attribute, it sizes nothing, and a written 0 would switch own dimensions on. Left out, the
/// particles are drawn at the renderer's size, as those of the emitter that was written.
bool allDimensionsGiven(const T& emitter)
{
    return emitter.isDynParticleAllDimensionsSet() && emitter.getDynParticleAllDimensions();
}

// What the writer needs to know about a range. The flag counts only when both ends have their
// defaults: on with a changed start writes the start line alone, on with two defaults writes both
// lines, and off with two defaults writes neither.
struct RangeState
{
    /// Reading either end switches a range on, so one that is on is written even if both ends have their defaults.
    bool isOnWithDefaults() const { return on && !startDiffers && !endDiffers; }

    // The functions below fill these three by position. As all are bool, a changed order would
    // still compile and mix up the switch with the ends.
    bool on;
    bool startDiffers;
    bool endDiffers;
};

// The ends are compared for exact equality with their own defaults, so even a tiny difference
// counts as changed.
RangeState orientationRange(const T& emitter)
{
    return {emitter.getParticleOrientationRangeSet(),
            emitter.getParticleOrientationRangeStart() != T::DEFAULT_ORIENTATION_RANGE_START,
            emitter.getParticleOrientationRangeEnd() != T::DEFAULT_ORIENTATION_RANGE_END};
}

RangeState textureCoordsRange(const T& emitter)
{
    return {emitter.getParticleTextureCoordsRangeSet(),
            emitter.getParticleTextureCoordsRangeStart() != T::DEFAULT_START_TEXTURE_COORDS,
            emitter.getParticleTextureCoordsRangeEnd() != T::DEFAULT_END_TEXTURE_COORDS};
}

RangeState colourRange(const T& emitter)
{
    return {emitter.getParticleColourRangeSet(), emitter.getParticleColourRangeStart() != T::DEFAULT_START_COLOUR_RANGE,
            emitter.getParticleColourRangeEnd() != T::DEFAULT_END_COLOUR_RANGE};
}

// Returns a predicate that holds the function pointer by value, so it can live on in the static
// table. The range is looked up at each call and therefore reflects the emitter being written.
// With on true, startDiffers false and endDiffers true, it gives false, and whenEndOf gives true.
auto whenStartOf(RangeState (*range)(const T&))
{
    return [range](const T& emitter) { return range(emitter).startDiffers || range(emitter).isOnWithDefaults(); };
}

auto whenEndOf(RangeState (*range)(const T&))
{
    return [range](const T& emitter) { return range(emitter).endDiffers || range(emitter).isOnWithDefaults(); };
}

} // namespace

// Where a row has two keywords, both are read and the first is written. The direction row uses
// getOriginalParticleDirection, so the script gets that value rather than a current one. The two
// lines of a range are separate rows, each with its own predicate, so one can appear without the
// other.
const PropertyTable& CommonProperties::emitter()
{
    // Rows are written in the order listed here, and a reader that finds a keyword twice would
    // take the first row, so a new row needs a keyword of its own.
    static const PropertyTable table{
        Property::attribute({Keyword::EmissionRate}, &T::getDynEmissionRate, &T::setDynEmissionRate,
                            T::DEFAULT_EMISSION_RATE),
        Property::attribute({Keyword::Angle}, &T::getDynAngle, &T::setDynAngle, T::DEFAULT_ANGLE),
        Property::attribute({Keyword::TimeToLive}, &T::getDynTotalTimeToLive, &T::setDynTotalTimeToLive,
                            T::DEFAULT_TIME_TO_LIVE, Particle::DEFAULT_TTL),
        Property::attribute({Keyword::Mass}, &T::getDynParticleMass, &T::setDynParticleMass, T::DEFAULT_MASS,
                            Particle::DEFAULT_MASS),
        Property::attribute({Keyword::Velocity}, &T::getDynVelocity, &T::setDynVelocity, T::DEFAULT_VELOCITY, 1),
        Property::attribute({Keyword::Duration}, &T::getDynDuration, &T::setDynDuration, &T::isDynDurationSet),
        Property::attribute({Keyword::RepeatDelay}, &T::getDynRepeatDelay, &T::setDynRepeatDelay,
                            &T::isDynRepeatDelaySet),
        Property::attribute({Keyword::AllParticleDimensions}, &T::getDynParticleAllDimensions,
                            &T::setDynParticleAllDimensions, allDimensionsGiven),
        Property::attribute({Keyword::ParticleWidth}, &T::getDynParticleWidth, &T::setDynParticleWidth,
                            &T::isDynParticleWidthSet),
        Property::attribute({Keyword::ParticleHeight}, &T::getDynParticleHeight, &T::setDynParticleHeight,
                            &T::isDynParticleHeightSet),
        Property::attribute({Keyword::ParticleDepth}, &T::getDynParticleDepth, &T::setDynParticleDepth,
                            &T::isDynParticleDepthSet),
        SharedRows::enabled(T::DEFAULT_ENABLED),
        SharedRows::position(T::DEFAULT_POSITION),
        Property::value({Keyword::KeepLocal}, &T::isKeepLocal, &T::setKeepLocal, T::DEFAULT_KEEP_LOCAL),
        Property::value({Keyword::Direction}, &T::getOriginalParticleDirection, &T::setParticleDirection,
                        T::DEFAULT_DIRECTION),
        Property::value({Keyword::Orientation}, &T::getParticleOrientation, &T::setParticleOrientation,
                        T::DEFAULT_ORIENTATION),
        Property::value({Keyword::StartOrientationRange, Keyword::RangeStartOrientation},
                        &T::getParticleOrientationRangeStart, &T::setParticleOrientationRangeStart,
                        whenStartOf(orientationRange)),
        Property::value({Keyword::EndOrientationRange, Keyword::RangeEndOrientation},
                        &T::getParticleOrientationRangeEnd, &T::setParticleOrientationRangeEnd,
                        whenEndOf(orientationRange)),
        Property::custom({Keyword::Emits}, readEmits, writeEmits).withWords(SharedRows::particleTypes().all()),
        Property::value({Keyword::StartTextureCoordsRange, Keyword::StartTextureCoords},
                        &T::getParticleTextureCoordsRangeStart, &T::setParticleTextureCoordsRangeStart,
                        whenStartOf(textureCoordsRange)),
        Property::value({Keyword::EndTextureCoordsRange, Keyword::EndTextureCoords},
                        &T::getParticleTextureCoordsRangeEnd, &T::setParticleTextureCoordsRangeEnd,
                        whenEndOf(textureCoordsRange)),
        Property::value({Keyword::TextureCoords}, &T::getParticleTextureCoords, &T::setParticleTextureCoords,
                        T::DEFAULT_TEXTURE_COORDS),
        Property::value({Keyword::StartColourRange}, &T::getParticleColourRangeStart, &T::setParticleColourRangeStart,
                        whenStartOf(colourRange)),
        Property::value({Keyword::EndColourRange}, &T::getParticleColourRangeEnd, &T::setParticleColourRangeEnd,
                        whenEndOf(colourRange)),
        Property::value({Keyword::Colour}, &T::getParticleColour, &T::setParticleColour, T::DEFAULT_COLOUR),
        Property::value({Keyword::AutoDirection}, &T::isAutoDirection, &T::setAutoDirection, T::DEFAULT_AUTO_DIRECTION),
        Property::value({Keyword::ForceEmission}, &T::isForceEmission, &T::setForceEmission, T::DEFAULT_FORCE_EMISSION),
        Property::section({Keyword::CameraDependency}, readRateDependency, writeRateDependency),
    };
    return table;
}

} // namespace Sparkfield
