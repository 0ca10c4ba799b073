#pragma once

#include "SparkfieldAffector.h"
#include "SparkfieldAttachable.h"

#include <OgreNode.h>

namespace Sparkfield
{

/// An extern that is a whole affector, placed in the world by the node that the host attaches it to. It does nothing
/// while it is not attached. The affector's enabled flag and excluded emitters, and the system's scale, play no part.
template <class Affector>
class SPARKFIELD_EXPORT AttachableAffector : public Attachable, public Affector
{
public:
    // What both bases have is the extern's.
    using Attachable::_getParentSystem;
    using Attachable::_getSystemTime;
    using Attachable::getAliasName;
    using Attachable::getAliasType;
    using Attachable::getName;
    using Attachable::getParentTechnique;
    using Attachable::setAliasName;
    using Attachable::setAliasType;
    using Attachable::setName;
    using Attachable::setParentTechnique;

    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override
    {
        followNode(technique);
        Affector::_preProcessParticles(technique, timeElapsed);
    }

    void _interface(ParticleTechnique* technique, Particle* particle, float timeElapsed) override
    {
        if (isAttached() && !(isDistanceThresholdSet() && distanceTo(*particle) > getDistanceThreshold()))
            this->_affect(technique, particle, timeElapsed);
    }

    using Affector::copyAttributesTo;
    void copyAttributesTo(Extern* externObject) override
    {
        copyAttributesTo(static_cast<AttachableAffector*>(externObject));
    }

    void copyAttributesTo(AttachableAffector* target)
    {
        Attachable::copyAttributesTo(target);
        Affector::copyAttributesTo(target);
    }

protected:
    /// The mark makes the affector take its position for one in the world, as an emitted affector does.
    AttachableAffector() { Affector::_setMarkedForEmission(true); }

    void followNode(ParticleTechnique* technique)
    {
        Affector::setParentTechnique(technique);
        if (const Ogre::Node* node = getParentNode())
            Affector::mDerivedPosition = Affector::position = node->_getDerivedPosition();
    }

    float distanceTo(const Particle& particle) const { return Affector::mDerivedPosition.distance(particle.position); }
};

} // namespace Sparkfield
