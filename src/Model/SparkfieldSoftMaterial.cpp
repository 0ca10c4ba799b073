#include "Model/SparkfieldSoftMaterial.h"

#include "Shaders/SparkfieldShaders.h"
#include "SparkfieldRenderer.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

#include <string_view>

namespace Sparkfield::SoftMaterial
{

namespace
{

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

void setUp(Ogre::Pass& pass, const Ogre::Pass* source, const ParticleRenderer& renderer)
{
    const ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    pass.setDepthCheckEnabled(true);
    pass.setDepthWriteEnabled(false);
    pass.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);

    Ogre::TextureUnitState* depthUnit = pass.createTextureUnitState(manager.getDepthTextureName());
    depthUnit->setName(ParticleSystemManager::SF_DEPTH_MAP_COMP_NAME);
    depthUnit->setTextureFiltering(Ogre::TFO_NONE);
    depthUnit->setTextureAddressingMode(Ogre::TAM_CLAMP);

    if (source)
        pass.setLightingEnabled(source->getLightingEnabled());
    const Ogre::String image =
        source && source->getNumTextureUnitStates() > 0 ? source->getTextureUnitState(0)->getTextureName() : "";
    if (!image.empty())
        pass.createTextureUnitState(image);

    Shaders::attach(Shaders::Programs::Soft, pass, manager.getDepthScale());
    pass.getVertexProgramParameters()->setNamedAutoConstant("flipping",
                                                            Ogre::GpuProgramParameters::ACT_RENDER_TARGET_FLIPPING);
    Ogre::GpuProgramParameters& fragment = *pass.getFragmentProgramParameters();
    fragment.setNamedConstant("depthMap", 0);
    fragment.setNamedConstant("image", image.empty() ? 0 : 1);
    fragment.setNamedConstant("textured", image.empty() ? 0.0f : 1.0f);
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
    const Ogre::String& texture = ParticleSystemManager::getSingleton().getDepthTextureName();
    if (unit && unit->getTextureName() != texture)
        unit->setTextureName(texture);
}

} // namespace

Ogre::String withoutPrefix(const Ogre::String& materialName)
{
    return materialName.starts_with(PREFIX) ? materialName.substr(PREFIX.size()) : materialName;
}

Ogre::String lastingNameOf(const ParticleTechnique& technique)
{
    const bool soft = technique.getRenderer() && technique.getRenderer()->getUseSoftParticles();
    return soft ? withoutPrefix(technique.getMaterialName()) : technique.getMaterialName();
}

void putOn(ParticleTechnique& technique, const ParticleRenderer& renderer)
{
    takeOff(technique);
    const Ogre::String name = Ogre::String(PREFIX) + technique.getMaterialName();
    if (const auto existing = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT))
    {
        followDepthTexture(*existing);
    }
    else
    {
        const Ogre::Pass* source = firstPassOf(technique.getMaterial()->getBestTechnique());
        const ParticleSystem* system = technique.getParentSystem();
        Shaders::createMaterial(name, system ? system->getResourceGroupName() : Ogre::RGN_DEFAULT,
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
    if (!technique.getMaterialName().starts_with(PREFIX))
        return;

    const Ogre::Pass* pass = firstPassOf(technique.getMaterial()->getBestTechnique());
    if (pass && pass->hasFragmentProgram() && pass->getFragmentProgramParameters()->_findNamedConstantDefinition(name))
        pass->getFragmentProgramParameters()->setNamedConstant(name, value);
}

} // namespace Sparkfield::SoftMaterial
