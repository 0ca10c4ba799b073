#pragma once

#include "SparkfieldSystemManager.h"

#include <OgreMaterial.h>
#include <OgreTechnique.h>

namespace Sparkfield
{

/// Sets every texture of the material spinning that does not spin yet. The depth map of a soft material stays still: it
/// is read at the particle's place on the screen, and the material keeps any spin after the last effect has gone.
inline void spinTextures(const Ogre::Material& material, float turnsPerSecond)
{
    for (const Ogre::Technique* technique : material.getTechniques())
        for (const Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (unit->getName() != ParticleSystemManager::SF_DEPTH_MAP_COMP_NAME &&
                    !unit->getEffects().contains(Ogre::TextureUnitState::ET_ROTATE))
                    unit->setRotateAnimation(turnsPerSecond);
}

} // namespace Sparkfield
