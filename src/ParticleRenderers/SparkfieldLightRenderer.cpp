/*
 * Lets lights follow particles, with a light and a scene node to a slot. makeSlots creates the
 * lights and gives them the settings they have in common; _processParticle then places, aims and
 * colours the light of a particle and decides whether it is lit. The flash timers belong to the
 * slot, so lights blink independently of one another.
 */
#include "ParticleRenderers/SparkfieldLightRenderer.h"

#include "Model/SparkfieldTimers.h"
#include "Runtime/SparkfieldRetiredLights.h"
#include "SparkfieldMath.h"
#include "SparkfieldTechnique.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace Sparkfield
{

// While a scene manager is current, the light is taken out of the slot and passed to retireLight.
// Otherwise it stays in `scene`, which is destroyed after this body has run.
LightRendererVisualData::~LightRendererVisualData()
{
    if (getLight() && Ogre::Root::getSingleton()._getCurrentSceneManager())
        retireLight(static_cast<Ogre::Light&>(*scene.releaseObject()));
}

void LightRenderer::makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent)
{
    for (std::size_t index = 0; parent && index < technique._getVisualCapacity(); ++index)
    {
        auto& slot = addSlot<LightRendererVisualData>(makeNode(*parent, index));
        Ogre::SceneManager& scene = *parent->getCreator();
        slot.scene.attach(scene.createLight(makeObjectName(scene, Ogre::LightFactory::FACTORY_TYPE_NAME, "", index)));
        configure(*slot.getLight());
    }
}

void LightRenderer::configure(Ogre::Light& light) const
{
    light.setType(getLightType());
    // In a scene with shadow textures, OGRE ends the process on a negative range or cone.
    light.setAttenuation(std::max(0.0f, getAttenuationRange()), getAttenuationConstant(), getAttenuationLinear(),
                         getAttenuationQuadratic());
    light.setSpotlightOuterAngle(std::max(Ogre::Radian(0), getSpotlightOuterAngle()));
    // A starting value: _processParticle replaces it with the colour of the particle.
    light.setDiffuseColour(DEFAULT_DIFFUSE);
    light.setSpecularColour(getSpecularColour());
    light.setSpotlightFalloff(getSpotlightFalloff());
    light.setSpotlightInnerAngle(getSpotlightInnerAngle());
    light.setPowerScale(getPowerScale());
}

// OGRE gathers its lights before it queues anything, so they are placed in the update: a frame behind their particles.
void LightRenderer::_processParticle(ParticleTechnique*, Particle* particle, float timeElapsed, bool firstParticle)
{
    const VisualParticle* visual = asVisual(particle);
    if (!visible || !visual || particle->hasEventFlags(Particle::Expired))
        return;
    if (firstParticle)
        announceMoves();

    auto* slot = static_cast<LightRendererVisualData*>(takeSlot(*particle));
    if (!slot || !slot->scene.isIntact())
        return;

    Ogre::SceneNode& node = *slot->scene.getNode();
    if (!placeInWorld(node, particle->position))
        return slot->setVisible(false);

    // Without a usable heading, the node keeps the direction it had.
    if (const auto heading = headingOf(particle->direction))
        node.setDirection(*heading, Ogre::Node::TS_WORLD);
    slot->getLight()->setDiffuseColour(visual->colour.r, visual->colour.g, visual->colour.b);
    // A frequency of 0 or less means a steady light, and flash() is not called.
    slot->setVisible(getFlashFrequency() > 0 ? flash(*slot, timeElapsed) : true);
}

// The frequency is handed over as a time step, just like the length: with 2 and 0.5, a light comes
// on about every 2 units of time and stays lit for about 0.5. Whether it is on is read from the
// scene, so a light hidden because it could not be placed counts as off.
bool LightRenderer::flash(LightRendererVisualData& slot, float timeElapsed) const
{
    const bool on = slot.scene.isVisible();
    const bool due = passesStep(slot.flashIntervalTimer, getFlashFrequency(), timeElapsed);

    // At a due step a random light changes over with a chance of one half; between steps it stays
    // as it is. The length plays no part here.
    if (isFlashRandom())
        return due && Ogre::Math::UnitRandom() > 0.5f ? !on : on;

    // A due step starts the length anew, even if the light is still on. A light that is off and
    // not due returns early, so its length timer stands still until the next flash.
    if (due)
        slot.flashLengthTimer = 0;
    else if (!on)
        return false;

    return !passesStep(slot.flashLengthTimer, getFlashLength(), timeElapsed);
}

void LightRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    SlotRenderer::copyAttributesTo(renderer);
    static_cast<LightRenderer*>(renderer)->mSettings = mSettings;
}

} // namespace Sparkfield
