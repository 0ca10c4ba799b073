/*
 * Tests a particle's position against up to three independent limits. Each axis has its own
 * Threshold, which bundles the number, the comparison and whether the axis is in use; the setters
 * fill these and _observe judges by them. With no axis in use, nothing can pass.
 */
#pragma once

#include "ParticleObservers/SparkfieldThreshold.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle whose position in the world passes the test on any one axis. An axis takes part once its
/// threshold is set. The thresholds follow the system's scale; equal means exactly equal.
class SPARKFIELD_EXPORT OnPositionObserver : public ParticleObserver
{
public:
    static inline const Ogre::Vector3 DEFAULT_POSITION_THRESHOLD{0, 0, 0};

    static const PropertyTable& getPropertyTable();

    float getPositionXThreshold() const { return mX.value; }
    void setPositionXThreshold(float threshold) { mX.set(threshold); }
    bool isPositionXThresholdSet() const { return mX.isSet; }
    // Clears the flag alone: after a threshold of 5 and a reset, the getter still returns 5 and
    // the comparison is kept.
    void resetPositionXThreshold() { mX.isSet = false; }
    ComparisionOperator getComparePositionX() const { return mX.compare; }
    void setComparePositionX(ComparisionOperator compare) { mX.compare = compare; }

    float getPositionYThreshold() const { return mY.value; }
    void setPositionYThreshold(float threshold) { mY.set(threshold); }
    bool isPositionYThresholdSet() const { return mY.isSet; }
    void resetPositionYThreshold() { mY.isSet = false; }
    ComparisionOperator getComparePositionY() const { return mY.compare; }
    void setComparePositionY(ComparisionOperator compare) { mY.compare = compare; }

    float getPositionZThreshold() const { return mZ.value; }
    void setPositionZThreshold(float threshold) { mZ.set(threshold); }
    bool isPositionZThresholdSet() const { return mZ.isSet; }
    void resetPositionZThreshold() { mZ.isSet = false; }
    ComparisionOperator getComparePositionZ() const { return mZ.compare; }
    void setComparePositionZ(ComparisionOperator compare) { mZ.compare = compare; }

    // With X greater than 10 and Y less than 0, a particle at (12, 5, 0) fires by X alone.
    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleObserver* observer) override;

private:
    // The 0 is written without set(), so it is what the getter reports at first, not yet a limit.
    Threshold<float> mX{.value = DEFAULT_POSITION_THRESHOLD.x};
    Threshold<float> mY{.value = DEFAULT_POSITION_THRESHOLD.y};
    Threshold<float> mZ{.value = DEFAULT_POSITION_THRESHOLD.z};
};

using OnPositionObserverTranslator = TypeTranslator<OnPositionObserver>;
using OnPositionObserverWriter = TypeWriter<OnPositionObserver>;
using OnPositionObserverFactory = TypeFactory<OnPositionObserver, "OnPosition">;

} // namespace Sparkfield
