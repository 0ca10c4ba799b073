// How a pool makes its particles.

#include "SparkfieldParticlePool.h"

#include "Model/SparkfieldEmissionChain.h"
#include "SparkfieldOwnedNode.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreSceneNode.h>

namespace Sparkfield
{

namespace
{

/// The components that pass the test, of those that a getter gives by index until it gives null.
template <class Owner, class Component, class Test>
std::vector<Component*> select(Owner& owner, Component* (Owner::*getter)(std::size_t) const, Test test)
{
    // The components keep the order of their indexes, and share later serves them in that order.
    std::vector<Component*> selected;
    for (std::size_t index = 0; Component* component = (owner.*getter)(index); ++index)
        if (test(*component))
            selected.push_back(component);
    return selected;
}

bool isMarked(const Particle& component)
{
    return component._isMarkedForEmission();
}

} // namespace

void ParticlePool::increasePool(ParticleType type, std::size_t size, const std::vector<ParticleBehaviour*>& behaviours,
                                ParticleTechnique* technique)
{
    // The size is a total, not an addition: with a capacity of 150, asking for 200 makes 50 more.
    // Taking the smaller value first keeps the unsigned subtraction from wrapping, so asking for
    // 100 gives 0 and the pool never shrinks here.
    const std::size_t missing = size - std::min(size, getCapacity(type));
    if (type == ParticleType::Visual)
        _increaseVisualParticlePool(missing, behaviours);
    else if (technique && type == ParticleType::Emitter)
        _increaseParticleEmitterPool(missing, behaviours, *technique);
    else if (technique && type == ParticleType::Affector)
        _increaseParticleAffectorPool(missing, behaviours, *technique);
    else if (technique && type == ParticleType::Technique)
        _increaseParticleTechniquePool(missing, behaviours, *technique);
    else if (technique && type == ParticleType::System)
        _increaseParticleSystemPool(missing, *technique);
    // The lists may have grown, so a walk in progress is ended and must start again with getFirst.
    resetIterator();
}

void ParticlePool::_increaseVisualParticlePool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours)
{
    if (missing == 0)
        return;

    // The slab gets its full size at once and is not resized later, because mVisuals keeps
    // pointers to its elements. Further growth adds another slab and leaves the earlier ones in
    // place.
    Owned<std::vector<VisualParticle>> slab(new std::vector<VisualParticle>(missing));
    for (VisualParticle& particle : *slab)
        particle.copyBehaviours(behaviours);
    // Copying behaviours and reserving room both come before the slab joins the pool. If either
    // throws, the slab is freed and the capacity is unchanged.
    mVisuals.reserve(getCapacity(ParticleType::Visual) + missing);

    for (VisualParticle& particle : *mSlabs.emplace_back(std::move(slab)))
        mVisuals.addElement(&particle);
}

/// Calls `makeCopy` equally often for each source. It answers false when that source is to get no more.
template <class Source, class MakeCopy>
void ParticlePool::share(ParticleType type, std::size_t missing, const std::vector<Source*>& sources, MakeCopy makeCopy)
{
    // Also keeps the division below from dividing by zero.
    if (sources.empty())
        return;

    // An absurd quota fails here, at once, and not when memory has run out.
    std::vector<Copy>& copies = namedPart(type)->copies;
    copies.reserve(copies.size() + missing);

    // The share is rounded down: 10 missing over 3 sources gives 3 each, 9 in all, and 2 over 3
    // gives none. A source that is refused ends only its own share, and what it leaves is not
    // given to the others.
    for (Source* source : sources)
        for (std::size_t left = missing / sources.size(); left > 0 && makeCopy(*source);)
            --left;
}

void ParticlePool::add(const Ogre::String& name, Copy copy)
{
    // The particle's own type chooses the part, and the name is the key under which
    // releaseParticle later asks for it. Several copies of one source share that name.
    NamedPart& part = *namedPart(copy.particle->particleType);
    copy.particle->_setMarkedForEmission(true);
    part.particles.addElement(name, part.copies.emplace_back(std::move(copy)).particle);
}

template <class Component>
Component& ParticlePool::addClone(Component* clone, const std::vector<ParticleBehaviour*>& behaviours,
                                  std::shared_ptr<const void> repeatTicket)
{
    // The pool owns the clone from here on, so a failure while copying behaviours does not leak
    // it.
    add(clone->getName(), {clone, Owned<Particle>(clone), nullptr, std::move(repeatTicket)});
    clone->copyBehaviours(behaviours);
    return *clone;
}

void ParticlePool::_increaseParticleEmitterPool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours,
                                                ParticleTechnique& technique)
{
    // Only emitters marked for emission serve as sources. With none marked, share makes nothing.
    share(ParticleType::Emitter, missing, select(technique, &ParticleTechnique::getEmitter, isMarked),
          [&](ParticleEmitter& source)
          {
              ParticleEmitter& clone =
                  addClone(ParticleSystemManager::getSingleton().cloneEmitter(&source), behaviours);
              // Pairs with the _unprepare call when the pool destroys its emitters. The clone is
              // made after the technique got its scale, so it has to be told of it here.
              clone._prepare(&technique);
              clone._notifyRescaled(technique.getParticleSystemScale());
              return true;
          });
}

void ParticlePool::_increaseParticleAffectorPool(std::size_t missing, const std::vector<ParticleBehaviour*>& behaviours,
                                                 ParticleTechnique& technique)
{
    share(ParticleType::Affector, missing, select(technique, &ParticleTechnique::getAffector, isMarked),
          [&](ParticleAffector& source)
          {
              ParticleAffector& clone =
                  addClone(ParticleSystemManager::getSingleton().cloneAffector(&source), behaviours);
              // As with emitters, the clone is prepared for this technique and brought to its
              // current scale, and is unprepared when the pool dismisses it.
              clone._prepare(&technique);
              clone._notifyRescaled(technique.getParticleSystemScale());
              return true;
          });
}

void ParticlePool::_increaseParticleTechniquePool(std::size_t missing,
                                                  const std::vector<ParticleBehaviour*>& behaviours,
                                                  ParticleTechnique& technique)
{
    // The sources are the marked techniques of the whole system, so a technique without a parent
    // system has nothing to clone.
    ParticleSystem* system = technique.getParentSystem();
    if (!system)
        return;

    // Every technique gets a share of every marked one, itself included. Repeats that it never emits would only use up
    // the ration of those that it does.
    const auto isEmittedHere = [&](const ParticleTechnique& source)
    {
        // Both the type and the name must match: an emitter that emits another kind of particle
        // under the same name does not count.
        const auto emitsSource = [&](const ParticleEmitter& emitter)
        { return emitter.getEmitsType() == ParticleType::Technique && emitter.getEmitsName() == source.getName(); };
        return !select(technique, &ParticleTechnique::getEmitter, emitsSource).empty();
    };

    const EmissionChain chain(technique);
    share(ParticleType::Technique, missing, select(*system, &ParticleSystem::getTechnique, isMarked),
          [&](ParticleTechnique& source)
          {
              const auto ticket = chain.admit(source);
              // There are three outcomes: no answer refuses the source, an empty ticket admits it
              // freely, and a filled one admits it as a repeat. Only a repeat has to pass the test
              // that an emitter here emits it.
              if (!ticket || (*ticket && !isEmittedHere(source)))
                  return false;

              // The ticket is stored with the clone's Copy, so it is held for as long as the pool
              // keeps that entry.
              ParticleTechnique& clone =
                  addClone(ParticleSystemManager::getSingleton().cloneTechnique(&source), behaviours, *ticket);
              clone._setPoolOwner(&technique);
              clone._notifyVelocityRescaled(technique.getParticleSystemScaleVelocity());
              return true;
          });
}

void ParticlePool::_increaseParticleSystemPool(std::size_t missing, ParticleTechnique& technique)
{
    ParticleSystem* owner = technique.getParentSystem();
    // Checked before anything is made, since each new system needs a node and a scene manager from
    // the owner.
    if (!owner || !owner->_canHoldSystems())
        return;

    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    const auto emitsSystems = [](const ParticleEmitter& emitter)
    { return emitter.getEmitsType() == ParticleType::System; };
    const EmissionChain chain(technique);
    // The sources here are emitters, not systems. Two emitters that name the same template each
    // get a share, so 10 missing makes 5 for each.
    share(ParticleType::System, missing, select(technique, &ParticleTechnique::getEmitter, emitsSystems),
          [&](const ParticleEmitter& emitter)
          {
              const Ogre::String& name = emitter.getEmitsName();
              const auto ticket = chain.admit(name);
              // A name without a template ends this emitter's share before a node is created for
              // it.
              if (!ticket || !manager.getParticleSystemTemplate(name))
                  return false;

              // Held by a smart pointer from the start, so the node is destroyed again if creating
              // the system throws.
              auto node = std::make_unique<OwnedNode>(owner->getParentSceneNode()->createChildSceneNode());
              ParticleSystem* system =
                  manager.createParticleSystem(manager._nameEmittedSystem(name, this), name, owner->getSceneManager());
              system->_setPoolOwner(&technique);
              system->setVisible(false);
              node->get()->attachObject(system);
              // The Copy gets no ownership of the system, which the manager destroys when the pool
              // dismisses it. It is filed under the template name that the emitter asks for, not
              // under the generated one. The node is moved in last, after the system has been
              // attached to it.
              add(name, {system, nullptr, std::move(node), *ticket});
              return true;
          });
}

} // namespace Sparkfield
