#include "SparkfieldDepthMapTargetListener.h"

#include "SparkfieldRenderer.h"

#include <OgreCamera.h>
#include <OgreControllerManager.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <algorithm>

namespace Sparkfield
{

void DepthMapTargetListener::registerRenderer(ParticleRenderer* renderer)
{
    mRegisteredRenderers.emplace_back(renderer);
}

void DepthMapTargetListener::unregisterRenderer(ParticleRenderer* renderer)
{
    const auto entry = std::find(mRegisteredRenderers.begin(), mRegisteredRenderers.end(), renderer);
    if (entry != mRegisteredRenderers.end())
        mRegisteredRenderers.erase(entry);
}

bool DepthMapTargetListener::registeredRenderersEmpty() const
{
    return std::ranges::all_of(mRegisteredRenderers, [](const ParticleRenderer* renderer) { return !renderer; });
}

void DepthMapTargetListener::preViewportUpdate(const Ogre::RenderTargetViewportEvent& event)
{
    endPass(); // An exception may have cut the last one short.
    mCamera = event.source->getCamera();
    if (!mCamera)
        return;

    Ogre::RenderQueue* queue = mCamera->getSceneManager()->getRenderQueue();
    mHostViewport = mCamera->getViewport();
    mHostListener = queue->getRenderableListener();

    // OGRE runs the controllers once a frame, inside the first viewport. They start and stop renderers, so they have
    // to be done before any is hidden.
    Ogre::ControllerManager::getSingleton().updateAllControllers();
    if (!isInPass())
        return;

    for (const Link<ParticleRenderer>& renderer : mRegisteredRenderers)
        if (renderer && renderer->isVisible())
        {
            renderer->setVisible(false);
            mHidden.push_back(renderer);
        }
    queue->setRenderableListener(this);
}

void DepthMapTargetListener::endPass()
{
    if (!isInPass())
        return;

    for (ParticleRenderer* renderer : mHidden)
        if (renderer)
            renderer->setVisible(true);
    mHidden.clear();

    Ogre::RenderQueue* queue = mCamera->getSceneManager()->getRenderQueue();
    if (queue->getRenderableListener() == this)
        queue->setRenderableListener(mHostListener);
    mCamera->_notifyViewport(mHostViewport);
    mCamera = nullptr;
}

bool DepthMapTargetListener::renderableQueued(Ogre::Renderable*, Ogre::uint8, Ogre::ushort, Ogre::Technique** technique,
                                              Ogre::RenderQueue*)
{
    // What writes no depth hides nothing. An ordinary sprite would cut its whole square out of the soft ones behind.
    if (*technique && !(*technique)->isDepthWriteEnabled())
        return false;

    *technique = mDepthTechnique;
    return true;
}

} // namespace Sparkfield
