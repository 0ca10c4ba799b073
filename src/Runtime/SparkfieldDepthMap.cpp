#include "Runtime/SparkfieldDepthMap.h"

#include "Model/SparkfieldUniqueName.h"
#include "Shaders/SparkfieldShaders.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <string>
#include <utility>
#include <vector>

namespace Sparkfield
{

namespace
{

/// The same after the plug-in is loaded again: soft materials outlive it, and still name the texture.
Ogre::String resourceName(const Ogre::String& prefix)
{
    static const char library = 0;
    return uniqueName(prefix, &library);
}

Ogre::RenderSystem& renderSystem()
{
    return *Ogre::Root::getSingleton().getRenderSystem();
}

/// A camera goes on pointing at a viewport that has been removed.
const Ogre::Viewport* livingViewportOf(const Ogre::Camera& camera)
{
    for (const auto& [name, target] : renderSystem().getRenderTargetIterator())
        for (unsigned short index = 0; index < target->getNumViewports(); ++index)
            if (target->getViewport(index) == camera.getViewport())
                return camera.getViewport();
    return nullptr;
}

void log(const Ogre::String& message)
{
    Ogre::LogManager::getSingleton().logMessage("Sparkfield: " + message);
}

/// OGRE's GL textures crash when they are freed after their render target was destroyed, so such a texture stays for
/// the rest of the process.
void keepForever(const Ogre::TexturePtr& texture)
{
    static auto* const kept = new std::vector<Ogre::TexturePtr>;
    kept->push_back(texture);
}

/// Marks the library's textures, which outlive it when it is unloaded, so that it knows them when it is loaded again.
constexpr const char* TEXTURE_ORIGIN = "Sparkfield depth map";

/// A texture of the host may have any name, but not this origin together with a render target.
bool isOwnTexture(const Ogre::Texture& texture)
{
    return texture.getOrigin() == TEXTURE_ORIGIN && (texture.getUsage() & Ogre::TU_RENDERTARGET) &&
           texture.getTextureType() == Ogre::TEX_TYPE_2D;
}

void fillWhite(Ogre::HardwarePixelBuffer& buffer)
{
    std::vector<float> white(std::size_t(buffer.getWidth()) * buffer.getHeight(), 1.0f);
    buffer.blitFromMemory(Ogre::PixelBox(buffer.getWidth(), buffer.getHeight(), 1, Ogre::PF_FLOAT32_R, white.data()));
}

} // namespace

DepthMap::~DepthMap()
{
    unhook();
    if (mTexture && !findTarget())
        keepForever(mTexture); // The host may have removed it after destroying its render target.
}

void DepthMap::create(Ogre::Camera* camera, Ogre::SceneManager* sceneManager)
{
    if (isAvailable() || !camera || !sceneManager || !Shaders::areSupported())
        return;

    const Ogre::Viewport* viewport = livingViewportOf(*camera);
    if (!viewport || viewport->getActualWidth() <= 0 || viewport->getActualHeight() <= 0)
        return;

    prepareTexture(*viewport);
    prepareMaterial();
    if (!findTarget())
        return;

    watch(camera, sceneManager);
    mVisibilityMask = viewport->getVisibilityMask();
    mOn = true;
    mChangeAtFrameEnd = true;
}

void DepthMap::prepareTexture(const Ogre::Viewport& viewport)
{
    auto& textures = Ogre::TextureManager::getSingleton();
    Ogre::TexturePtr texture = findOwnTexture();
    if (mTexture && mTexture != texture && !findTarget())
        keepForever(mTexture); // The host has removed it after destroying its render target.
    if (texture)
    {
        texture->createInternalResources(); // The host may have unloaded it.
        if (!texture->getBuffer()->getRenderTarget())
        {
            log("The host has destroyed the render target of the depth texture, which is made anew");
            textures.remove(texture);
            keepForever(texture);
            texture.reset();
        }
    }
    if (!texture)
    {
        texture = textures.createManual(mTextureName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, viewport.getActualWidth(),
                                        viewport.getActualHeight(), 0, Ogre::PF_FLOAT32_R, Ogre::TU_RENDERTARGET);
        texture->_notifyOrigin(TEXTURE_ORIGIN);
    }
    mTexture = texture;

    mTarget = texture->getBuffer()->getRenderTarget();
    mTarget->setAutoUpdated(false);
    mTargetName = mTarget->getName();
    fillWhite(*texture->getBuffer()); // Until the first pass, nothing fades.

    // Making a render texture unbinds the target that is being drawn, which would lose this frame.
    Ogre::Viewport* beingDrawn = renderSystem()._getViewport();
    renderSystem()._setViewport(nullptr);
    renderSystem()._setViewport(beingDrawn);
}

Ogre::TexturePtr DepthMap::findOwnTexture()
{
    auto& textures = Ogre::TextureManager::getSingleton();
    if (mTexture && textures.getByName(mTextureName, Ogre::RGN_AUTODETECT) == mTexture)
        return mTexture;

    // The first name that no texture of the host's holds. Nothing is asked of a texture that is not the library's: on
    // GL, even its buffer's render target may abort.
    Ogre::TexturePtr found;
    mTextureName = firstFreeName(resourceName("DepthTexture"),
                                 [&](const Ogre::String& name)
                                 {
                                     found = textures.getByName(name, Ogre::RGN_AUTODETECT);
                                     return found && !isOwnTexture(*found);
                                 });
    return found;
}

void DepthMap::prepareMaterial()
{
    if (mMaterial)
        return;

    const auto setUp = [this](Ogre::Pass& pass)
    {
        pass.setDepthCheckEnabled(true);
        pass.setDepthWriteEnabled(true);
        pass.setLightingEnabled(false);
        Shaders::attach(Shaders::Programs::DepthMap, pass, mScale);
        pass.getVertexProgramParameters()->setNamedAutoConstant("texelOffsets",
                                                                Ogre::GpuProgramParameters::ACT_TEXEL_OFFSETS);
    };

    const Ogre::String name = resourceName("DepthMaterial");
    mMaterial = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
    if (mMaterial)
        setUp(*mMaterial->getTechnique(0)->getPass(0));
    else
        mMaterial = Shaders::createMaterial(name, Ogre::RGN_DEFAULT, setUp);
}

void DepthMap::frameStarted()
{
    if (!mOn || mChangeAtFrameEnd || isIntact())
        return;

    log("The host has destroyed part of the depth map, which is made again");
    unhook();
    _anchor().cut();
}

bool DepthMap::isIntact() const
{
    // Once its render target is gone, asking the texture for its buffer would trip an assertion if it was unloaded.
    Ogre::RenderTarget* target = findTarget();
    return target && Ogre::TextureManager::getSingleton().getByName(mTextureName, Ogre::RGN_AUTODETECT) == mTexture &&
           mTexture->getBuffer()->getRenderTarget() == target && target->getNumViewports() == 1 &&
           target->getViewport(0) == mViewport;
}

void DepthMap::frameEnded()
{
    if (!std::exchange(mChangeAtFrameEnd, false))
        return;

    if (mOn)
        startPass();
    else
        unhook();
}

void DepthMap::startPass()
{
    Ogre::RenderTarget* target = findTarget();
    if (!target)
        return;

    mMaterial->load();
    mListener.setDepthTechnique(mMaterial->getTechnique(0));
    target->removeListener(&mListener);
    target->addListener(&mListener);

    // A new viewport makes itself the camera's, and may give the camera its own shape.
    Ogre::Viewport* hostViewport = mCamera->getViewport();
    const float aspectRatio = mCamera->getAspectRatio();
    target->removeAllViewports();
    Ogre::Viewport* viewport = target->addViewport(mCamera);
    mViewport = viewport;
    mCamera->_notifyViewport(hostViewport);
    mCamera->setAspectRatio(aspectRatio);

    viewport->setBackgroundColour(Ogre::ColourValue::White);
    viewport->setVisibilityMask(mVisibilityMask);
    viewport->setOverlaysEnabled(false);
    viewport->setSkiesEnabled(false);
    viewport->setShadowsEnabled(false);

    // Ahead of the host's render textures, which would otherwise see the depth of the frame before.
    renderSystem().detachRenderTarget(mTargetName);
    target->setPriority(0);
    renderSystem().attachRenderTarget(*target);
    target->setAutoUpdated(true);
}

void DepthMap::destroy()
{
    if (!mExternTextureName)
        switchOff();
}

void DepthMap::switchOff()
{
    if (!std::exchange(mOn, false))
        return;

    if (mListener.isInPass()) // The viewport is in use.
        mChangeAtFrameEnd = true;
    else
        unhook();
}

void DepthMap::unhook()
{
    mOn = false;
    mListener.endPass();
    watch(nullptr, nullptr);
    if (Ogre::RenderTarget* target = findTarget())
    {
        target->setAutoUpdated(false);
        target->removeListener(&mListener);
        target->removeAllViewports();
    }
}

void DepthMap::watch(Ogre::Camera* camera, Ogre::SceneManager* sceneManager)
{
    if (Ogre::Camera* old = std::exchange(mCamera, camera))
        old->removeListener(this);
    if (Ogre::SceneManager* old = std::exchange(mSceneManager, sceneManager))
        old->removeListener(this);

    if (camera)
        camera->addListener(this);
    if (sceneManager)
        sceneManager->addListener(this);
}

Ogre::RenderTarget* DepthMap::findTarget() const
{
    // The host may have destroyed it, so the pointer is only compared until the render system is seen to list it.
    Ogre::RenderSystem* system = Ogre::Root::getSingleton().getRenderSystem();
    return system && mTarget && system->getRenderTarget(mTargetName) == mTarget ? mTarget : nullptr;
}

void DepthMap::cameraDestroyed(Ogre::Camera*)
{
    mCamera = nullptr; // Its list of listeners is being walked.
    unhook();
    _anchor().cut();
}

void DepthMap::sceneManagerDestroyed(Ogre::SceneManager*)
{
    mSceneManager = nullptr;
    unhook();
    _anchor().cut();
}

void DepthMap::registerRenderer(ParticleRenderer* renderer)
{
    if (!mExternTextureName)
        mListener.registerRenderer(renderer);
}

void DepthMap::unregisterRenderer(ParticleRenderer* renderer)
{
    mListener.unregisterRenderer(renderer);
    if (mListener.registeredRenderersEmpty())
        switchOff();
}

void DepthMap::resetExternTextureName()
{
    if (std::exchange(mExternTextureName, std::nullopt))
        _anchor().cut();
}

} // namespace Sparkfield
