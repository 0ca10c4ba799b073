#pragma once

#include "SparkfieldTechniqueComponent.h"

namespace Sparkfield
{

class Particle;

/// Ties the particles of a technique to something outside it.
class SPARKFIELD_EXPORT Extern : public TechniqueComponent
{
public:
    Extern() : TechniqueComponent(AliasType::Extern) {}
    Extern(const Extern&) = delete;
    Extern& operator=(const Extern&) = delete;

    const Ogre::String& getExternType() const { return mExternType; }
    void setExternType(const Ogre::String& externType) { mExternType = externType; }

    const Ogre::String& getName() const { return mExternName; }
    void setName(const Ogre::String& name) { mExternName = name; }

    /// May be called again without an `_unprepare` in between.
    virtual void _prepare(ParticleTechnique* technique) = 0;
    virtual void _unprepare(ParticleTechnique*) {}
    virtual void _notifyStart() {}
    virtual void _notifyStop() {}
    /// The system has been put on a node, or taken off one.
    virtual void _notifySystemAttached() {}
    /// The library itself never calls these two.
    virtual void _notifyPause() {}
    virtual void _notifyResume() {}
    virtual void _notifyRescaled(const Ogre::Vector3& scale) { mExternScale = scale; }

    virtual void _initParticleForEmission(Particle*) {}
    virtual void _initParticleForExpiration(Particle*) {}
    virtual void _preProcessParticles(ParticleTechnique*, float /*timeElapsed*/) {}
    virtual void _firstParticle(ParticleTechnique*, Particle*, float /*timeElapsed*/) {}
    /// What the extern does to one live particle, after the affectors.
    virtual void _interface(ParticleTechnique* technique, Particle* particle, float timeElapsed) = 0;
    virtual void _postProcessParticles(ParticleTechnique*, float /*timeElapsed*/) {}

    virtual void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                                  bool firstParticle)
    {
        if (firstParticle)
            _firstParticle(technique, particle, timeElapsed);
        _interface(technique, particle, timeElapsed);
    }

    /// Copies every setting into an extern of the same type. An override calls this version first.
    virtual void copyAttributesTo(Extern* externObject) { copyParentAttributesTo(externObject); }

    virtual void copyParentAttributesTo(Extern* externObject)
    {
        externObject->mExternName = mExternName;
        _copyParentTechniqueTo(*externObject);
        externObject->mExternScale = mExternScale;
    }

protected:
    /// The scale of the system.
    Ogre::Vector3 mExternScale{1, 1, 1};

private:
    Ogre::String mExternType;
    Ogre::String mExternName;
};

} // namespace Sparkfield
