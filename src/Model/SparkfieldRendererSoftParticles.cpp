// How a renderer asks for the depth map, and lets go of it.

#include "SparkfieldRenderer.h"

#include "Model/SparkfieldSoftMaterial.h"
#include "Shaders/SparkfieldShaders.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreSceneManager.h>

namespace Sparkfield
{

ParticleRenderer::~ParticleRenderer()
{
    // The technique keeps its material here. The manager was handed a pointer to this renderer, so
    // that has to be withdrawn before the object is gone.
    if (mUseSoftParticles || softParticlesActive)
        leaveDepthMap();
}

void ParticleRenderer::setUseSoftParticles(bool use)
{
    // Turning it on only records the wish, since activation needs a camera and a scene and so
    // waits for `_updateRenderQueue`. Turning it off takes effect at once.
    mUseSoftParticles = use;
    if (!use)
        deactivateSoftParticles();
}

void ParticleRenderer::setSoftParticlesContrastPower(float power)
{
    mSoftParticlesContrastPower = power;
    passToSoftMaterial(SoftMaterial::CONTRAST_POWER, power);
}

void ParticleRenderer::setSoftParticlesScale(float scale)
{
    mSoftParticlesScale = scale;
    passToSoftMaterial(SoftMaterial::SCALE, scale);
}

void ParticleRenderer::setSoftParticlesDelta(float delta)
{
    mSoftParticlesDelta = delta;
    passToSoftMaterial(SoftMaterial::DELTA, delta);
}

void ParticleRenderer::passToSoftMaterial(const char* constant, float value) const
{
    // While inactive the value is only kept in its field, from which `putOn` reads it if it has to
    // make the material.
    if (softParticlesActive && getParentTechnique())
        SoftMaterial::setConstant(*getParentTechnique(), constant, value);
}

void ParticleRenderer::_updateRenderQueue(Ogre::RenderQueue*, Ogre::Camera*, const Ogre::Camera*, ParticlePool*)
{
    // Releasing comes first, so that a renderer whose depth source has gone can be activated anew
    // in the same call.
    if (!mUseSoftParticles || !mDepthSource)
        _releaseSoftParticles();
    if (mUseSoftParticles && !softParticlesActive)
        activateSoftParticles();
}

void ParticleRenderer::activateSoftParticles()
{
    const ParticleSystem* system = _getParentSystem();
    // Each early return leaves `softParticlesActive` false, so the next `_updateRenderQueue` tries
    // again.
    if (!system || !Shaders::areSupported())
        return;

    // While shadow textures are drawn, the current camera is that of a light.
    Ogre::SceneManager* scene = system->getSceneManager();
    if (!scene || scene->_getCurrentRenderStage() == Ogre::SceneManager::IRS_RENDER_TO_TEXTURE)
        return;

    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    Ogre::Camera* camera = system->hasMainCamera() ? system->getMainCamera() : system->getCurrentCamera();
    if (!camera || !manager.notifyDepthMapNeeded(camera, scene))
        return;

    // The flag has to be up before `_createSoftMaterial`, which does nothing without it. If that
    // throws, the flag, the registration and the material name are all taken back before the
    // exception goes on.
    softParticlesActive = true;
    mDepthSource = &manager._getDepthSource();
    manager.registerSoftParticlesRenderer(this);
    try
    {
        _createSoftMaterial();
    }
    catch (...)
    {
        deactivateSoftParticles();
        throw;
    }
}

void ParticleRenderer::_releaseSoftParticles()
{
    if (softParticlesActive)
        deactivateSoftParticles();
}

void ParticleRenderer::deactivateSoftParticles()
{
    leaveDepthMap();
    if (ParticleTechnique* technique = getParentTechnique())
        SoftMaterial::takeOff(*technique);
}

void ParticleRenderer::leaveDepthMap()
{
    softParticlesActive = false;
    // The pointer is asked for, not the reference, because a renderer may be destroyed after the
    // manager.
    if (ParticleSystemManager* manager = ParticleSystemManager::getSingletonPtr())
        manager->unregisterSoftParticlesRenderer(this);
}

void ParticleRenderer::_createSoftMaterial()
{
    if (softParticlesActive && getParentTechnique())
        SoftMaterial::putOn(*getParentTechnique(), *this);
}

void ParticleRenderer::_stripNameFromSoftPrefix(Ogre::String& name)
{
    name = SoftMaterial::withoutPrefix(name);
}

} // namespace Sparkfield
