#include "ParticleEmitters/SparkfieldCircleEmitter.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

namespace
{

/// Unlike other vectors its count is not validated, so surplus values are ignored. Too few are named at the first, as
/// other vectors' are.
bool readNormal(CircleEmitter& circle, const PropertyReader& in)
{
    Ogre::Vector3 normal;
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        if (axis >= in.size())
            return in.refuse(0, "Vector3");
        if (!in.expectAt(axis, normal[axis], "Vector3"))
            return false;
    }

    circle.setNormal(normal);
    return true;
}

void writeNormal(const CircleEmitter& circle, const PropertyWriter& out)
{
    if (circle.getNormal() != CircleEmitter::DEFAULT_NORMAL)
        out.write(circle.getNormal());
}

} // namespace

const PropertyTable& CircleEmitter::getPropertyTable()
{
    using T = CircleEmitter;
    static const PropertyTable table{
        Property::value({Keyword::Radius, Keyword::CircleEmRadius}, &T::getRadius, &T::setRadius, DEFAULT_RADIUS),
        Property::value({Keyword::Step, Keyword::CircleEmStep}, &T::getStep, &T::setStep, DEFAULT_STEP),
        // In an emitter section the short form never gets here: it is the spread that all emitters have.
        Property::value({Keyword::CircleEmAngle, Keyword::Angle}, &T::getCircleAngle, &T::setCircleAngle,
                        DEFAULT_ANGLE),
        Property::value({Keyword::EmitRandom, Keyword::CircleEmRandom}, &T::isRandom, &T::setRandom, DEFAULT_RANDOM),
        Property::custom({Keyword::Normal, Keyword::CircleEmNormal}, readNormal, writeNormal),
    };
    return table;
}

} // namespace Sparkfield
