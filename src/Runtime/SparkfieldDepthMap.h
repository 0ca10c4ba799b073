#pragma once

#include "SparkfieldDepthMapTargetListener.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <optional>

namespace Sparkfield
{

/// The depth of the scene for soft particles: a texture that is drawn before all else in each frame, or the host's.
/// Links to it are cut when soft renderers have to ask for it again.
///
/// The texture, the material and the programs stay with OGRE once they are made, and are used again.
class DepthMap final : public Linkable, private Ogre::Camera::Listener, private Ogre::SceneManager::Listener
{
public:
    DepthMap() = default;
    DepthMap(const DepthMap&) = delete;
    DepthMap& operator=(const DepthMap&) = delete;
    ~DepthMap() override;

    bool isAvailable() const { return mOn || mExternTextureName; }
    /// The pass starts with the next frame, since this is called while a viewport is being drawn.
    void create(Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    void destroy();
    /// Lets go of what the host has destroyed of the pass since the last frame, so that soft renderers ask again.
    void frameStarted();
    void frameEnded();

    void registerRenderer(ParticleRenderer* renderer);
    void unregisterRenderer(ParticleRenderer* renderer);

    const Ogre::String& getTextureName() const { return mExternTextureName ? *mExternTextureName : mTextureName; }
    void setExternTextureName(const Ogre::String& name) { mExternTextureName = name; }
    void resetExternTextureName();

    float getScale() const { return mScale; }
    void setScale(float scale) { mScale = scale; }

private:
    void prepareTexture(const Ogre::Viewport& viewport);
    /// The library's texture under the first of its names that no texture of the host has taken, or null if that name
    /// is free. Either way, that name becomes the texture's.
    Ogre::TexturePtr findOwnTexture();
    /// Whether the texture, its render target and the pass's viewport are all still those that were set up.
    bool isIntact() const;
    void prepareMaterial();
    void startPass();
    void switchOff();
    void unhook();
    void watch(Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    /// Null before the texture is made, and if the host has destroyed it or given its name to another.
    Ogre::RenderTarget* findTarget() const;

    void cameraDestroyed(Ogre::Camera*) override;
    void sceneManagerDestroyed(Ogre::SceneManager*) override;

    DepthMapTargetListener mListener;
    /// The host may give a texture of its own the library's name, so the library knows its own objects by these, and
    /// uses the names only to see whether OGRE still lists them.
    Ogre::TexturePtr mTexture;
    Ogre::RenderTarget* mTarget = nullptr;
    const Ogre::Viewport* mViewport = nullptr;
    Ogre::String mTextureName;
    Ogre::String mTargetName;
    std::optional<Ogre::String> mExternTextureName;
    Ogre::MaterialPtr mMaterial;
    float mScale = 1;

    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::uint32 mVisibilityMask = 0;
    bool mOn = false;
    bool mChangeAtFrameEnd = false;
};

} // namespace Sparkfield
