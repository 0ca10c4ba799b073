#pragma once

#include "SparkfieldCallScope.h"
#include "SparkfieldPool.h"
#include "SparkfieldPoolMap.h"
#include "SparkfieldVisualParticle.h"

#include <array>

namespace Sparkfield
{

class OwnedNode;
class ParticleSystem;

/// Every particle that one technique can have alive, of all five types. Particles are made when the pool grows, and
/// never move in memory.
///
/// Walks go through visual particles, emitters, techniques, affectors and systems, in that order.
class SPARKFIELD_EXPORT ParticlePool
{
public:
    using ParticleType = Particle::ParticleType;

    ParticlePool();
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;
    virtual ~ParticlePool();

    void setParentTechnique(ParticleTechnique* technique);
    /// Has no effect: a pool is ready as soon as it is made.
    void initialisePool() {}

    /// Grows one type to `size` particles, each with a clone of the behaviours. The room for a type other than the
    /// visual one is split evenly over what the technique emits of it, rounded down. A pool never shrinks.
    void increasePool(ParticleType type, std::size_t size, const std::vector<ParticleBehaviour*>& behaviours,
                      ParticleTechnique* technique);
    /// The number of particles of the type that exist, active or free.
    std::size_t getCapacity(ParticleType type) const;

    void destroyParticles(ParticleType type);
    void destroyAllVisualParticles() { destroyParticles(ParticleType::Visual); }
    void destroyAllEmitterParticles() { destroyParticles(ParticleType::Emitter); }
    void destroyAllTechniqueParticles() { destroyParticles(ParticleType::Technique); }
    void destroyAllAffectorParticles() { destroyParticles(ParticleType::Affector); }
    void destroyAllSystemParticles() { destroyParticles(ParticleType::System); }

    /// Makes a free particle active; null when there is none. Visual particles have no name.
    Particle* releaseParticle(ParticleType type, const Ogre::String& name);
    void releaseAllParticles();
    /// Frees the particle that the walk returned last.
    void lockLatestParticle();
    /// Frees every active particle. Nobody is told of their end.
    void lockAllParticles();

    /// These count active particles only.
    bool isEmpty() const { return getSize() == 0; }
    bool isEmpty(ParticleType type) const { return getSize(type) == 0; }
    std::size_t getSize() const;
    std::size_t getSize(ParticleType type) const;
    /// Each type's `getSize`, by the number of the type.
    std::array<std::size_t, std::size_t(ParticleType::System) + 1> _getSizes() const;

    // The walk over active particles: `for (Particle* p = pool.getFirst(); !pool.end(); p = pool.getNext())`. There is
    // one cursor, so walks cannot be nested. The library's own walks do not use it.

    void resetIterator();
    Particle* getFirst();
    Particle* getNext();
    bool end() const;
    Particle* getFirst(ParticleType type);
    Particle* getNext(ParticleType type);
    bool end(ParticleType type) const;

    /// The active visual particles, in the order in which they are walked and drawn. The caller may reorder them.
    std::vector<VisualParticle*>& getVisualParticlesList() { return mVisuals.getActiveElementsList(); }

    /// Visits the active particles of all types. Unlike the walk above it can be nested.
    template <class Visit>
    void forEachActive(Visit visit) const
    {
        mVisuals.forEach(visit);
        for (const NamedPart& part : mNamedParts)
            part.particles.forEach(visit);
    }

    /// Visits the active particles of one of the four named types, as the class T of that type.
    template <class T, class Visit>
    void forEachActive(ParticleType type, Visit visit) const
    {
        namedPart(type)->particles.forEach([&](Particle& particle) { visit(static_cast<T&>(particle)); });
    }

    /// The same for the free ones too.
    template <class T, class Visit>
    void forEachPooled(ParticleType type, Visit visit) const
    {
        const std::vector<Copy>& copies = namedPart(type)->copies;
        for (std::size_t index = 0; index < copies.size(); ++index)
            visit(static_cast<T&>(*copies[index].particle));
    }

    /// The technique's walk of a frame: `visit(particle, retire)` for each active particle, until it answers false.
    ///
    /// Calling `retire()` ends the particle's life. It is free again once its visit is over; but one that was also
    /// released in this sweep waits until the sweep leaves its type, or it could be emitted and expire for ever.
    ///
    /// Before each visual particle `runAhead` is shown all that are still to come, with null for a gap. It may deal
    /// with the first few itself, without changing the pool, and answers how many. Those get no visit.
    template <class RunAhead, class Visit>
    void _sweep(RunAhead runAhead, Visit visit)
    {
        const auto nextVisual = [&]
        {
            mVisuals._skipInSweep(runAhead(mVisuals._aheadOfSweep()));
            return mVisuals._nextInSweep();
        };

        ++mSweepNumber;
        if (!sweep(mVisuals, nextVisual, visit))
            return;
        for (NamedPart& part : mNamedParts)
            if (!part.particles.isEmpty() && !sweep(
                                                 part.particles, [&] { return part.particles._nextInSweep(); }, visit))
                return;
    }

    const VisualParticle* _peekFreeVisual(std::size_t others) const { return mVisuals._peekFree(others); }
    /// Takes the renderer's data off every particle.
    void _clearVisualData();
    /// Lets no particle name this emitter as its parent any more.
    void _forgetEmitter(const ParticleEmitter* emitter);
    /// Takes a pooled system that someone else is destroying out of every walk of the pool. Its node stays until
    /// `_forgetSystem`.
    void _withdrawSystem(const ParticleSystem* system);
    /// Drops a pooled system that someone else is destroying.
    void _forgetSystem(ParticleSystem* system);
    /// Hangs the nodes of the pooled systems under the owner's new node, and gives a new one there to each system whose
    /// node is gone. False when one could not follow.
    bool _moveSystemsUnder(Ogre::SceneNode* node);

private:
    /// A pooled emitter, technique, affector or system.
    struct Copy
    {
        Particle* particle = nullptr;
        /// Empty for a system, which its scene manager owns.
        Owned<Particle> owner;
        /// A system's node.
        std::unique_ptr<OwnedNode> node;
        /// Held by a copy of something that already stands in its own chain of emitters; see EmissionChain.
        std::shared_ptr<const void> repeatTicket;
    };

    struct NamedPart
    {
        PoolMap<Particle> particles;
        std::vector<Copy> copies;
    };

    template <class Part, class Next, class Visit>
    bool sweep(Part& part, Next next, Visit& visit)
    {
        struct Ending
        {
            ~Ending() { swept._endSweep(); }
            Part& swept;
        } ending{part};

        const std::uint32_t emptyings = mEmptyings;
        part._beginSweep();
        while (auto* particle = next())
        {
            bool retired = false;
            const auto retire = [&]
            {
                retired = part._withdrawSwept();
                particle->_anchor().cut();
            };
            const bool goOn = visit(*particle, retire);
            if (retired && particle->mReleasedInSweep != mSweepNumber)
                part._freeLatestWithdrawn();
            if (!goOn || emptyings != mEmptyings)
                return false;
        }
        return true;
    }

    /// Null for the visual type and for one out of range.
    NamedPart* namedPart(ParticleType type);
    const NamedPart* namedPart(ParticleType type) const { return const_cast<ParticlePool*>(this)->namedPart(type); }

    template <class Visit>
    void forEachPooledParticle(Visit visit);
    Particle* firstFrom(std::size_t partIndex);
    void notifyParticlesGone();
    /// Null for a system that is not pooled here.
    Ogre::SceneNode* nodeOfPooled(const ParticleSystem& system) const;

    void _increaseVisualParticlePool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours);
    void _increaseParticleEmitterPool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours,
                                      ParticleTechnique& technique);
    void _increaseParticleAffectorPool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours,
                                       ParticleTechnique& technique);
    void _increaseParticleTechniquePool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours,
                                        ParticleTechnique& technique);
    void _increaseParticleSystemPool(std::size_t missing, ParticleTechnique& technique);
    template <class Source, class MakeCopy>
    void share(ParticleType type, std::size_t missing, const std::vector<Source*>& sources, MakeCopy makeCopy);
    template <class Component>
    Component& addClone(Component* clone, const std::vector<ParticleBehaviour*>& behaviours,
                        std::shared_ptr<const void> repeatTicket = {});
    void add(const Ogre::String& name, Copy copy);

    Link<ParticleTechnique> mParentTechnique;
    Pool<VisualParticle> mVisuals;
    /// One for each growth.
    std::vector<Owned<std::vector<VisualParticle>>> mSlabs;
    /// In the order of the walk.
    std::array<NamedPart, 4> mNamedParts;
    Particle* mLatestParticle = nullptr;
    std::uint32_t mSweepNumber = 0;
    /// How often the pool was emptied, which ends a sweep.
    std::uint32_t mEmptyings = 0;
};

} // namespace Sparkfield
