#pragma once

#include "SparkfieldIAlias.h"
#include "SparkfieldIElement.h"
#include "SparkfieldLink.h"

#include <OgreVector.h>

#include <cstdint>

namespace Sparkfield
{

class ParticleSystem;
class ParticleTechnique;

/// What emitters, affectors, observers, behaviours, externs and renderers share: they belong to a technique.
class SPARKFIELD_EXPORT TechniqueComponent : public IAlias, public IElement
{
public:
    /// A point placed in the world, with what it was worked out from.
    struct KeptPoint
    {
        /// The technique's placement; 0 for none.
        std::uint64_t placement = 0;
        Ogre::Vector3 offset{0, 0, 0};
        Ogre::Vector3 world{0, 0, 0};
    };

    /// Null when there is none. A clone carries its source's technique without being one of its components.
    ParticleTechnique* getParentTechnique() const { return mParentTechnique; }
    void setParentTechnique(ParticleTechnique* technique);

    /// The system of the parent technique; null without either.
    ParticleSystem* _getParentSystem() const;
    /// Seconds since that system started; 0 without one.
    float _getSystemTime() const;

protected:
    using IAlias::IAlias;

    /// Where a point given relative to the technique lies in the world.
    Ogre::Vector3 _toWorld(const Ogre::Vector3& offset) const;
    /// The same, taken from `kept` while the technique's placement and the offset are what it was worked out from.
    Ogre::Vector3 _toWorld(const Ogre::Vector3& offset, KeptPoint& kept) const;
    /// Part of every copy. A target that has a technique keeps it.
    void _copyParentTechniqueTo(TechniqueComponent& target) const { target.mParentTechnique = mParentTechnique; }

private:
    ParentLink<ParticleTechnique> mParentTechnique;
};

} // namespace Sparkfield
