#pragma once

#include "SparkfieldRenderer.h"
#include "SparkfieldVisualParticle.h"

#include <OgreMovableObject.h>

#include <span>

namespace Sparkfield
{

/// A renderer that draws all its particles in one batch, through a billboard, box or sphere set which it fills anew for
/// each viewport. The set knows the system's node but is none of its objects: it is drawn only when queued from here.
template <class Set>
class SPARKFIELD_EXPORT SetRenderer : public ParticleRenderer, private Ogre::MovableObject::Listener
{
public:
    ~SetRenderer() override;

    void setRenderQueueGroup(std::uint8_t queueId) override;
    void _prepare(ParticleTechnique* technique) override;
    void _unprepare(ParticleTechnique*) override { _notifyAttached(nullptr); }
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;
    void _setMaterialName(const Ogre::String& materialName) override;
    void _notifyParticleQuota(std::size_t quota) override { mSet.setPoolSize(quota); }
    void _updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera,
                            ParticlePool* pool) override;

protected:
    explicit SetRenderer(auto... setArguments) : mSet(setArguments...) { mSet.setListener(this); }

    /// The last step of preparation.
    virtual void configureSet() {}
    /// Writes the particles, of which there is at least one, into the set.
    virtual void fillSet(std::span<VisualParticle* const> particles) = 0;

    Set mSet;

private:
    /// The technique knows which is meant when several groups have a material of the name.
    void useMaterialOf(const ParticleTechnique& technique);
    void followNodeOf(const ParticleSystem* system);
    /// The set has no bounds and does not hear when its node moves, so the lights that reach it are the system's.
    const Ogre::LightList* objectQueryLights(const Ogre::MovableObject*) override;
};

} // namespace Sparkfield
