/*
 * Moves a technique between its own material and a soft one, which has the same name behind a
 * prefix. `putOn` looks that name up and makes the material only when there is none, so techniques
 * with the same material share one soft material and its constants. The prefix is the only record
 * of which material a technique is on: `takeOff` and `setConstant` go by it. A new material takes
 * its image and lighting from the first pass of the original, and its depth texture from the
 * manager.
 */
#include "Model/SparkfieldSoftMaterial.h"

#include "Model/SparkfieldResources.h"
#include "Shaders/SparkfieldShaders.h"
#include "SparkfieldRenderer.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <string_view>

namespace Sparkfield::SoftMaterial
{

namespace
{

// With this, `Smoke` becomes `NewSoft_Smoke`. Changing it changes what counts as soft throughout
// the code below.
constexpr std::string_view PREFIX = "NewSoft_";

Ogre::Pass* firstPassOf(Ogre::Technique* technique)
{
    return technique && technique->getNumPasses() > 0 ? technique->getPass(0) : nullptr;
}

void switchTo(ParticleTechnique& technique, const Ogre::String& materialName)
{
    technique.setMaterialName(materialName);

    // The technique itself tells its renderer only while materials are loaded automatically.
    if (technique.getRenderer() && !ParticleSystemManager::getSingleton().isAutoLoadMaterials())
        technique.getRenderer()->_setMaterialName(materialName);
}

/// Given only a name, a unit looks no further than its material's resource group.
void bindDepthTexture(Ogre::TextureUnitState& unit)
{
    const Ogre::String& name = ParticleSystemManager::getSingleton().getDepthTextureName();
    const Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
    if (texture)
        unit.setTexture(texture);
    else
        unit.setTextureName(name);
}

Ogre::TexturePtr firstTextureOf(const Ogre::Pass* pass)
{
    const Ogre::TextureUnitState* unit =
        pass && pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : nullptr;
    // Null when there is no pass, no unit, or a first unit without a texture name; `setUp` then
    // goes on without an image.
    return unit && !unit->getTextureName().empty() ? unit->_getTexturePtr() : nullptr;
}

void setUp(Ogre::Pass& pass, const Ogre::Pass* source, const ParticleRenderer& renderer)
{
    pass.setDepthCheckEnabled(true);
    // Particles are hidden by what lies before them but write no depth, or a transparent one could
    // cut out those drawn later behind it.
    pass.setDepthWriteEnabled(false);
    pass.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);

    // The depth unit has to be created first: the samplers are bound by index below, with depth at
    // 0 and the image at 1.
    Ogre::TextureUnitState* depthUnit = pass.createTextureUnitState();
    bindDepthTexture(*depthUnit);
    depthUnit->setName(ParticleSystemManager::SF_DEPTH_MAP_COMP_NAME);
    // Filtering would mix the depths on both sides of an edge into one that belongs to neither
    // surface.
    depthUnit->setTextureFiltering(Ogre::TFO_NONE);
    depthUnit->setTextureAddressingMode(Ogre::TAM_CLAMP);

    if (source)
        pass.setLightingEnabled(source->getLightingEnabled());
    const Ogre::TexturePtr image = firstTextureOf(source);
    if (image)
        pass.createTextureUnitState()->setTexture(image);

    Shaders::attach(Shaders::Programs::Soft, pass, ParticleSystemManager::getSingleton().getDepthScale());
    pass.getVertexProgramParameters()->setNamedAutoConstant("flipping",
                                                            Ogre::GpuProgramParameters::ACT_RENDER_TARGET_FLIPPING);
    Ogre::GpuProgramParameters& fragment = *pass.getFragmentProgramParameters();
    fragment.setNamedConstant("depthMap", 0);
    // Without an image there is no unit 1, so the sampler points at unit 0 and `textured` is 0.
    fragment.setNamedConstant("image", image ? 1 : 0);
    fragment.setNamedConstant("textured", image ? 1.0f : 0.0f);
    fragment.setNamedConstant(CONTRAST_POWER, renderer.getSoftParticlesContrastPower());
    fragment.setNamedConstant(SCALE, renderer.getSoftParticlesScale());
    fragment.setNamedConstant(DELTA, renderer.getSoftParticlesDelta());
}

/// The host may have changed between its depth texture and ours since the material was made.
void followDepthTexture(const Ogre::Material& material)
{
    Ogre::Pass* pass = firstPassOf(material.getNumTechniques() > 0 ? material.getTechnique(0) : nullptr);
    Ogre::TextureUnitState* unit =
        pass ? pass->getTextureUnitState(ParticleSystemManager::SF_DEPTH_MAP_COMP_NAME) : nullptr;
    if (unit)
        bindDepthTexture(*unit);
}

} // namespace

Ogre::String withoutPrefix(const Ogre::String& materialName)
{
    // One prefix is taken off: `NewSoft_Smoke` gives `Smoke`, and `Smoke` stays as it is.
    return materialName.starts_with(PREFIX) ? materialName.substr(PREFIX.size()) : materialName;
}

Ogre::String lastingNameOf(const ParticleTechnique& technique)
{
    const bool soft = technique.getRenderer() && technique.getRenderer()->getUseSoftParticles();
    // A name that merely begins with the prefix is kept whole while the renderer does not use soft
    // particles.
    return soft ? withoutPrefix(technique.getMaterialName()) : technique.getMaterialName();
}

void putOn(ParticleTechnique& technique, const ParticleRenderer& renderer)
{
    // Without this a technique already on `NewSoft_Smoke` would get the prefix twice, and the soft
    // material would serve as the source below instead of `Smoke`.
    takeOff(technique);
    const Ogre::String name = Ogre::String(PREFIX) + technique.getMaterialName();
    if (const auto existing = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT))
        followDepthTexture(*existing);
    else
    {
        const Ogre::Pass* source = firstPassOf(technique.getMaterial()->getBestTechnique());
        Shaders::createMaterial(name, resourceGroupOf(technique.getParentSystem()),
                                [&](Ogre::Pass& pass) { setUp(pass, source, renderer); });
    }
    switchTo(technique, name);
}

void takeOff(ParticleTechnique& technique)
{
    if (technique.getMaterialName().starts_with(PREFIX))
        switchTo(technique, withoutPrefix(technique.getMaterialName()));
}

void setConstant(const ParticleTechnique& technique, const char* name, float value)
{
    // The technique's own material is never written to. A soft one is shared, so the value changes
    // for every technique that is on it.
    if (!technique.getMaterialName().starts_with(PREFIX))
        return;

    const Ogre::Pass* pass = firstPassOf(technique.getMaterial()->getBestTechnique());
    // OGRE raises an exception when a constant that the program lacks is set by name, hence the
    // lookup first.
    if (pass && pass->hasFragmentProgram() && pass->getFragmentProgramParameters()->_findNamedConstantDefinition(name))
        pass->getFragmentProgramParameters()->setNamedConstant(name, value);
}

} // namespace Sparkfield::SoftMaterial
