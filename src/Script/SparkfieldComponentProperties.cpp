/*
 * Builds the property tables that tie script keywords to the getters and setters of renderers,
 * affectors, observers and attachables. A table is a function-local static, filled on the first
 * call and handed out by reference from then on. The order of its rows is also the order in which
 * PropertyTable::write puts out the lines. Settings that don't fit a getter and a setter, such as
 * the texture rectangles and the excluded emitters, have a reader and a writer of their own, and
 * the two have to agree on the form of the line.
 */
#include "Script/SparkfieldSharedRows.h"
#include "SparkfieldAffector.h"
#include "SparkfieldAttachable.h"
#include "SparkfieldCommonProperties.h"
#include "SparkfieldObserver.h"
#include "SparkfieldRenderer.h"
#include "SparkfieldSectionTranslators.h"

namespace Sparkfield
{

namespace
{

// A line adds one rectangle, so a section with three lines calls addTextureCoords three times. A
// line that doesn't hold four numbers adds nothing, and readProperty turns the false into Refused.
bool readRectangle(ParticleRenderer& renderer, const PropertyReader& in)
{
    Ogre::Vector4 rectangle;
    if (!in.read(rectangle))
        return false;
    renderer.addTextureCoords(rectangle.x, rectangle.y, rectangle.z, rectangle.w);
    return true;
}

// Writes one line per rectangle. A FloatRect stores edges, while the line holds left, top, width
// and height: left 0.5, top 0, right 1 and bottom 0.25 come out as 0.5, 0, 0.5, 0.25.
void writeRectangles(const ParticleRenderer& renderer, const PropertyWriter& out)
{
    for (const Ogre::FloatRect& rectangle : renderer.getTextureCoords())
        out.write(Ogre::Vector4(rectangle.left, rectangle.top, rectangle.width(), rectangle.height()));
}

void readTextureCoordsSet(ParticleRenderer&, Ogre::ScriptCompiler* compiler, const Property::Node& node)
{
    RendererSetTranslator().translate(compiler, node);
}

/// Unlike those of any other section, its lines stand at the indentation of its braces.
void writeTextureCoordsSet(const ParticleRenderer& renderer, const PropertyWriter& out)
{
    // Without rectangles nothing is written, not even an empty pair of braces.
    if (renderer.getTextureCoords().empty())
        return;
    out.write();
    out.getSerializer().writeLine("{", out.getIndentation());
    CommonProperties::textureCoordsSet().write(out.getSerializer(), renderer, out.getIndentation());
    out.getSerializer().writeLine("}", out.getIndentation());
}

// Names are added one by one, so a value that can't be read as a string is reported while the
// names before and after it still take effect. The result comes from expectAny alone.
bool readExcludedEmitters(ParticleAffector& affector, const PropertyReader& in)
{
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        if (Ogre::String name; in.get(i, name))
            affector.addEmitterToExclude(name);
        else
            in.report(Ogre::ScriptCompiler::CE_NUMBEREXPECTED, "SF Compiler: Error in exclude_emitter arguments");
    }
    return in.expectAny();
}

void writeExcludedEmitters(const ParticleAffector& affector, const PropertyWriter& out)
{
    // All names share one line, as the reader takes a whole list; each is followed by a space. An
    // affector that excludes no emitter writes no line.
    Verbatim names;
    for (const Ogre::String& name : affector.getEmittersToExclude())
        names.text += ParticleScriptSerializer::toString(name) + ' ';
    if (!names.text.empty())
        out.write(names);
}

/// The last line decides both the current state and the one that a start returns to.
void setObserverEnabled(ParticleObserver& observer, bool enabled)
{
    observer._resetEnabled();
    observer.setEnabled(enabled);
}

} // namespace

const PropertyTable& CommonProperties::renderer()
{
    using T = ParticleRenderer;
    static const PropertyTable table{
        Property::value({Keyword::RenderQueueGroup}, &T::getRenderQueueGroup, &T::setRenderQueueGroup,
                        T::DEFAULT_RENDER_QUEUE_GROUP),
        Property::value({Keyword::Sorting}, &T::isSorted, &T::setSorted, T::DEFAULT_SORTED),
        Property::value({Keyword::TextureCoordsRows}, &T::getTextureCoordsRows, &T::setTextureCoordsRows,
                        T::DEFAULT_TEXTURECOORDS_ROWS),
        Property::value({Keyword::TextureCoordsColumns}, &T::getTextureCoordsColumns, &T::setTextureCoordsColumns,
                        T::DEFAULT_TEXTURECOORDS_COLUMNS),
        Property::section({Keyword::TextureCoordsSet}, readTextureCoordsSet, writeTextureCoordsSet),
        Property::value({Keyword::UseSoftParticles}, &T::getUseSoftParticles, &T::setUseSoftParticles,
                        T::DEFAULT_USE_SOFT_PARTICLES),
        Property::value({Keyword::SoftParticlesContrastPower}, &T::getSoftParticlesContrastPower,
                        &T::setSoftParticlesContrastPower, T::DEFAULT_SOFT_PARTICLES_CONTRAST_POWER),
        Property::value({Keyword::SoftParticlesScale}, &T::getSoftParticlesScale, &T::setSoftParticlesScale,
                        T::DEFAULT_SOFT_PARTICLES_SCALE),
        Property::value({Keyword::SoftParticlesDelta}, &T::getSoftParticlesDelta, &T::setSoftParticlesDelta,
                        T::DEFAULT_SOFT_PARTICLES_DELTA),
    };
    return table;
}

const PropertyTable& CommonProperties::textureCoordsSet()
{
    static const PropertyTable table{Property::custom({Keyword::TextureCoordsDefine}, readRectangle, writeRectangles)};
    return table;
}

const PropertyTable& CommonProperties::affector()
{
    using T = ParticleAffector;
    // The static table is built once, so the mass row compares with Particle::DEFAULT_MASS inside
    // its lambda: that way a default changed later still counts at the next write.
    static const PropertyTable table{
        SharedRows::enabled(T::DEFAULT_ENABLED),
        SharedRows::position(T::DEFAULT_POSITION),
        // The default mass is not a constant: a host may change it.
        Property::value(
            {Keyword::MassAffector}, &T::mass, [](T& affector, float mass) { affector.mass = mass; },
            [](const T& affector) { return affector.mass != Particle::DEFAULT_MASS; }),
        SharedRows::quietChoice({Keyword::AffectSpecialisation}, &T::getAffectSpecialisation,
                                &T::setAffectSpecialisation,
                                {{Keyword::SpecialDefault, T::AffectSpecialisation::Default},
                                 {Keyword::SpecialTtlIncrease, T::AffectSpecialisation::TtlIncrease},
                                 {Keyword::SpecialTtlDecrease, T::AffectSpecialisation::TtlDecrease}},
                                T::DEFAULT_SPECIALISATION),
        Property::custom({Keyword::ExcludeEmitter}, readExcludedEmitters, writeExcludedEmitters),
    };
    return table;
}

// The enabled row reads _getOriginalEnabled rather than the current state, to match
// setObserverEnabled. The type and the interval are judged by their own "is set" queries instead
// of by a default value.
const PropertyTable& CommonProperties::observer()
{
    using T = ParticleObserver;
    static const PropertyTable table{
        Property::value({Keyword::Enabled}, &T::_getOriginalEnabled, setObserverEnabled, T::DEFAULT_ENABLED),
        SharedRows::quietChoice({Keyword::ObserveParticleType}, &T::getParticleTypeToObserve,
                                &T::setParticleTypeToObserve, SharedRows::particleTypes(),
                                &T::isParticleTypeToObserveSet),
        Property::value({Keyword::ObserveInterval}, &T::getObserverInterval, &T::setObserverInterval,
                        &T::isObserverIntervalSet),
        Property::value({Keyword::ObserveUntilEvent}, &T::getObserveUntilEvent, &T::setObserveUntilEvent,
                        T::DEFAULT_UNTIL_EVENT),
    };
    return table;
}

const PropertyTable& CommonProperties::attachable()
{
    using T = Attachable;
    // Both keywords are accepted on reading, but the first one is used for writing, so swapping
    // them would change the written script.
    static const PropertyTable table{
        Property::value({Keyword::DistanceThreshold, Keyword::AttachableDistanceThreshold}, &T::getDistanceThreshold,
                        &T::setDistanceThreshold, T::DEFAULT_DISTANCE_THRESHOLD),
    };
    return table;
}

// A table without rows: a lookup finds nothing, readProperty answers Unknown, and write puts out
// no lines.
const PropertyTable& CommonProperties::empty()
{
    static const PropertyTable table;
    return table;
}

} // namespace Sparkfield
