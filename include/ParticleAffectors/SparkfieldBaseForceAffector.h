#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldMath.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// The settings of the affectors that push every particle the same way.
class SPARKFIELD_EXPORT BaseForceAffector : public ParticleAffector
{
public:
    /// How the force meets a particle's direction.
    enum class ForceApplication
    {
        Average,
        Add
    };

    static inline const Ogre::Vector3 DEFAULT_FORCE_VECTOR{0, 0, 0};
    static constexpr ForceApplication DEFAULT_FORCE_APPL = ForceApplication::Add;

    static const PropertyTable& getPropertyTable();

    /// Per second, in world axes: the system's scale and orientation do not change it.
    const Ogre::Vector3& getForceVector() const { return mForceVector; }
    void setForceVector(const Ogre::Vector3& forceVector) { mForceVector = forceVector; }

    ForceApplication getForceApplication() const { return mForceApplication; }
    void setForceApplication(ForceApplication forceApplication) { mForceApplication = forceApplication; }

    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// Adds that share of the frame's force. Averaging takes the plain force vector instead, once a frame, whatever the
    /// frame's length and the share. A push that would carry a component further past the world's limit is left out, so
    /// that the speed cannot run away, though one already past it can come back.
    void applyForce(Particle& particle, float share = 1) const
    {
        const Ogre::Vector3 pushed = mForceApplication == ForceApplication::Add
                                         ? particle.direction + mScaledVector * share
                                         : (particle.direction + mForceVector) / 2;
        if (isPlaceable(pushed)) [[likely]]
            particle.direction = pushed;
        else
            assignUnlessFurtherOut(particle.direction, pushed);
    }

    Ogre::Vector3 mForceVector = DEFAULT_FORCE_VECTOR;
    /// The force for the current frame, worked out by the type.
    Ogre::Vector3 mScaledVector{0, 0, 0};
    ForceApplication mForceApplication = DEFAULT_FORCE_APPL;
};

using BaseForceAffectorTranslator = TypeTranslator<BaseForceAffector>;
using BaseForceAffectorWriter = TypeWriter<BaseForceAffector>;
using BaseForceAffectorFactory = DummyAffectorFactory<BaseForceAffector, "Dummy01", "BaseForceAffectorFactory">;

} // namespace Sparkfield
