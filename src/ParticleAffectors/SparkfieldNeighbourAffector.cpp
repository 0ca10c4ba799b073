/*
 * Keeps the technique's spatial hash switched on between _prepare and _unprepare, so that
 * neighbours can be looked up, and copies the search radius along with the base attributes.
 */
#include "ParticleAffectors/SparkfieldNeighbourAffector.h"

#include "ParticleAffectors/SparkfieldNeighbours.h"

namespace Sparkfield
{

void NeighbourAffector::_prepare(ParticleTechnique* technique)
{
    useNeighbours(technique, true);
}

void NeighbourAffector::_unprepare(ParticleTechnique* technique)
{
    useNeighbours(technique, false);
}

void NeighbourAffector::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    static_cast<NeighbourAffector*>(affector)->mRadius = mRadius;
}

} // namespace Sparkfield
