#pragma once

#include "SparkfieldLink.h"

#include <OgreRenderQueue.h>
#include <OgreRenderTargetListener.h>

#include <vector>

namespace Sparkfield
{

class ParticleRenderer;

/// Turns the drawing of a viewport into a depth pass: the soft renderers are hidden, and the surfaces of the scene are
/// drawn with the depth technique.
class SPARKFIELD_EXPORT DepthMapTargetListener final : public Ogre::RenderTargetListener,
                                                       public Ogre::RenderQueue::RenderableListener
{
public:
    void setDepthTechnique(Ogre::Technique* technique) { mDepthTechnique = technique; }

    /// A renderer that is registered twice has to be unregistered twice.
    void registerRenderer(ParticleRenderer* renderer);
    void unregisterRenderer(ParticleRenderer* renderer);
    bool registeredRenderersEmpty() const;

    bool isInPass() const { return mCamera != nullptr; }
    /// Puts back all that the pass has changed, if one is under way.
    void endPass();

    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent&) override { endPass(); }
    bool renderableQueued(Ogre::Renderable* renderable, Ogre::uint8 groupId, Ogre::ushort priority,
                          Ogre::Technique** technique, Ogre::RenderQueue* queue) override;

private:
    Ogre::Technique* mDepthTechnique = nullptr;
    std::vector<Link<ParticleRenderer>> mRegisteredRenderers;

    // During a pass: its camera, and what has to be put back.
    Ogre::Camera* mCamera = nullptr;
    Ogre::Viewport* mHostViewport = nullptr;
    Ogre::RenderQueue::RenderableListener* mHostListener = nullptr;
    std::vector<Link<ParticleRenderer>> mHidden;
};

} // namespace Sparkfield
