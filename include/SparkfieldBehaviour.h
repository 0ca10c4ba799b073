#pragma once

#include "SparkfieldTechniqueComponent.h"

namespace Sparkfield
{

class Particle;

/// Logic that a particle carries with it. A technique holds templates, and every pooled particle a clone of each.
class SPARKFIELD_EXPORT ParticleBehaviour : public TechniqueComponent
{
public:
    ParticleBehaviour() : TechniqueComponent(AliasType::Behaviour) {}

    const Ogre::String& getBehaviourType() const { return mBehaviourType; }
    void setBehaviourType(const Ogre::String& behaviourType) { mBehaviourType = behaviourType; }

    virtual void _notifyRescaled(const Ogre::Vector3& scale) { mBehaviourScale = scale; }

    /// Called on the template only, possibly again without an `_unprepare` in between.
    virtual void _prepare(ParticleTechnique*) {}
    virtual void _unprepare(ParticleTechnique*) {}

    virtual void _initParticleForEmission(Particle*) {}
    /// Called in every frame of the particle's life, before the affectors.
    virtual void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed) = 0;
    virtual void _initParticleForExpiration(ParticleTechnique*, Particle*, float /*timeElapsed*/) {}

    /// Copies every setting into a behaviour of the same type. An override calls this version first.
    virtual void copyAttributesTo(ParticleBehaviour* behaviour) { copyParentAttributesTo(behaviour); }

    virtual void copyParentAttributesTo(ParticleBehaviour* behaviour)
    {
        _copyParentTechniqueTo(*behaviour);
        behaviour->mBehaviourScale = mBehaviourScale;
    }

protected:
    Ogre::Vector3 mBehaviourScale{1, 1, 1};

private:
    Ogre::String mBehaviourType;
};

} // namespace Sparkfield
