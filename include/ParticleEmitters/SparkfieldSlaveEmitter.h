#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTechniqueListener.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Emits one particle for each that another technique of the system emits, in its place and with its direction. That
/// direction is the master's full velocity, and is multiplied by this emitter's own.
///
/// With a SlaveBehaviour in the technique, the particle goes on to follow its master.
class SPARKFIELD_EXPORT SlaveEmitter : public ParticleEmitter, public TechniqueListener
{
public:
    static const PropertyTable& getPropertyTable();

    /// Takes effect at the next preparation.
    const Ogre::String& getMasterTechniqueName() const { return mNames.technique; }
    void setMasterTechniqueName(const Ogre::String& name) { mNames.technique = name; }

    /// Once it is set, even to an empty name, only the particles of emitters of that name count.
    const Ogre::String& getMasterEmitterName() const { return mNames.emitter; }
    void setMasterEmitterName(const Ogre::String& name);
    bool isMasterEmitterNameSet() const { return mNames.emitterSet; }

    void particleEmitted(ParticleTechnique* technique, Particle* particle) override;
    void particleExpired(ParticleTechnique*, Particle*) override {}

    void _initForEmission() override;
    void _initForExpiration(ParticleTechnique* technique, float timeElapsed) override;
    void _prepare(ParticleTechnique* technique) override;
    void _unprepare(ParticleTechnique*) override { mSubscription.end(); }
    void _notifyStart() override;
    void _initParticlePosition(Particle* particle) override { _place(*particle, mMasterPosition); }
    void _initParticleDirection(Particle* particle) override;
    /// The master's speed times the velocity, held within the world's limit: a slave of a slave, or one that follows
    /// its own particles, would otherwise multiply it again with each particle until it is infinite.
    void _initParticleVelocity(Particle* particle) override;

    using ParticleEmitter::_anchor;
    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    struct MasterNames
    {
        Ogre::String technique;
        Ogre::String emitter;
        bool emitterSet = false;
    };

    /// The pattern of emitted copies and the copies that lie in a pool listen too, as emitters or within techniques.
    bool isInPlay() const;
    bool passesFilter(const Particle& particle) const;

    MasterNames mNames;
    TechniqueSubscription mSubscription;

    /// The latest master, and how it started.
    Link<Particle> mMasterParticle;
    Ogre::Vector3 mMasterPosition{0, 0, 0};
    Ogre::Vector3 mMasterDirection{0, 0, 0};

    /// This emitter, for as long as it lives as a particle, however that life ends.
    Link<Particle> mOwnLife;
    bool mEmitting = false;
};

using SlaveEmitterTranslator = TypeTranslator<SlaveEmitter>;
using SlaveEmitterWriter = TypeWriter<SlaveEmitter>;
using SlaveEmitterFactory = TypeFactory<SlaveEmitter, "Slave">;

} // namespace Sparkfield
