#pragma once

#include "SparkfieldBlockPass.h"
#include "SparkfieldExcludedEmitters.h"
#include "SparkfieldParticle.h"
#include "SparkfieldTechniqueComponent.h"

#include <vector>

namespace Sparkfield
{

/// Changes the live particles of its technique in every frame. An affector can itself be emitted.
class SPARKFIELD_EXPORT ParticleAffector : public Particle, public TechniqueComponent
{
public:
    /// How the strength follows a particle's age, in the types that use it.
    enum class AffectSpecialisation
    {
        Default,
        TtlIncrease,
        TtlDecrease
    };

    static constexpr bool DEFAULT_ENABLED = true;
    static inline const Ogre::Vector3 DEFAULT_POSITION{0, 0, 0};
    static constexpr AffectSpecialisation DEFAULT_SPECIALISATION = AffectSpecialisation::Default;

    ParticleAffector() : Particle(ParticleType::Affector), TechniqueComponent(AliasType::Affector) {}

    const Ogre::String& getAffectorType() const { return mAffectorType; }
    void setAffectorType(const Ogre::String& affectorType) { mAffectorType = affectorType; }

    const Ogre::String& getName() const { return mName; }
    void setName(const Ogre::String& name) { mName = name; }

    AffectSpecialisation getAffectSpecialisation() const { return mAffectSpecialisation; }
    void setAffectSpecialisation(AffectSpecialisation specialisation) { mAffectSpecialisation = specialisation; }

    /// Particles of an emitter of that name are left alone.
    void addEmitterToExclude(const Ogre::String& emitterName) { mExcluded.add(emitterName); }
    void removeEmitterToExclude(const Ogre::String& emitterName) { mExcluded.remove(emitterName); }
    void removeAllEmittersToExclude() { mExcluded.clear(); }
    bool hasEmitterToExclude(const Ogre::String& emitterName) const { return mExcluded.contains(emitterName); }
    const std::vector<Ogre::String>& getEmittersToExclude() const { return mExcluded.getNames(); }

    /// Works out the affector's position in the world, and leaves it in `mDerivedPosition`.
    const Ogre::Vector3& getDerivedPosition();

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;

    /// May be called again without an `_unprepare` in between.
    virtual void _prepare(ParticleTechnique*) {}
    virtual void _unprepare(ParticleTechnique*) {}
    virtual void _notifyStart() { setEnabled(_getOriginalEnabled()); }
    virtual void _notifyStop() {}
    virtual void _notifyPause() {}
    virtual void _notifyResume() {}
    /// Called in every update, whether or not the scale has changed.
    virtual void _notifyRescaled(const Ogre::Vector3& scale) { mAffectorScale = scale; }

    virtual void _initParticleForEmission(Particle*) {}
    virtual void _preProcessParticles(ParticleTechnique*, float /*timeElapsed*/) {}
    /// Called for the first live particle of a frame, even an excluded one.
    virtual void _firstParticle(ParticleTechnique*, Particle*, float /*timeElapsed*/) {}
    /// What the affector does to one particle.
    virtual void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) = 0;
    virtual void _postProcessParticles(ParticleTechnique*, float /*timeElapsed*/) {}

    /// Runs `_affect` unless the particle's emitter is excluded.
    void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed, bool firstParticle)
    {
        if (firstParticle)
            _firstParticle(technique, particle, timeElapsed);
        if (mExcluded.empty() || !mExcluded.containsParentOf(*particle))
            _affect(technique, particle, timeElapsed);
    }

    /// A type whose `_affect` looks at no other particle and calls no listener answers `BlockPass::of(*this)`. Without
    /// that, its technique goes particle by particle.
    virtual BlockPass _getBlockPass() const { return {}; }
    /// `_processParticle` for each particle of a block, none of them the first. The affector must have a block pass.
    void _processBlock(ParticleTechnique* technique, ParticleBlock block, float timeElapsed);

    /// 1 for a null particle.
    float _calculateAffectSpecialisationFactor(const Particle* particle) const
    {
        if (particle && mAffectSpecialisation == AffectSpecialisation::TtlIncrease)
            return particle->timeFraction;
        if (particle && mAffectSpecialisation == AffectSpecialisation::TtlDecrease)
            return 1 - particle->timeFraction;
        return 1;
    }

    using Particle::copyAttributesTo;
    /// Copies every setting into an affector of the same type. An override calls this version first.
    virtual void copyAttributesTo(ParticleAffector* affector) { copyParentAttributesTo(affector); }
    virtual void copyParentAttributesTo(ParticleAffector* affector);

protected:
    /// The scale of the system.
    Ogre::Vector3 mAffectorScale{1, 1, 1};

private:
    Ogre::String mAffectorType;
    Ogre::String mName;
    AffectSpecialisation mAffectSpecialisation = DEFAULT_SPECIALISATION;
    ExcludedEmitters mExcluded;
};

} // namespace Sparkfield
