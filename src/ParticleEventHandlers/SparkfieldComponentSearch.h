#pragma once

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield
{

/// The first component of that name: in the technique itself, else in the techniques of its system, in their order.
/// `get` is the technique's lookup for the kind of component.
template <class Component>
Component* findComponent(const ParticleTechnique& technique,
                         Component* (ParticleTechnique::*get)(const Ogre::String&) const, const Ogre::String& name)
{
    Component* found = (technique.*get)(name);
    if (const ParticleSystem* system = technique.getParentSystem())
        for (std::size_t index = 0; !found && index < system->getNumTechniques(); ++index)
            found = (system->getTechnique(index)->*get)(name);
    return found;
}

} // namespace Sparkfield
