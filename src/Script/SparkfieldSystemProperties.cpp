/*
 * Maps the script keywords of a particle system to its getters and setters, in one table that
 * serves reading as well as writing. Plain values are rows with a default or a condition that
 * decides whether they are written. Fast-forward, LOD distances and aliases go through functions
 * of their own, whose result tells whether the line was taken.
 */
#include "Model/SparkfieldFastForward.h"
#include "Runtime/SparkfieldSystemLog.h"
#include "SparkfieldCommonProperties.h"
#include "SparkfieldPropertyTable.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreScriptCompiler.h>

namespace Sparkfield
{

namespace
{

using T = ParticleSystem;

Ogre::Vector2 getFastForward(const T& system)
{
    return {system.getFastForwardTime(), system.getFastForwardInterval()};
}

/// Refuses what the system would have to hold, naming the values as the script gives them.
bool readFastForward(T& system, const PropertyReader& in)
{
    Ogre::Vector2 timeAndInterval;
    if (!in.read(timeAndInterval))
        return false;

    // The pair is checked before the system is touched, so a refused line leaves the earlier
    // fast-forward in place.
    if (!FastForward{timeAndInterval.x, timeAndInterval.y}.isPlayable())
    {
        // The two values are fetched again as text, because the floats may no longer print as the
        // script wrote them.
        Ogre::String time;
        Ogre::String interval;
        in.get(0, time);
        in.get(1, interval);
        in.report(Ogre::ScriptCompiler::CE_INVALIDPARAMETERS,
                  "SF Compiler: " + Ogre::String(Keyword::FastForward) + " " + time + " " + interval +
                      " must be a time of 0, or a time and a step above 0 that takes at most " +
                      std::to_string(T::MAX_FAST_FORWARD_STEPS) + " steps");
        return false;
    }
    system.setFastForward(timeAndInterval.x, timeAndInterval.y);
    return true;
}

void writeFastForward(const T& system, const PropertyWriter& out)
{
    // Time and interval are compared as a pair, so a default time with an interval other than 0 is
    // still written.
    const Ogre::Vector2 timeAndInterval = getFastForward(system);
    // With all their digits, as six could carry a fast-forward at the bound of steps just past it.
    if (timeAndInterval != Ogre::Vector2(T::DEFAULT_FAST_FORWARD_TIME, 0))
        out.write(Verbatim{toText(timeAndInterval.x) + " " + toText(timeAndInterval.y)});
}

bool namesMainCamera(const T& system)
{
    // A camera that was set is named even when its name equals the default.
    return system.hasMainCamera() || system.getMainCameraName() != T::DEFAULT_MAIN_CAMERA_NAME;
}

bool readLodDistances(T& system, const PropertyReader& in)
{
    // A value that expectAt turns down adds nothing, and the loop goes on to those after it. The
    // distances go in one by one, so the good ones stay even if the line as a whole fails.
    for (std::size_t i = 0; i < in.size(); ++i)
        if (float distance = 0; in.expectAt(i, distance))
            system.addLodDistance(distance);
    return in.expectAny();
}

void writeLodDistances(const T& system, const PropertyWriter& out)
{
    if (!system.getLodDistances().empty())
        out.write(Verbatim{ParticleScriptSerializer::toString(system.getLodDistances(), true)});
}

/// An alias of anything but a technique is passed over.
bool useAlias(T& system, const PropertyReader& in)
{
    Ogre::String name;
    if (!in.read(name))
        return false;

    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    IAlias* alias = manager.getAlias(name);
    // The type is checked before the cast. The system gets a clone, so that several systems can
    // use one alias.
    if (alias->getAliasType() == IAlias::AliasType::Technique)
        system.addTechnique(manager.cloneTechnique(dynamic_cast<ParticleTechnique*>(alias)));
    // True also for an alias that was passed over, so such a line is no error.
    return true;
}

} // namespace

const PropertyTable& CommonProperties::system()
{
    // Built on the first call and shared by later ones. The UseAlias row has only a read function,
    // so the alias name itself is not written back.
    static const PropertyTable table{
        Property::value({Keyword::KeepLocal}, &T::isKeepLocal, &T::setKeepLocal, T::DEFAULT_KEEP_LOCAL),
        Property::value({Keyword::FixedTimeout}, &T::getFixedTimeout, &T::setFixedTimeout, T::DEFAULT_FIXED_TIMEOUT),
        Property::value({Keyword::IterationInterval}, &T::getIterationInterval, &T::setIterationInterval,
                        T::DEFAULT_ITERATION_INTERVAL),
        Property::value({Keyword::NonvisibleUpdateTimeout}, &T::getNonVisibleUpdateTimeout,
                        &T::setNonVisibleUpdateTimeout, T::DEFAULT_NON_VISIBLE_UPDATE_TIMEOUT),
        Property::value({Keyword::SmoothLod}, &T::isSmoothLod, &T::setSmoothLod, T::DEFAULT_SMOOTH_LOD),
        Property::custom({Keyword::FastForward}, readFastForward, writeFastForward),
        Property::value({Keyword::MainCameraName}, &T::getMainCameraName, &T::setMainCameraName, namesMainCamera),
        Property::value({Keyword::ScaleVelocity}, &T::getScaleVelocity, &T::setScaleVelocity,
                        T::DEFAULT_SCALE_VELOCITY),
        Property::value({Keyword::ScaleTime}, &T::getScaleTime, &T::setScaleTime, T::DEFAULT_SCALE_TIME),
        Property::value({Keyword::Scale}, &T::getScale, &T::setScale, T::DEFAULT_SCALE),
        Property::value({Keyword::TightBoundingBox}, &T::hasTightBoundingBox, &T::setTightBoundingBox,
                        T::DEFAULT_TIGHT_BOUNDINGBOX),
        Property::value({Keyword::Category}, &T::getCategory, &T::setCategory, ""),
        Property::custom({Keyword::LodDistances}, readLodDistances, writeLodDistances),
        Property::custom({Keyword::UseAlias}, useAlias),
    };
    return table;
}

} // namespace Sparkfield
