#pragma once

#include <OgreMaterial.h>
#include <OgreTechnique.h>

namespace Sparkfield
{

/// Sets every texture of the material spinning that does not spin yet.
inline void spinTextures(const Ogre::Material& material, float turnsPerSecond)
{
    for (const Ogre::Technique* technique : material.getTechniques())
        for (const Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (!unit->getEffects().contains(Ogre::TextureUnitState::ET_ROTATE))
                    unit->setRotateAnimation(turnsPerSecond);
}

} // namespace Sparkfield
