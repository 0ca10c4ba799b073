/*
 * Stores a technique's particles for reuse, visual ones in slabs and the other types in named
 * parts. In a named part, copies lists what the pool has made, while particles hands elements out
 * by name and takes them back. Callers release a particle, walk the pool with getFirst and getNext
 * until null, and lock the one they stand on when it is finished. mLatestParticle is the cursor
 * shared by these walks, so only one can run at a time. Destroying a type tells the parent
 * technique before the memory goes.
 */
#include "SparkfieldParticlePool.h"

#include "SparkfieldOwnedNode.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreSceneNode.h>

#include <set>

namespace Sparkfield
{

namespace
{

using ParticleType = Particle::ParticleType;

// A type's place here is its index in mNamedParts. The same order governs the walk over the whole
// pool and the destructor, so a change here changes both.
constexpr std::array NAMED_TYPES{ParticleType::Emitter, ParticleType::Technique, ParticleType::Affector,
                                 ParticleType::System};

// Gives 4, one past the last index, for a type that is not listed, such as Visual. namedPart turns
// that into null.
std::size_t indexOf(ParticleType type)
{
    return std::size_t(std::ranges::find(NAMED_TYPES, type) - NAMED_TYPES.begin());
}

/// Takes a pooled particle out of play, so that only its memory is left to free.
void dismiss(Particle& particle, ParticleTechnique* technique)
{
    particle._anchor().cut();
    particle.parentEmitter = nullptr;
    switch (particle.particleType)
    {
    case ParticleType::Visual:
        break;
    case ParticleType::Emitter:
        if (technique)
            static_cast<ParticleEmitter&>(particle)._unprepare(technique);
        break;
    case ParticleType::Affector:
        if (technique)
            static_cast<ParticleAffector&>(particle)._unprepare(technique);
        break;
    case ParticleType::Technique:
        static_cast<ParticleTechnique&>(particle)._leaveSystem();
        break;
    case ParticleType::System:
        // A pooled system's Copy does not own it, so the manager has to destroy it here. Particles
        // of the other named types are freed along with their Copy.
        auto& system = static_cast<ParticleSystem&>(particle);
        system._setPoolOwner(nullptr);
        ParticleSystemManager::getSingleton().destroyParticleSystem(&system, system._getManager());
        break;
    }
}

} // namespace

ParticlePool::ParticlePool() = default;

ParticlePool::~ParticlePool()
{
    destroyParticles(ParticleType::Visual);
    for (const ParticleType type : NAMED_TYPES)
        destroyParticles(type);
}

void ParticlePool::setParentTechnique(ParticleTechnique* technique)
{
    mParentTechnique = technique;
}

ParticlePool::NamedPart* ParticlePool::namedPart(ParticleType type)
{
    const std::size_t index = indexOf(type);
    return index < mNamedParts.size() ? &mNamedParts[index] : nullptr;
}

template <class Visit>
void ParticlePool::forEachPooledParticle(Visit visit)
{
    // Slabs are walked directly, so visual particles are visited whether or not they are in play.
    for (const auto& slab : mSlabs)
        std::ranges::for_each(*slab, visit);
    for (const ParticleType type : NAMED_TYPES)
        forEachPooled<Particle>(type, visit);
}

std::size_t ParticlePool::getCapacity(ParticleType type) const
{
    if (const NamedPart* part = namedPart(type))
        return part->copies.size();

    std::size_t capacity = 0;
    // Adds up the slabs: one of 100 and one of 50 give 150, however many of them are in play.
    if (type == ParticleType::Visual)
        for (const auto& slab : mSlabs)
            capacity += slab->size();
    return capacity;
}

void ParticlePool::destroyParticles(ParticleType type)
{
    // Beyond this point the type is Visual or has a named part, so the part can be dereferenced
    // below without a test.
    if (getCapacity(type) == 0)
        return;

    const CallScope scope;
    ++mEmptyings;
    notifyParticlesGone();
    if (mLatestParticle && mLatestParticle->particleType == type)
        mLatestParticle = nullptr;

    if (type == ParticleType::Visual)
    {
        mVisuals.forEach([](Particle& particle) { particle._anchor().cut(); });
        // mVisuals holds pointers into the slabs, so it is emptied before they are freed.
        mVisuals.clear();
        mSlabs.clear();
        return;
    }

    NamedPart& part = *namedPart(type);
    // The copies are moved out first, so the pool already counts this type as empty while the
    // particles are dismissed. Their memory lasts until this local vector ends with the method.
    const std::vector<Copy> copies = std::exchange(part.copies, {});
    part.particles.clear();

    std::set<const Particle*> gone;
    for (const Copy& copy : copies)
        gone.insert(copy.particle);
    // Particles of any type may still name a dying emitter as their parent. They are cleared
    // before the emitters are freed, so none keeps a dangling pointer.
    if (type == ParticleType::Emitter)
        forEachPooledParticle(
            [&](Particle& particle)
            {
                if (gone.contains(particle.parentEmitter))
                    particle.parentEmitter = nullptr;
            });

    for (const Copy& copy : copies)
        dismiss(*copy.particle, mParentTechnique);
}

void ParticlePool::notifyParticlesGone()
{
    if (mParentTechnique)
        mParentTechnique->_notifyPooledParticlesDestroyed();
}

Particle* ParticlePool::releaseParticle(ParticleType type, const Ogre::String& name)
{
    Particle* particle = nullptr;
    if (type == ParticleType::Visual)
        particle = mVisuals.releaseElement();
    else if (NamedPart* part = namedPart(type))
        particle = part->particles.releaseElement(name);

    if (particle)
        particle->mReleasedInSweep = mSweepNumber;
    return particle;
}

void ParticlePool::releaseAllParticles()
{
    mVisuals.releaseAllElements();
    for (NamedPart& part : mNamedParts)
        part.particles.releaseAllElements();
    resetIterator();
}

void ParticlePool::lockLatestParticle()
{
    // Acts on the particle that getFirst or getNext gave last. The cursor stays on it, so the walk
    // can go on with getNext.
    if (!mLatestParticle)
        return;

    mLatestParticle->_anchor().cut();
    if (NamedPart* part = namedPart(mLatestParticle->particleType))
        part->particles.lockLatestElement();
    else
        mVisuals.lockLatestElement();
}

void ParticlePool::lockAllParticles()
{
    ++mEmptyings;
    forEachActive([](Particle& particle) { particle._anchor().cut(); });
    mVisuals.lockAllElements();
    for (NamedPart& part : mNamedParts)
        part.particles.lockAllElements();
    resetIterator();
}

std::size_t ParticlePool::getSize() const
{
    std::size_t size = mVisuals.getSize();
    for (const NamedPart& part : mNamedParts)
        size += part.particles.getSize();
    return size;
}

std::size_t ParticlePool::getSize(ParticleType type) const
{
    if (type == ParticleType::Visual)
        return mVisuals.getSize();

    const NamedPart* part = namedPart(type);
    return part ? part->particles.getSize() : 0;
}

// Indexed by the value of the particle type, not by the place in NAMED_TYPES.
std::array<std::size_t, std::size_t(ParticleType::System) + 1> ParticlePool::_getSizes() const
{
    std::array<std::size_t, std::size_t(ParticleType::System) + 1> sizes{};
    sizes[std::size_t(ParticleType::Visual)] = mVisuals.getSize();
    for (std::size_t index = 0; index < NAMED_TYPES.size(); ++index)
        sizes[std::size_t(NAMED_TYPES[index])] = mNamedParts[index].particles.getSize();
    return sizes;
}

void ParticlePool::resetIterator()
{
    mVisuals.resetIterator();
    for (NamedPart& part : mNamedParts)
        part.particles.resetIterator();
    mLatestParticle = nullptr;
}

Particle* ParticlePool::getFirst()
{
    // Looking for a visual particle also resets the iterators of every part, so firstFrom starts
    // them afresh.
    return getFirst(ParticleType::Visual) ? mLatestParticle : firstFrom(0);
}

Particle* ParticlePool::getNext()
{
    if (!mLatestParticle)
        return nullptr;

    // The type must be read before getNext(type) overwrites the cursor. When that type is used up
    // the cursor is null, and the walk goes on in the next part: after the last Affector, index 2,
    // it tries index 3, System.
    const ParticleType type = mLatestParticle->particleType;
    return getNext(type) ? mLatestParticle : firstFrom(type == ParticleType::Visual ? 0 : indexOf(type) + 1);
}

Particle* ParticlePool::firstFrom(std::size_t partIndex)
{
    // Stops at the first part that yields a particle, so empty parts are skipped. The cursor must
    // be null on entry, or no part is looked at.
    for (; !mLatestParticle && partIndex < mNamedParts.size(); ++partIndex)
        mLatestParticle = mNamedParts[partIndex].particles.getFirst();
    return mLatestParticle;
}

bool ParticlePool::end() const
{
    return mVisuals.end() &&
           std::ranges::all_of(mNamedParts, [](const NamedPart& part) { return part.particles.end(); });
}

Particle* ParticlePool::getFirst(ParticleType type)
{
    // Resets the iterators of all types, so starting a walk over one type ends a walk over
    // another.
    resetIterator();
    if (type == ParticleType::Visual)
        mLatestParticle = mVisuals.getFirst();
    else if (NamedPart* part = namedPart(type))
        mLatestParticle = part->particles.getFirst();
    return mLatestParticle;
}

Particle* ParticlePool::getNext(ParticleType type)
{
    if (type == ParticleType::Visual)
        return mLatestParticle = mVisuals.getNext();

    NamedPart* part = namedPart(type);
    return mLatestParticle = part ? part->particles.getNext() : nullptr;
}

bool ParticlePool::end(ParticleType type) const
{
    if (type == ParticleType::Visual)
        return mVisuals.end();

    const NamedPart* part = namedPart(type);
    // A type with neither visuals nor a named part gets the answer for the whole pool.
    return part ? part->particles.end() : end();
}

void ParticlePool::_clearVisualData()
{
    forEachPooledParticle([](Particle& particle) { particle.visualData = nullptr; });
}

void ParticlePool::_forgetEmitter(const ParticleEmitter* emitter)
{
    forEachPooledParticle(
        [emitter](Particle& particle)
        {
            if (particle.parentEmitter == emitter)
                particle.parentEmitter = nullptr;
        });
}

void ParticlePool::_withdrawSystem(const ParticleSystem* system)
{
    // Takes the system out of use but keeps its Copy, so it still counts towards the capacity and
    // keeps its node. _forgetSystem drops the Copy too, which lets a later increasePool make a
    // replacement.
    notifyParticlesGone();
    if (mLatestParticle == system)
        mLatestParticle = nullptr;
    namedPart(ParticleType::System)->particles.removeElement(system);
}

void ParticlePool::_forgetSystem(ParticleSystem* system)
{
    _withdrawSystem(system);
    std::erase_if(namedPart(ParticleType::System)->copies,
                  [system](const Copy& copy) { return copy.particle == system; });
}

bool ParticlePool::_moveSystemsUnder(Ogre::SceneNode* node)
{
    // A clear of the nodes' scene destroys them but not the systems, which are of the owner's scene. They get new
    // nodes, and are attached only after the walk. This is inside OGRE's attachment of the owner, and inside OGRE's
    // attachment of each system the new node must outlive the system's listeners: those hear of it later.
    std::vector<ParticleSystem*> homeless;
    // Turns false if any node could not be moved, but the loop still tries the rest. A null parent
    // detaches the nodes and creates none.
    bool followed = true;
    for (const Copy& copy : namedPart(ParticleType::System)->copies)
    {
        if (node && !*copy.node)
        {
            copy.node->reset(node->createChildSceneNode());
            homeless.push_back(static_cast<ParticleSystem*>(copy.particle));
        }
        else
            followed &= copy.node->moveUnder(node);
    }

    // Each node is looked up again, since attaching one system can affect the others. A system
    // that is no longer pooled, has no node or is already attached is passed over.
    for (ParticleSystem* system : homeless)
        if (Ogre::SceneNode* home = nodeOfPooled(*system); home && !system->isAttached())
            system->_attachOwingEvents(*home);
    return followed;
}

// Compares addresses only, so the argument is not read and may be a system that has left the pool.
Ogre::SceneNode* ParticlePool::nodeOfPooled(const ParticleSystem& system) const
{
    for (const Copy& copy : namedPart(ParticleType::System)->copies)
        if (copy.particle == &system)
            return copy.node->get();
    return nullptr;
}

} // namespace Sparkfield
