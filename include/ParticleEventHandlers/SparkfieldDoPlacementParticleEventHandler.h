#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldTechniqueListener.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

class ParticleEmitter;
class VisualParticle;

/// Makes an emitter of the system emit at once, in the place of the observed particle.
class SPARKFIELD_EXPORT DoPlacementParticleEventHandler : public ParticleEventHandler, public TechniqueListener
{
public:
    static constexpr unsigned int DEFAULT_NUMBER_OF_PARTICLES = 1;

    static const PropertyTable& getPropertyTable();

    /// The emitter must be enabled. An emission rate of 0 keeps it from emitting by itself.
    const Ogre::String& getForceEmitterName() const { return mForceEmitterName; }
    void setForceEmitterName(const Ogre::String& emitterName);

    /// The emitter that was found by that name; null until the handler has fired, and once that emitter has gone.
    ParticleEmitter* getForceEmitter() const { return mSubscription.getTechnique() ? mForceEmitter.get() : nullptr; }
    /// Forgets the emitter, so that the next firing searches again.
    void removeAsListener();

    unsigned int getNumberOfParticles() const { return mNumberOfParticles; }
    void setNumberOfParticles(unsigned int numberOfParticles) { mNumberOfParticles = numberOfParticles; }

    // What the new particles take over from the observed one.

    bool isInheritPosition() const { return mInherit.position; }
    void setInheritPosition(bool inherit) { mInherit.position = inherit; }
    bool isInheritDirection() const { return mInherit.direction; }
    void setInheritDirection(bool inherit) { mInherit.direction = inherit; }
    bool isInheritOrientation() const { return mInherit.orientation; }
    void setInheritOrientation(bool inherit) { mInherit.orientation = inherit; }
    bool isInheritTimeToLive() const { return mInherit.timeToLive; }
    void setInheritTimeToLive(bool inherit) { mInherit.timeToLive = inherit; }
    bool isInheritMass() const { return mInherit.mass; }
    void setInheritMass(bool inherit) { mInherit.mass = inherit; }
    bool isInheritTextureCoordinate() const { return mInherit.textureCoordinate; }
    void setInheritTextureCoordinate(bool inherit) { mInherit.textureCoordinate = inherit; }
    bool isInheritColour() const { return mInherit.colour; }
    void setInheritColour(bool inherit) { mInherit.colour = inherit; }
    bool isInheritParticleWidth() const { return mInherit.width; }
    void setInheritParticleWidth(bool inherit) { mInherit.width = inherit; }
    bool isInheritParticleHeight() const { return mInherit.height; }
    void setInheritParticleHeight(bool inherit) { mInherit.height = inherit; }
    bool isInheritParticleDepth() const { return mInherit.depth; }
    void setInheritParticleDepth(bool inherit) { mInherit.depth = inherit; }

    void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleEventHandler* eventHandler) override;

    void particleEmitted(ParticleTechnique* technique, Particle* particle) override;
    void particleExpired(ParticleTechnique*, Particle*) override {}

private:
    struct Inheritance
    {
        void passOnMotion(const Particle& from, Particle& to) const;
        void passOnLook(const VisualParticle& from, VisualParticle& to) const;

        bool position = true;
        bool direction = false;
        bool timeToLive = false;
        bool mass = false;
        // Between visual particles only.
        bool orientation = false;
        bool textureCoordinate = false;
        bool colour = false;
        bool width = false;
        bool height = false;
        bool depth = false;
    };

    Ogre::String mForceEmitterName;
    unsigned int mNumberOfParticles = DEFAULT_NUMBER_OF_PARTICLES;
    Inheritance mInherit;

    Link<ParticleEmitter> mForceEmitter;
    /// To the technique that holds the emitter.
    TechniqueSubscription mSubscription;
    /// The observed particle, while the emitter is being forced.
    Particle* mBaseParticle = nullptr;
};

using DoPlacementParticleEventHandlerTranslator = TypeTranslator<DoPlacementParticleEventHandler>;
using DoPlacementParticleEventHandlerWriter = TypeWriter<DoPlacementParticleEventHandler>;
using DoPlacementParticleEventHandlerFactory = TypeFactory<DoPlacementParticleEventHandler, "DoPlacementParticle">;

} // namespace Sparkfield
