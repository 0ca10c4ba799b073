/*
 * Exposes the path to scripts as a keyword that may be repeated, one point at a time. Reading
 * appends through addPoint, and pointsOf supplies the whole list for the other direction.
 */
#include "ParticleAffectors/SparkfieldPathFollower.h"

#include "SparkfieldPropertyTable.h"

#include <vector>

namespace Sparkfield
{

namespace
{

std::vector<Ogre::Vector3> pointsOf(const PathFollower& follower)
{
    // Sized up front, so the loop can assign by index and the points keep their path order.
    std::vector<Ogre::Vector3> points(follower.getNumPoints());
    for (unsigned short index = 0; index < follower.getNumPoints(); ++index)
        points[index] = follower.getPoint(index);
    return points;
}

} // namespace

const PropertyTable& PathFollower::getPropertyTable()
{
    using T = PathFollower;
    static const PropertyTable table{
        Property::repeated({Keyword::PathFollowerPoint}, pointsOf, &T::addPoint),
    };
    return table;
}

} // namespace Sparkfield
