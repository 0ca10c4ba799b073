/*
 * Maps the script keywords of a technique to its properties, for reading and for writing. Rows
 * with a getter and a setter cover plain values, while the velocity cap, camera dependencies and
 * aliases go through the functions above the table. A camera dependency arrives as a nested
 * section, whose name picks the width, height or depth it acts on. An alias is looked up by name,
 * its type selects a clone method, and the clone is attached to the technique.
 */
#include "Model/SparkfieldSoftMaterial.h"
#include "Script/SparkfieldComponentKind.h"
#include "Script/SparkfieldSharedRows.h"
#include "SparkfieldCommonProperties.h"

#include <OgreScriptCompiler.h>

namespace Sparkfield
{

namespace
{

using T = ParticleTechnique;

/// A section for any other property is read, and then passed over.
void readDependency(T& technique, Ogre::ScriptCompiler* compiler, const Property::Node& node)
{
    // The threshold is squared by now: a scripted 20 reaches the setters below as 400.
    const CameraDependency dependency = SharedRows::readCameraDependency(compiler, node);
    // The cast is unchecked and relies on the row being called with object nodes, which are what
    // carry a section's name.
    const Ogre::String& property = static_cast<Ogre::ObjectAbstractNode&>(*node).name;
    if (property == Keyword::DefaultParticleWidth)
        technique.setWidthCameraDependency(dependency.getThreshold(), dependency.isIncrease());
    else if (property == Keyword::DefaultParticleHeight)
        technique.setHeightCameraDependency(dependency.getThreshold(), dependency.isIncrease());
    else if (property == Keyword::DefaultParticleDepth)
        technique.setDepthCameraDependency(dependency.getThreshold(), dependency.isIncrease());
}

void writeDependencies(const T& technique, const PropertyWriter& out)
{
    // These thresholds are squares, the form that readDependency stored, and the shared writer
    // turns 400 back into 20.
    SharedRows::writeCameraDependency(out, Keyword::DefaultParticleWidth, technique.getWidthCameraDependency());
    SharedRows::writeCameraDependency(out, Keyword::DefaultParticleHeight, technique.getHeightCameraDependency());
    SharedRows::writeCameraDependency(out, Keyword::DefaultParticleDepth, technique.getDepthCameraDependency());
}

// Kind is deduced from the clone method, which takes and returns the same type, so the cast, the
// cloning and the attaching cannot disagree on it. The alias has to be of that kind, as
// dynamic_cast yields null otherwise.
template <class Kind>
void addClone(T& technique, IAlias* alias, Kind* (ParticleSystemManager::*clone)(Kind*))
{
    ComponentKind<Kind>::attach(technique, (ParticleSystemManager::getSingleton().*clone)(dynamic_cast<Kind*>(alias)));
}

void addCloneOfAlias(T& technique, IAlias* alias)
{
    // The alias type decides which Kind the cast in addClone tries, so each case has to pair a
    // type with the clone method of that same kind. A new kind of component needs a case here, or
    // its aliases fall through to the default.
    switch (alias->getAliasType())
    {
    case IAlias::AliasType::Renderer:
        return addClone(technique, alias, &ParticleSystemManager::cloneRenderer);
    case IAlias::AliasType::Emitter:
        return addClone(technique, alias, &ParticleSystemManager::cloneEmitter);
    case IAlias::AliasType::Affector:
        return addClone(technique, alias, &ParticleSystemManager::cloneAffector);
    case IAlias::AliasType::Observer:
        return addClone(technique, alias, &ParticleSystemManager::cloneObserver);
    case IAlias::AliasType::Extern:
        return addClone(technique, alias, &ParticleSystemManager::cloneExtern);
    case IAlias::AliasType::Behaviour:
        return addClone(technique, alias, &ParticleSystemManager::cloneBehaviour);
    default: // What a technique cannot hold is passed over.
        return;
    }
}

bool useAlias(T& technique, const PropertyReader& in)
{
    Ogre::String name;
    if (!in.read(name))
        return false;
    // The result does not tell whether anything was attached: a line whose alias is of a kind that
    // is passed over is still accepted.
    addCloneOfAlias(technique, ParticleSystemManager::getSingleton().getAlias(name));
    return true;
}

/// A speed below 0 is refused, and the cap keeps its default.
bool readMaxVelocity(T& technique, const PropertyReader& in)
{
    float speed = 0;
    if (!in.read(speed))
        return false;
    // The bound itself is let through: 0 reaches the setter, while -1 is refused.
    if (speed < 0)
        return in.refuse(0, in.getToken());
    technique.setMaxVelocity(speed);
    return true;
}

void writeMaxVelocity(const T& technique, const PropertyWriter& out)
{
    // Whether a cap was set is asked apart from its value, so no particular speed has to stand for
    // having none.
    if (technique.isMaxVelocitySet())
        out.write(technique.getMaxVelocity());
}

} // namespace

const PropertyTable& CommonProperties::technique()
{
    // Built on the first call and then shared. The last argument of a value row decides what is
    // written: a value equal to its default is left out, the material is written in any case, and
    // the hashing interval asks the technique whether one was set. The width, height and depth
    // rows hold the plain sizes, and their camera dependencies are written by the CameraDependency
    // row.
    static const PropertyTable table{
        SharedRows::enabled(T::DEFAULT_ENABLED),
        SharedRows::position(T::DEFAULT_POSITION),
        Property::value({Keyword::KeepLocal}, &T::isKeepLocal, &T::setKeepLocal, T::DEFAULT_KEEP_LOCAL),
        Property::value({Keyword::VisualParticleQuota}, &T::getVisualParticleQuota, &T::setVisualParticleQuota,
                        T::DEFAULT_VISUAL_PARTICLE_QUOTA),
        Property::value({Keyword::EmittedEmitterQuota}, &T::getEmittedEmitterQuota, &T::setEmittedEmitterQuota,
                        T::DEFAULT_EMITTED_EMITTER_QUOTA),
        Property::value({Keyword::EmittedTechniqueQuota}, &T::getEmittedTechniqueQuota, &T::setEmittedTechniqueQuota,
                        T::DEFAULT_EMITTED_TECHNIQUE_QUOTA),
        Property::value({Keyword::EmittedAffectorQuota}, &T::getEmittedAffectorQuota, &T::setEmittedAffectorQuota,
                        T::DEFAULT_EMITTED_AFFECTOR_QUOTA),
        Property::value({Keyword::EmittedSystemQuota}, &T::getEmittedSystemQuota, &T::setEmittedSystemQuota,
                        T::DEFAULT_EMITTED_SYSTEM_QUOTA),
        Property::value({Keyword::Material}, SoftMaterial::lastingNameOf, &T::setMaterialName, Property::ALWAYS),
        Property::value({Keyword::LodIndex}, &T::getLodIndex, &T::setLodIndex, T::DEFAULT_LOD_INDEX),
        Property::value({Keyword::DefaultParticleWidth}, &T::getDefaultWidth, &T::setDefaultWidth, T::DEFAULT_WIDTH),
        Property::value({Keyword::DefaultParticleHeight}, &T::getDefaultHeight, &T::setDefaultHeight,
                        T::DEFAULT_HEIGHT),
        Property::value({Keyword::DefaultParticleDepth}, &T::getDefaultDepth, &T::setDefaultDepth, T::DEFAULT_DEPTH),
        Property::value({Keyword::SpatialHashingCellDimension}, &T::getSpatialHashingCellDimension,
                        &T::setSpatialHashingCellDimension, T::DEFAULT_SPATIAL_HASHING_CELL_DIM),
        Property::value({Keyword::SpatialHashingCellOverlap}, &T::getSpatialHashingCellOverlap,
                        &T::setSpatialHashingCellOverlap, T::DEFAULT_SPATIAL_HASHING_CELL_OVERLAP),
        Property::value({Keyword::SpatialHashtableSize}, &T::getSpatialHashTableSize, &T::setSpatialHashTableSize,
                        T::DEFAULT_SPATIAL_HASHING_TABLE_SIZE),
        Property::value({Keyword::SpatialHashingUpdateInterval}, &T::getSpatialHashingInterval,
                        &T::setSpatialHashingInterval, &T::isSpatialHashingIntervalSet),
        Property::custom({Keyword::MaxVelocity}, readMaxVelocity, writeMaxVelocity),
        Property::section({Keyword::CameraDependency}, readDependency, writeDependencies),
        Property::custom({Keyword::UseAlias}, useAlias),
    };
    return table;
}

} // namespace Sparkfield
