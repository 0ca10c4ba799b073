#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

#include <OgreSimpleSpline.h>

namespace Sparkfield
{

/// Moves each particle along a spline in the course of its life. Only the path's shape counts: it begins wherever the
/// particle does.
class SPARKFIELD_EXPORT PathFollower : public ParticleAffector
{
public:
    static const PropertyTable& getPropertyTable();

    void addPoint(const Ogre::Vector3& point) { mSpline.addPoint(point); }
    void clearPoints() { mSpline.clear(); }
    unsigned short getNumPoints() const { return mSpline.getNumPoints(); }
    /// Raises an exception for an index past the last point.
    const Ogre::Vector3& getPoint(unsigned short index) const;

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    Ogre::Vector3 pointAt(float share) const;

    Ogre::SimpleSpline mSpline;
};

using PathFollowerTranslator = TypeTranslator<PathFollower>;
using PathFollowerWriter = TypeWriter<PathFollower>;
using PathFollowerFactory = TypeFactory<PathFollower, "PathFollower">;

} // namespace Sparkfield
