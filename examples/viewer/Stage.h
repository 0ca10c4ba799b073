#pragma once

#include "Engine.h"
#include "Options.h"

#include <OgreAxisAlignedBox.h>

#include <string>
#include <vector>

namespace Sparkfield
{
class ParticleSystem;
}

namespace Viewer
{

/// The scene that one effect at a time is shown in: some light, a ground, and a camera that takes in the effect.
class Stage
{
public:
    Stage(Engine& engine, Ogre::RenderTarget& target, const Options& options);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Replaces the effect, aims the camera at the new one and starts it.
    void show(const std::string& templateName);
    /// Plays the effect again from its very beginning.
    void restart();
    void togglePause();
    /// While off, frames cull and queue as ever but draw nothing.
    void setDrawing(bool drawing);

    Ogre::SceneNode* cameraNode() const { return mCameraNode; }
    /// What the camera looks at.
    Ogre::SceneNode* focusNode() const { return mFocusNode; }

private:
    /// The effect and those that it emits, which run on their own.
    std::vector<Sparkfield::ParticleSystem*> systems() const;
    Ogre::AxisAlignedBox rehearse();
    void aimAt(const Ogre::AxisAlignedBox& box);

    Engine& mEngine;
    Ogre::RenderTarget& mTarget;
    const Options& mOptions;
    Ogre::SceneManager* mScene;
    Ogre::Camera* mCamera;
    Ogre::SceneNode* mCameraNode;
    Ogre::SceneNode* mFocusNode;
    Ogre::SceneNode* mGroundNode;
    Ogre::SceneNode* mEffectNode;
    Sparkfield::ParticleSystem* mEffect = nullptr;
    std::string mTemplateName;
};

} // namespace Viewer
