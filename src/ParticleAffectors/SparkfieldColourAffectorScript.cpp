#include "ParticleAffectors/SparkfieldColourAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

namespace
{

bool readTimeColour(ColourAffector& affector, const PropertyReader& in)
{
    float time = 0;
    if (!in.expectBetween(4, 5) || !in.expectNumberFirst() || !in.get(0, time))
        return false;

    // A component that is missing or no number stays 1; one that is no number is reported too.
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    for (std::size_t component = 0; component < 4; ++component)
        in.expectAt(1 + component, colour[component], "Colour");
    affector.addColour(time, colour);
    return true;
}

void writeTimeColours(const ColourAffector& affector, const PropertyWriter& out)
{
    for (const auto& [time, colour] : affector.getTimeAndColour())
        out.write(time, Verbatim{' ' + ParticleScriptSerializer::toString(colour)});
}

} // namespace

const PropertyTable& ColourAffector::getPropertyTable()
{
    using T = ColourAffector;
    static const PropertyTable table{
        Property::custom({Keyword::TimeColour, Keyword::ColourAffTimeColour}, readTimeColour, writeTimeColours)
            .reportedAs(Keyword::TimeColour),
        Property::choice({Keyword::ColourOperation}, &T::getColourOperation, &T::setColourOperation,
                         {{Keyword::Multiply, ColourOperation::Multiply}, {Keyword::Set, ColourOperation::Set}},
                         DEFAULT_COLOUR_OPERATION),
    };
    return table;
}

} // namespace Sparkfield
