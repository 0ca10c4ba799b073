/*
 * Builds a scene on a render target and shows one effect in it at a time. Showing an effect plays
 * it twice: a rehearsal without drawing measures the room it takes, the camera is aimed at that
 * room, and the effect is then created anew for the viewer. Both runs begin with the same seed.
 * The scene, its nodes and the effect belong to the stage, while the engine, the target and the
 * options are references that must outlive it.
 */
#include "Stage.h"

#include <Sparkfield.h>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderTarget.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <algorithm>

namespace Viewer
{

Stage::Stage(Engine& engine, Ogre::RenderTarget& target, const Options& options)
    : mEngine(engine), mTarget(target), mOptions(options), mScene(Ogre::Root::getSingleton().createSceneManager()),
      mCamera(mScene->createCamera("Camera"))
{
    Ogre::SceneNode* world = mScene->getRootSceneNode();
    mCameraNode = world->createChildSceneNode();
    mFocusNode = world->createChildSceneNode();
    mGroundNode = world->createChildSceneNode();
    mEffectNode = world->createChildSceneNode();

    mCameraNode->setFixedYawAxis(true);
    mCameraNode->attachObject(mCamera);
    // aimAt() reads the aspect ratio to fit wide effects.
    mCamera->setAutoAspectRatio(true);
    target.addViewport(mCamera)->setBackgroundColour(Ogre::ColourValue(0.02f, 0.025f, 0.045f));

    Ogre::Light* moon = mScene->createLight();
    moon->setType(Ogre::Light::LT_DIRECTIONAL);
    moon->setDiffuseColour(0.8f, 0.8f, 0.8f);
    Ogre::SceneNode* moonNode = world->createChildSceneNode();
    moonNode->setDirection(-0.7f, -0.4f, -0.6f);
    moonNode->attachObject(moon);
    mScene->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));

    if (options.ground)
    {
        // The ground is blended, and would otherwise be sorted among the particles.
        Ogre::Entity* ground = mScene->createEntity("Ground.mesh");
        ground->setRenderQueueGroup(Ogre::RENDER_QUEUE_WORLD_GEOMETRY_1);
        mGroundNode->attachObject(ground);
    }

    // OGRE runs no controller in its very first frame.
    mEngine.advance(0);
}

Stage::~Stage()
{
    // The viewport refers to a camera of the scene, so it has to go before the scene does.
    mTarget.removeAllViewports();
    Ogre::Root::getSingleton().destroySceneManager(mScene);
}

void Stage::show(const std::string& templateName)
{
    mTemplateName = templateName;
    aimAt(rehearse());
    restart();
}

void Stage::restart()
{
    auto& effects = Sparkfield::ParticleSystemManager::getSingleton();
    effects.destroyParticleSystem(mEffect, mScene);

    // Seeding comes before creation, so that random numbers drawn while the effect is built repeat
    // as well.
    mEngine.seed(mOptions.seed);
    mEffect = effects.createParticleSystem("Effect", mTemplateName, mScene);
    mEffectNode->attachObject(mEffect);
    mEffect->start();
}

void Stage::togglePause()
{
    // Each system is switched by its own state, and one that is neither started nor paused stays
    // as it is.
    for (Sparkfield::ParticleSystem* system : systems())
    {
        if (system->getState() == Sparkfield::ParticleSystem::STATE_STARTED)
            system->pause();
        else if (system->getState() == Sparkfield::ParticleSystem::STATE_PAUSED)
            system->resume();
    }
}

void Stage::setDrawing(bool drawing)
{
    // The list of special queues is empty, so this leaves out either none or all.
    mScene->setSpecialCaseRenderQueueMode(drawing ? Ogre::SceneManager::SCRQM_EXCLUDE
                                                  : Ogre::SceneManager::SCRQM_INCLUDE);
    // Without this, undrawn frames would still wipe the target.
    mTarget.getViewport(0)->setClearEveryFrame(drawing);
}

std::vector<Sparkfield::ParticleSystem*> Stage::systems() const
{
    std::vector<Sparkfield::ParticleSystem*> all;
    // Looks systems up by the type of mEffect, so restart() must have run before.
    for (const auto& [name, object] : mScene->getMovableObjects(mEffect->getMovableType()))
        all.push_back(static_cast<Sparkfield::ParticleSystem*>(object));
    return all;
}

/// Plays the first seconds unseen, to learn how much room the effect takes.
Ogre::AxisAlignedBox Stage::rehearse()
{
    constexpr int frames = 150;
    constexpr float frameLength = 1.0f / 30;

    restart();
    Ogre::AxisAlignedBox room;
    // 150 frames of 1/30 s cover the first 5 seconds.
    for (int frame = 0; frame < frames; ++frame)
    {
        mEngine.advance(frameLength);
        for (const Sparkfield::ParticleSystem* system : systems())
        {
            // One infinite box would make the whole room infinite, so such boxes are passed over.
            // If none is left, the room stays null and aimAt() falls back on a box of its own.
            if (system->isInScene() && system->getBoundingBox().isFinite())
                room.merge(system->getWorldBoundingBox(true));
        }
    }
    return room;
}

void Stage::aimAt(const Ogre::AxisAlignedBox& box)
{
    const bool hasSize = box.isFinite() && box.getSize() != Ogre::Vector3::ZERO && box.getSize().length() < 1e9f;
    Ogre::AxisAlignedBox seen = hasSize ? box : Ogre::AxisAlignedBox(-100, 0, -100, 100, 200, 100);
    // The ground hides what lies below it, so a box from -50 to 150 counts from 0. A box wholly
    // below is left alone, since its minimum would end up above its maximum.
    if (mOptions.ground && seen.getMaximum().y > 0)
        seen.setMinimumY(std::max(seen.getMinimum().y, 0.0f));

    const Ogre::Vector3 half = seen.getHalfSize();
    // Orbiting can turn either side to the camera, so the wider one counts.
    const float halfWidth = std::max(half.x, half.z);
    const float halfView = std::max(half.y, halfWidth / mCamera->getAspectRatio());
    // For the fallback box at 1024x640, half is 100 each way and the aspect ratio 1.6, so halfView
    // is max(100, 62.5) = 100. With a 45 degree view, the distance is 110 / 0.414 + 50, or about
    // 316.
    const float distance = 1.1f * halfView / Ogre::Math::Tan(mCamera->getFOVy() / 2) + half.z / 2;

    // Seen from above, what lies in front sinks in the picture, so the camera aims a little low.
    const Ogre::Vector3 focus = seen.getCenter() - Ogre::Vector3(0, 0.15f * half.y, 0);
    mFocusNode->setPosition(focus);
    // The offset has a length of about 1 and rises some 15 degrees. A zoom of 2 halves the
    // distance, and the near plane moves in with it.
    mCameraNode->setPosition(focus + Ogre::Vector3(0, 0.26f, 0.97f) * distance / mOptions.zoom);
    mCameraNode->lookAt(focus, Ogre::Node::TS_WORLD);
    mCamera->setNearClipDistance(distance / mOptions.zoom / 50);
    mCamera->setFarClipDistance(distance * 200);
    mGroundNode->setScale(Ogre::Vector3(1.5f * distance));
}

} // namespace Viewer
