#include "Runtime/SparkfieldTechniquePipeline.h"

#include "Model/SparkfieldFloat4.h"
#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldPrefetch.h"
#include "Runtime/SparkfieldStepBudget.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystem.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace Sparkfield
{

namespace
{

using ParticleType = Particle::ParticleType;

/// Starting a particle takes so long that this is far enough.
constexpr unsigned int EMISSION_PREFETCH_DISTANCE = 2;

float largestOf(float width, float height, float depth)
{
    return std::max({std::abs(width), std::abs(height), std::abs(depth)});
}

/// The corners of a box around particles.
struct Extents
{
    /// Around nothing.
    Extents() : minimum(Float4{} + std::numeric_limits<float>::infinity()), maximum(-minimum) {}

    /// The cube around one particle, given half the edge of the cube around one of the default size.
    Extents(const VisualParticle& particle, float halfDefaultSize)
    {
        const float halfSize = particle.ownDimensions
                                   ? 0.5f * largestOf(particle.width, particle.height, particle.depth)
                                   : halfDefaultSize;
        // The fourth lane, which holds the time to live, is never read.
        const Float4 position = loadFloat4(particle.position.ptr());
        minimum = position - halfSize;
        maximum = position + halfSize;
    }

    void include(const Extents& other)
    {
        minimum = minOf(minimum, other.minimum);
        maximum = maxOf(maximum, other.maximum);
    }

    void addTo(TechniqueBounds& bounds) const { bounds.include(toVector3(minimum), toVector3(maximum)); }

    Float4 minimum, maximum;
};

} // namespace

void TechniquePipeline::run()
{
    prefetchFirst(mTechnique.mPool.getVisualParticlesList(), Fields::Look);
    _emitParticles();
    if (!interrupted())
        _preProcessParticles();
    if (!interrupted())
        _processParticles();
    if (mTechnique.mPrepared)
        _postProcessParticles();
}

// Emission

void TechniquePipeline::_emitParticles()
{
    mTechnique.mEmitters.forEachActing(
        [this](ParticleEmitter& emitter)
        {
            if (mTechnique.isEnabled() && !interrupted())
                _executeEmitParticles(emitter, emitter._calculateRequestedParticles(mTimeElapsed));
        });
}

void TechniquePipeline::_executeEmitParticles(ParticleEmitter& emitter, unsigned int requested)
{
    if (requested == 0 || !mTechnique.isEnabled())
        return;

    const ParticleEmitter::Batch batch(emitter);
    ParticleSystem* system = mTechnique.getParentSystem();
    const Ogre::Quaternion orientation = system ? system->getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    const bool turned = orientation != Ogre::Quaternion::IDENTITY;
    const ParticleTechnique* const emitterParent = emitter.getParentTechnique();
    const float timeStep = mTimeElapsed / float(requested);
    const float velocityScale = velocityScaleOfStep();

    float timeOffset = 0;
    for (; requested > 0 && !interrupted() && emitter.getParentTechnique() == emitterParent; --requested)
    {
        if (requested > EMISSION_PREFETCH_DISTANCE)
            prefetch(mTechnique.mPool._peekFreeVisual(EMISSION_PREFETCH_DISTANCE), Fields::All);
        Particle* particle = mTechnique.mPool.releaseParticle(emitter.getEmitsType(), emitter.getEmitsName());
        if (!particle)
            return;

        particle->_initForEmission();
        emitter._initParticleForEmission(particle);
        if (emitter.getParentTechnique() != &mTechnique)
            particle->parentEmitter = nullptr; // Nobody would tell this pool of that emitter's end.
        if (turned)
        {
            particle->direction = turn(orientation, particle->direction);
            particle->originalDirection = turn(orientation, particle->originalDirection);
        }
        _initParticleForEmission(*particle);

        particle->position += particle->direction * velocityScale * timeOffset;
        timeOffset += timeStep;

        if (particle->particleType == ParticleType::System && !interrupted())
            static_cast<ParticleSystem*>(particle)->_startAsParticle();
    }
}

void TechniquePipeline::_initParticleForEmission(Particle& particle)
{
    mTechnique.mAffectors.forEach(
        [&](ParticleAffector& affector)
        {
            if (affector.isEnabled())
                affector._initParticleForEmission(&particle);
        });
    mTechnique.mExterns.forEach([&](Extern& each) { each._initParticleForEmission(&particle); });

    // A listener must not hear of a particle that an earlier one has removed again: it would never hear of its end.
    mTechnique.mListeners.notify(
        [&, alive = Link<Particle>(mTechnique.mListeners.empty() ? nullptr : &particle)](TechniqueListener& listener)
        {
            if (alive && !interrupted())
                listener.particleEmitted(&mTechnique, &particle);
        });
}

// Expiry

void TechniquePipeline::_initParticleForExpiration(Particle& particle)
{
    particle._initForExpiration(&mTechnique, mTimeElapsed);
    mTechnique.mListeners.notify([&](TechniqueListener& listener)
                                 { listener.particleExpired(&mTechnique, &particle); });
    mTechnique.mExterns.forEach([&](Extern& each) { each._initParticleForExpiration(&particle); });
}

void TechniquePipeline::expireAll()
{
    // In mid-walk the list has gaps. A listener that asked for it would close them, and shift it under this loop.
    mTechnique.mPool.getVisualParticlesList();
    mTechnique.mPool.forEachActive(
        [this](Particle& particle)
        {
            // The flag keeps a listener that empties the pool from expiring the same particle again.
            if (particle.hasEventFlags(Particle::Expired))
                return;
            particle.addEventFlags(Particle::Expired);
            _initParticleForExpiration(particle);
        });
}

// Before the walk

template <class Visit>
void TechniquePipeline::forEachEmittedAffector(Visit visit)
{
    // By index, since the list is emptied when the pool is destroyed.
    const std::vector<ParticleAffector*>& affectors = mTechnique.mActiveEmittedAffectors;
    for (std::size_t index = 0; index < affectors.size(); ++index)
        visit(*affectors[index]);
}

/// The listed affectors that act themselves, then the emitted ones.
template <class Visit>
void TechniquePipeline::forEachEnabledAffector(Visit visit)
{
    const auto visitIfEnabled = [&](ParticleAffector& affector)
    {
        if (affector.isEnabled())
            visit(affector);
    };
    mTechnique.mAffectors.forEachActing(visitIfEnabled);
    forEachEmittedAffector(visitIfEnabled);
}

void TechniquePipeline::_preProcessParticles()
{
    const auto preProcess = [this](auto& component) { component._preProcessParticles(&mTechnique, mTimeElapsed); };
    const auto preProcessIfEnabled = [&](auto& component)
    {
        if (component.isEnabled())
            preProcess(component);
    };

    mTechnique.mExterns.forEach(preProcess);
    _processDependencies();
    _extractPooledAffectors();
    mTechnique.mEmitters.forEachActing(preProcessIfEnabled);
    mTechnique.mAffectors.forEachActing(preProcessIfEnabled);
    forEachEmittedAffector(preProcess);
    mTechnique.mObservers.forEach(preProcess);
    mTechnique.mHashing.beginFrame(mTimeElapsed);
}

void TechniquePipeline::_processDependencies()
{
    const ParticleTechnique::Settings& settings = mTechnique.mSettings;
    Ogre::Vector3 dimensions = settings.dimensions;
    for (std::size_t axis = 0; axis < 3; ++axis)
        settings.dependencies[axis].affect(dimensions[axis], mTechnique.mCameraSquareDistance);

    dimensions *= settings.systemScale;
    if (mTechnique.mRendererDimensions != dimensions)
        mTechnique.passDimensionsToRenderer(dimensions);
}

void TechniquePipeline::_extractPooledAffectors()
{
    std::vector<ParticleAffector*>& affectors = mTechnique.mActiveEmittedAffectors;
    affectors.clear();
    mTechnique.mPool.forEachActive<ParticleAffector>(ParticleType::Affector, [&](ParticleAffector& affector)
                                                     { affectors.push_back(&affector); });
}

// The walk

void TechniquePipeline::_processParticles()
{
    if (mTechnique.mPool.isEmpty())
        return;

    workOutWhatAllShare();
    mTechnique.mPool._sweep([this](ParticleBlock ahead) { return processBlocks(ahead); },
                            [this](auto& particle, auto retire)
                            {
                                processParticle(particle, retire);
                                return !interrupted();
                            });
}

void TechniquePipeline::workOutWhatAllShare()
{
    const Ogre::Vector3 dimensions = mTechnique.mSettings.dimensions * mTechnique.mSettings.systemScale;
    mHalfDefaultBoundsSize = 0.5f * largestOf(dimensions.x, dimensions.y, dimensions.z);

    mTechnique.mEmitters.forEach(
        [](ParticleEmitter& emitter)
        {
            if (emitter.isKeepLocal())
                emitter.getDerivedPosition();
        });

    mLocalShift = mTechnique.localShift();
    ParticleSystem* system = mTechnique.getParentSystem();
    if (!system || !system->isKeepLocal())
        return;

    if (!mLocalShift)
        mLocalShift = system->_localShift();
    const ParticleRenderer* renderer = mTechnique.getRenderer();
    if (!mTechnique.isKeepLocal() && renderer && !renderer->rendererRotatesWithNode && system->_hasRotationOffset())
        mTurningSystem = system;
}

template <class Kind, class Retire>
void TechniquePipeline::processParticle(Kind& particle, Retire retire)
{
    if (ParticleTechnique::_isExpired(&particle, mTimeElapsed))
    {
        if constexpr (std::is_same_v<Kind, VisualParticle>)
            mBlocksKnown &= expiresQuietly(particle);
        else
            mBlocksKnown = false; // Its end is an event.
        particle.addEventFlags(Particle::Expired);
        _initParticleForExpiration(particle);
        retire();
    }
    else if constexpr (std::is_same_v<Kind, VisualParticle>)
    {
        mBlocksKnown = false; // The first particle meets `_firstParticle`, and behaviours may do anything.
        processLiveParticle(particle);
    }
    else
    {
        mBlocksKnown = false;
        // An emitted emitter may empty the pool, and is then no longer there to be observed.
        const Link<Particle> alive(&particle);
        processLiveParticle(particle);
        if (!alive)
            return;
    }

    _processObservers(particle);
    currentMotion().age(particle);
}

template <class Kind>
[[gnu::flatten]] void TechniquePipeline::processLiveParticle(Kind& particle)
{
    _processParticleSelf(particle);
    _processSpatialHashing(particle);
    _processAffectors(particle);
    _processExternals(particle);
    _processRenderer(particle);
    if constexpr (!std::is_same_v<Kind, VisualParticle>)
        processEmittedComponent(particle);

    mFirstActiveParticle = false;
    _processMotion(particle);
}

void TechniquePipeline::_processParticleSelf(Particle& particle)
{
    particle._process(&mTechnique, mTimeElapsed);
}

void TechniquePipeline::_processParticleSelf(VisualParticle& particle)
{
    // The virtual call would fetch another cache line.
    if (particle._hasBehaviours())
        particle._process(&mTechnique, mTimeElapsed);
    else
        particle._updateTimeFraction();

    if (mTechnique.mBounds.isCollecting())
        Extents(particle, mHalfDefaultBoundsSize).addTo(mTechnique.mBounds);
}

void TechniquePipeline::_processSpatialHashing(Particle& particle)
{
    if (SpatialHashing::Table* table = mTechnique.mHashing.getFillingTable(); table && !interrupted())
        table->put(particle.position, &particle);
}

void TechniquePipeline::_processAffectors(Particle& particle)
{
    forEachEnabledAffector(
        [&](ParticleAffector& affector)
        {
            if (&affector != &particle)
                affector._processParticle(&mTechnique, &particle, mTimeElapsed, mFirstActiveParticle);
        });
}

void TechniquePipeline::_processExternals(Particle& particle)
{
    mTechnique.mExterns.forEach([&](Extern& each)
                                { each._processParticle(&mTechnique, &particle, mTimeElapsed, mFirstActiveParticle); });
}

void TechniquePipeline::_processRenderer(Particle& particle)
{
    if (ParticleRenderer* renderer = mTechnique.getRenderer(); renderer && renderer->isRendererInitialised())
        renderer->_processParticle(&mTechnique, &particle, mTimeElapsed, mFirstActiveParticle);
}

void TechniquePipeline::processEmittedComponent(Particle& particle)
{
    if (!mTechnique.isEnabled() || interrupted())
        return;

    if (particle.particleType == ParticleType::Emitter)
    {
        // Counting may restart the emitter and empty the pool, itself included. It then has nothing more to emit.
        auto& emitter = static_cast<ParticleEmitter&>(particle);
        const Link<Particle> inPlay(&particle);
        const unsigned int requested = emitter._calculateRequestedParticles(mTimeElapsed);
        if (inPlay)
            _executeEmitParticles(emitter, requested);
    }
    else if (particle.particleType == ParticleType::Technique)
    {
        auto& emitted = static_cast<ParticleTechnique&>(particle);
        StepBudget::countEmitted();
        if (mTechnique.mBounds.isCollecting())
            emitted._notifyUpdateBounds();
        emitted._update(mTimeElapsed);
        if (mTechnique.mBounds.isCollecting())
            mTechnique.mBounds.include(emitted.getWorldBoundingBox());
    }
}

void TechniquePipeline::_processMotion(Particle& particle)
{
    currentMotion().move(particle);
}

/// A handler may have changed the technique's limit or scale since the walk began.
ParticleMotion TechniquePipeline::currentMotion() const
{
    // A cap past the world's limit would give a particle a speed that no step keeps finite; the setter takes none
    // below 0. Within it, the cap over any speed above 0 is finite too: such a speed is at least 4e-23, the root of the
    // least float.
    std::optional<float> maxVelocity = mTechnique.mSettings.maxVelocity;
    if (maxVelocity)
        *maxVelocity = heldWithinLimit(*maxVelocity);
    return {mTimeElapsed, velocityScaleOfStep(), maxVelocity, mLocalShift, mTurningSystem};
}

float TechniquePipeline::velocityScaleOfStep() const
{
    if (mTechnique.mSystemScaleVelocity != mVelocityScaleSeen) [[unlikely]]
    {
        mVelocityScaleSeen = mTechnique.mSystemScaleVelocity;
        mStepVelocityScale = heldStepScale(mVelocityScaleSeen);
    }
    return mStepVelocityScale;
}

float TechniquePipeline::heldStepScale(float scale) const
{
    if (std::abs(scale * mTimeElapsed) <= MAX_STEP_SCALE)
        return scale;
    // Only a frame that lasts long enough for the product to pass the bound gets here, so the quotient is finite.
    return std::isfinite(mTimeElapsed) ? std::copysign(MAX_STEP_SCALE / std::abs(mTimeElapsed), scale) : 0.0f;
}

void TechniquePipeline::_processObservers(Particle& particle)
{
    mTechnique.mObservers.forEach([&](ParticleObserver& observer)
                                  { observer._processParticle(&mTechnique, &particle, mTimeElapsed, mFirstParticle); });
    mFirstParticle = false;
}

// The same walk in blocks

/// Deals with the particles up to the next that expires, if that can be done in blocks, and answers how many they were.
/// The first live particle and those that expire always go alone, so no block meets `_firstParticle` or a listener.
std::size_t TechniquePipeline::processBlocks(ParticleBlock ahead)
{
    prefetchBeyond(ahead, 0, Fields::Look);
    if (!mBlocksAllowed || mFirstActiveParticle || !beginsBlock(ahead))
        return 0;

    // Asked anew after every particle that went alone and may have reached someone who could change anything.
    if (!std::exchange(mBlocksKnown, true))
        mBlocksAllowed = blocksAreExact();

    std::size_t done = 0;
    while (mBlocksAllowed && beginsBlock(ahead.subspan(done)))
    {
        const ParticleBlock block = beginBlock(ahead.subspan(done));
        hashBlock(block);
        affectBlock(block);
        moveAndAgeBlock(block);
        done += block.size();
    }
    return done;
}

/// Whether there is a first particle, and it can join a block: it outlives this frame, and has no behaviours.
bool TechniquePipeline::beginsBlock(ParticleBlock ahead) const
{
    return !ahead.empty() && joinsBlock(ahead.front(), mTimeElapsed);
}

bool TechniquePipeline::joinsBlock(const VisualParticle* particle, float timeElapsed)
{
    return particle && !ParticleTechnique::_isExpired(particle, timeElapsed) && !particle->_hasBehaviours();
}

/// Whether the end of the particle reaches nobody who could change the technique: no listener, behaviour, observer,
/// extern or renderer's data.
bool TechniquePipeline::expiresQuietly(const VisualParticle& particle) const
{
    return mTechnique.mListeners.empty() && mTechnique.mExterns.empty() && mTechnique.mObservers.empty() &&
           !particle._hasBehaviours() && !particle.visualData;
}

/// Whether no step can see how far the other particles have come, so that blocks give the very same result.
bool TechniquePipeline::blocksAreExact()
{
    const ParticleRenderer* renderer = mTechnique.getRenderer();
    if (!mTechnique.mExterns.empty() || (renderer && renderer->_watchesParticles()) ||
        mTechnique.mObservers.find([](const ParticleObserver& observer) { return observer.isEnabled(); }))
        return false;

    // Two affectors that draw random numbers would get each other's.
    bool allKnown = true;
    int drawing = 0;
    mDirectPasses = 0;
    bool allDirect = true;
    forEachEnabledAffector(
        [&](ParticleAffector& affector)
        {
            const BlockPass pass = affector._getBlockPass();
            allKnown &= pass.purity != Purity::Unknown;
            drawing += pass.purity == Purity::DrawsRandomNumbers;

            // One that leaves out some emitters' particles sorts each block first.
            allDirect &= pass.run && affector.getEmittersToExclude().empty() && mDirectPasses < mPasses.size();
            if (allDirect)
                mPasses[mDirectPasses++] = {&affector, pass.run};
        });
    if (!allDirect)
        mDirectPasses = NO_DIRECT_PASSES;
    return allKnown && drawing <= 1;
}

/// Takes the live particles at the front, as many as make a block, through `_processParticleSelf`.
ParticleBlock TechniquePipeline::beginBlock(ParticleBlock ahead)
{
    const std::size_t most = std::min(ahead.size(), BlockPass::MAX_PARTICLES);
    const std::size_t count =
        mTechnique.mBounds.isCollecting() ? startLives<true>(ahead, most) : startLives<false>(ahead, most);
    if (count < most)
        prefetch(ahead[count], Fields::All); // For its expiry.
    return ahead.first(count);
}

/// Answers how many of the first `most` particles join the block.
template <bool collectingBounds>
std::size_t TechniquePipeline::startLives(ParticleBlock ahead, std::size_t most)
{
    // Copies, which the compiler would otherwise read again after every store to a particle.
    const float timeElapsed = mTimeElapsed;
    const float halfDefaultSize = mHalfDefaultBoundsSize;

    Extents extents;
    const auto start = [&](VisualParticle& particle)
    {
        particle._updateTimeFraction();
        if constexpr (collectingBounds)
            extents.include({particle, halfDefaultSize});
    };

    // First those that have others far enough behind them to fetch, then the rest. In a long walk each fetches its
    // peer in the next block, which then has the time of all of this block's passes to arrive.
    const std::size_t distance =
        ahead.size() >= 2 * BlockPass::MAX_PARTICLES ? BlockPass::MAX_PARTICLES : PREFETCH_DISTANCE;
    const std::size_t fetching = std::min(most, ahead.size() - std::min(ahead.size(), distance));
    std::size_t count = 0;
    for (; count < fetching && joinsBlock(ahead[count], timeElapsed); ++count)
    {
        prefetch(ahead[count + distance], Fields::Look);
        start(*ahead[count]);
    }
    if (count == fetching)
        for (; count < most && joinsBlock(ahead[count], timeElapsed); ++count)
            start(*ahead[count]);

    if constexpr (collectingBounds)
        extents.addTo(mTechnique.mBounds);
    return count;
}

void TechniquePipeline::hashBlock(ParticleBlock block)
{
    if (mTechnique.mHashing.getFillingTable())
        for (VisualParticle* particle : block)
            _processSpatialHashing(*particle);
}

void TechniquePipeline::affectBlock(ParticleBlock block)
{
    // No step of a run of blocks can change the affectors or their passes.
    if (mDirectPasses != NO_DIRECT_PASSES)
    {
        for (std::size_t index = 0; index < mDirectPasses; ++index)
            mPasses[index].run(*mPasses[index].affector, &mTechnique, block, mTimeElapsed);
        return;
    }

    forEachEnabledAffector([&](ParticleAffector& affector)
                           { affector._processBlock(&mTechnique, block, mTimeElapsed); });
}

[[gnu::flatten]] void TechniquePipeline::moveAndAgeBlock(ParticleBlock block)
{
    const ParticleMotion motion = currentMotion();
    if (motion.isStraight())
        for (VisualParticle* particle : block)
            motion.moveStraightAndAge(*particle);
    else
        for (VisualParticle* particle : block)
        {
            motion.move(*particle);
            motion.age(*particle);
        }
}

// After the walk

void TechniquePipeline::_postProcessParticles()
{
    const auto postProcess = [this](auto& component) { component._postProcessParticles(&mTechnique, mTimeElapsed); };

    mTechnique.mHashing.endFrame();
    mTechnique.mBounds.finish();
    mTechnique.mExterns.forEach(postProcess);
    mTechnique.mEmitters.forEachActing(
        [&](ParticleEmitter& emitter)
        {
            // The particles of an emitter that is switched off still follow it.
            if (emitter.isEnabled())
                postProcess(emitter);
            else
                emitter.latestPosition = emitter.getDerivedPosition();
        });
    mTechnique.mAffectors.forEachActing(
        [&](ParticleAffector& affector)
        {
            if (affector.isEnabled())
                postProcess(affector);
        });
    forEachEmittedAffector(postProcess);
    mTechnique.mObservers.forEach(postProcess);
}

} // namespace Sparkfield
