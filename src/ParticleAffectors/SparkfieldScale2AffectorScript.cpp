/*
 * Reads and writes the scale curve as repeated pairs of time and scale. One pair is read per
 * property and added to the affector; writing puts out one entry for each stored pair.
 */
#include "ParticleAffectors/SparkfieldScale2Affector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

namespace
{

bool readTimeScale(Scale2Affector& affector, const PropertyReader& in)
{
    Ogre::Vector2 timeAndScale;
    // A value that cannot be read as two numbers adds nothing to the curve.
    if (!in.read(timeAndScale))
        return false;
    affector.addScale(timeAndScale.x, timeAndScale.y);
    return true;
}

void writeTimeScales(const Scale2Affector& affector, const PropertyWriter& out)
{
    for (const auto& [time, scale] : affector.getTimeAndScale())
        out.write(time, Verbatim{' ' + ParticleScriptSerializer::toString(scale)});
}

} // namespace

const PropertyTable& Scale2Affector::getPropertyTable()
{
    static const PropertyTable table{
        Property::custom({Keyword::TimeScale, Keyword::Scale2AffTimeScale}, readTimeScale, writeTimeScales)
            .reportedAs(Keyword::TimeScale),
    };
    return table;
}

} // namespace Sparkfield
