#pragma once

#include "Runtime/SparkfieldParticleMotion.h"
#include "SparkfieldTechnique.h"

#include <array>
#include <limits>
#include <optional>

namespace Sparkfield
{

/// One frame of a technique, as the list of its steps. It lives on the stack of that frame, and holds what is the same
/// for all particles.
///
/// Almost every step can reach a listener or a handler, which may stop, empty or destroy the technique. The caller's
/// CallScope keeps the memory valid, and `interrupted` tells when to go no further.
class TechniquePipeline
{
public:
    TechniquePipeline(ParticleTechnique& technique, float timeElapsed)
        : mTechnique(technique), mTimeElapsed(timeElapsed), mInterruptions(technique.mInterruptions)
    {
    }

    void run();

    /// Releases up to that many particles, spread evenly over the frame. A full pool ends it early.
    void _executeEmitParticles(ParticleEmitter& emitter, unsigned int requested);

    /// Tells of the end of every active particle.
    void expireAll();

private:
    bool interrupted() const { return mTechnique.mInterruptions != mInterruptions; }

    void _emitParticles();
    void _initParticleForEmission(Particle& particle);
    void _initParticleForExpiration(Particle& particle);

    void _preProcessParticles();
    void _processDependencies();
    void _extractPooledAffectors();
    template <class Visit>
    void forEachEmittedAffector(Visit visit);
    template <class Visit>
    void forEachEnabledAffector(Visit visit);

    void _processParticles();
    void workOutWhatAllShare();
    template <class Kind, class Retire>
    void processParticle(Kind& particle, Retire retire);
    template <class Kind>
    void processLiveParticle(Kind& particle);
    void _processParticleSelf(Particle& particle);
    void _processParticleSelf(VisualParticle& particle);
    void _processSpatialHashing(Particle& particle);
    void _processAffectors(Particle& particle);
    void _processExternals(Particle& particle);
    void _processRenderer(Particle& particle);
    void processEmittedComponent(Particle& particle);
    void _processMotion(Particle& particle);
    ParticleMotion currentMotion() const;
    /// The system's velocity scale, unless a step of this frame at the world's largest speed would go so far that a few
    /// of them overflow: then it is held so that no step goes past the world's limit times `MAX_STEP_SCALE`.
    float velocityScaleOfStep() const;
    float heldStepScale(float scale) const;
    void _processObservers(Particle& particle);

    std::size_t processBlocks(ParticleBlock ahead);
    bool beginsBlock(ParticleBlock ahead) const;
    static bool joinsBlock(const VisualParticle* particle, float timeElapsed);
    bool expiresQuietly(const VisualParticle& particle) const;
    bool blocksAreExact();
    ParticleBlock beginBlock(ParticleBlock ahead);
    template <bool collectingBounds>
    std::size_t startLives(ParticleBlock ahead, std::size_t most);
    void hashBlock(ParticleBlock block);
    void affectBlock(ParticleBlock block);
    void moveAndAgeBlock(ParticleBlock block);

    void _postProcessParticles();

    ParticleTechnique& mTechnique;
    const float mTimeElapsed;
    const std::uint32_t mInterruptions;

    bool mFirstParticle = true;
    bool mFirstActiveParticle = true;
    /// Until something is found that could tell blocks from single particles.
    bool mBlocksAllowed = true;
    /// Whether `mBlocksAllowed` has been asked since anything that could change the answer last ran.
    bool mBlocksKnown = false;
    /// Half the edge of the cube that a particle of the default size adds to the bounds.
    float mHalfDefaultBoundsSize = 0;
    /// How far the technique, or else the system, takes its particles along.
    std::optional<Ogre::Vector3> mLocalShift;
    /// The system, when it turns its particles with it in this frame.
    const ParticleSystem* mTurningSystem = nullptr;
    /// The technique's velocity scale that `mStepVelocityScale` was worked out from, once for each update unless a
    /// handler changes the scale. NaN matches nothing, so the first call works it out.
    mutable float mVelocityScaleSeen = std::numeric_limits<float>::quiet_NaN();
    mutable float mStepVelocityScale = 0;

    /// The enabled affectors' block passes, which `blocksAreExact` takes, unless one must go through the affector.
    struct DirectPass
    {
        ParticleAffector* affector;
        BlockPass::Run run;
    };
    static constexpr std::size_t NO_DIRECT_PASSES = std::size_t(-1);
    /// Velocity scale times frame time: at most this, a step at the world's largest speed goes 1e23 units, so that a
    /// particle stays finite for some 1e15 frames.
    static constexpr float MAX_STEP_SCALE = 1e8f;
    std::array<DirectPass, 8> mPasses{};
    std::size_t mDirectPasses = NO_DIRECT_PASSES;
};

} // namespace Sparkfield
