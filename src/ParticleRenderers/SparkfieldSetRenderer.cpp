/*
 * Draws the particles of a technique through one set, which is a member of the renderer and is
 * told of its node directly instead of being attached by it. _prepare sizes and configures the set
 * once. After that, each _updateRenderQueue follows the system's node, passes on the camera, has
 * the subclass refill the set through fillSet and queues it.
 */
#include "ParticleRenderers/SparkfieldSetRenderer.h"

#include "Model/SparkfieldLimits.h"
#include "ParticleRenderers/SparkfieldBillboardSet.h"
#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <OgreMaterialManager.h>

namespace Sparkfield
{

template <class Set>
SetRenderer<Set>::~SetRenderer()
{
    // The set is destroyed after this body and would still call its listener then.
    mSet.setListener(nullptr);
    mSet._notifyAttached(nullptr); // Or it would detach itself from a node that may be gone.
}

template <class Set>
void SetRenderer<Set>::setRenderQueueGroup(std::uint8_t queueId)
{
    ParticleRenderer::setRenderQueueGroup(queueId);
    mSet.setRenderQueueGroup(limitRenderQueueGroup(queueId));
}

template <class Set>
void SetRenderer<Set>::_prepare(ParticleTechnique* technique)
{
    if (!technique || isRendererInitialised())
        return;

    _notifyParticleQuota(technique->_getVisualCapacity());
    followNodeOf(technique->getParentSystem());
    _notifyDefaultDimensions(technique->getDefaultWidth() * rendererScale.x,
                             technique->getDefaultHeight() * rendererScale.y,
                             technique->getDefaultDepth() * rendererScale.z);
    useMaterialOf(*technique);
    mSet.setRenderQueueGroup(limitRenderQueueGroup(getRenderQueueGroup()));
    configureSet();
    // Comes last, so that after an exception above the next call prepares again.
    setRendererInitialised(true);
}

template <class Set>
void SetRenderer<Set>::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    mSet._notifyAttached(nullptr); // OGRE ends the process on a change from one node straight to another.
    mSet._notifyAttached(parent, isTagPoint);
}

template <class Set>
void SetRenderer<Set>::followNodeOf(const ParticleSystem* system)
{
    Ogre::Node* node = system ? system->getParentNode() : nullptr;
    if (node != mSet.getParentNode())
        _notifyAttached(node, node && system->isParentTagPoint());
}

template <class Set>
void SetRenderer<Set>::_setMaterialName(const Ogre::String& materialName)
{
    // The technique's own material is taken with its group, as the name alone could be found in
    // another. Before preparation an unknown name is passed over, since _prepare sets the
    // technique's material in any case.
    const ParticleTechnique* technique = getParentTechnique();
    if (isRendererInitialised() && technique && technique->getMaterialName() == materialName)
        useMaterialOf(*technique);
    else if (isRendererInitialised() || Ogre::MaterialManager::getSingleton().getByName(materialName))
        mSet.setMaterialName(materialName);
}

template <class Set>
void SetRenderer<Set>::useMaterialOf(const ParticleTechnique& technique)
{
    const Ogre::MaterialPtr material = technique.getMaterial();
    mSet.setMaterialName(material->getName(), material->getGroup());
}

template <class Set>
void SetRenderer<Set>::_updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera, const Ogre::Camera* lodCamera,
                                          ParticlePool* pool)
{
    ParticleRenderer::_updateRenderQueue(queue, camera, lodCamera, pool);
    const std::vector<VisualParticle*>& particles = pool->getVisualParticlesList();
    if (!visible || particles.empty())
        return;

    followNodeOf(_getParentSystem());
    if (!mSet.isAttached())
        return;

    // The flag and the camera come before fillSet, which may leave out shapes by them, and
    // queueing comes after it, when the contents are known. fillSet can rely on at least one
    // particle.
    mSet.setCullIndividually(cullIndividually);
    mSet._notifyCurrentCamera(camera);
    fillSet(particles);
    mSet._updateRenderQueue(queue);
}

template <class Set>
const Ogre::LightList* SetRenderer<Set>::objectQueryLights(const Ogre::MovableObject*)
{
    const ParticleSystem* system = _getParentSystem();
    // On null, OGRE searches the lights for the set itself.
    return system ? &system->queryLights() : nullptr;
}

// The template's members are defined here, so each kind of set in use has to be listed, or linking
// fails.
template class SetRenderer<ParticleBillboardSet>;
template class SetRenderer<BoxSet>;
template class SetRenderer<SphereSet>;

} // namespace Sparkfield
