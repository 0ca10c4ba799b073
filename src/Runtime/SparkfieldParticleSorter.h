#pragma once

#include "SparkfieldVisualParticle.h"

#include <vector>

namespace Sparkfield
{

/// Sorts by how far along the direction the particles lie, the least far first.
void sortAlong(std::vector<VisualParticle*>& particles, const Ogre::Vector3& direction);

/// Sorts by the distance from a point, the farthest first.
void sortTowards(std::vector<VisualParticle*>& particles, const Ogre::Vector3& point);

} // namespace Sparkfield
