#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttribute.h"
#include "SparkfieldTypeFamily.h"

#include <optional>

namespace Sparkfield
{

/// Makes visual particles grow or shrink. A step that would take a dimension to 0 or below is left out.
class SPARKFIELD_EXPORT ScaleAffector : public ParticleAffector
{
public:
    static constexpr float DEFAULT_X_SCALE = 1;
    static constexpr float DEFAULT_Y_SCALE = 1;
    static constexpr float DEFAULT_Z_SCALE = 1;
    static constexpr float DEFAULT_XYZ_SCALE = 1;

    static const PropertyTable& getPropertyTable();

    /// Rates of growth, in units per second. XYZ overrides the other three, and it alone follows the specialisation.
    DynamicAttribute* getDynScaleX() const { return mScaleX.get(); }
    DynamicAttribute* getDynScaleY() const { return mScaleY.get(); }
    DynamicAttribute* getDynScaleZ() const { return mScaleZ.get(); }
    DynamicAttribute* getDynScaleXYZ() const { return mScaleXYZ.get(); }

    /// Each takes ownership, and makes that rate take part.
    void setDynScaleX(DynamicAttribute* scale) { mScaleX.set(scale); }
    void setDynScaleY(DynamicAttribute* scale) { mScaleY.set(scale); }
    void setDynScaleZ(DynamicAttribute* scale) { mScaleZ.set(scale); }
    void setDynScaleXYZ(DynamicAttribute* scale) { mScaleXYZ.set(scale); }

    /// True restores the default, which takes no part. False makes the rate take part as it is.
    void resetDynScaleX(bool toDefault) { reset(mScaleX, toDefault, DEFAULT_X_SCALE); }
    void resetDynScaleY(bool toDefault) { reset(mScaleY, toDefault, DEFAULT_Y_SCALE); }
    void resetDynScaleZ(bool toDefault) { reset(mScaleZ, toDefault, DEFAULT_Z_SCALE); }
    void resetDynScaleXYZ(bool toDefault) { reset(mScaleXYZ, toDefault, DEFAULT_XYZ_SCALE); }

    /// Whether the rates run over the system's time instead of the particle's age.
    bool isSinceStartSystem() const { return mSinceStartSystem; }
    void setSinceStartSystem(bool sinceStartSystem) { mSinceStartSystem = sinceStartSystem; }

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// The rate that an attribute gives for the particle now; 0 without either.
    float _calculateScale(DynamicAttribute* scale, const Particle* particle) const;

private:
    static void reset(Attribute& scale, bool toDefault, float defaultValue);

    float timeOf(const Particle& particle) const
    {
        return mSinceStartSystem ? _getSystemTime() : particle.timeFraction;
    }
    Ogre::Vector3 newSize(const VisualParticle& particle, float timeElapsed) const;
    /// The growth of every particle, where it depends on none of them.
    std::optional<Ogre::Vector3> commonGrowth(float timeElapsed) const;
    static void affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                            float timeElapsed);

    Attribute mScaleX{DEFAULT_X_SCALE};
    Attribute mScaleY{DEFAULT_Y_SCALE};
    Attribute mScaleZ{DEFAULT_Z_SCALE};
    Attribute mScaleXYZ{DEFAULT_XYZ_SCALE};
    bool mSinceStartSystem = false;
};

using ScaleAffectorTranslator = TypeTranslator<ScaleAffector>;
using ScaleAffectorWriter = TypeWriter<ScaleAffector>;
using ScaleAffectorFactory = TypeFactory<ScaleAffector, "Scale">;

} // namespace Sparkfield
