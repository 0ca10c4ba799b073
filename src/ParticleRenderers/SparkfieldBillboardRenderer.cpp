#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

#include "ParticleRenderers/SparkfieldRenderLimits.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <OgreMaterialManager.h>
#include <OgreRoot.h>

namespace Sparkfield
{

BillboardRenderer::~BillboardRenderer()
{
    mSet._notifyAttached(nullptr);
}

void BillboardRenderer::setBillboardType(BillboardType type)
{
    static constexpr std::array OGRE_TYPES{
        Ogre::BBT_POINT,         Ogre::BBT_ORIENTED_COMMON,      Ogre::BBT_ORIENTED_SELF,
        Ogre::BBT_ORIENTED_SELF, Ogre::BBT_PERPENDICULAR_COMMON, Ogre::BBT_PERPENDICULAR_SELF};
    mBillboardType = type;
    if (std::size_t(type) < OGRE_TYPES.size())
        mSet.setBillboardType(OGRE_TYPES[std::size_t(type)]);
}

void BillboardRenderer::setPointRenderingEnabled(bool enabled)
{
    mPointRendering = enabled;
    if (isRendererInitialised())
        applyPointRendering();
}

void BillboardRenderer::applyPointRendering()
{
    // The set asks the render system whether it can, without looking whether there is one.
    const Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    mSet.setPointRenderingEnabled(mPointRendering && renderSystem);
}

void BillboardRenderer::setRenderQueueGroup(std::uint8_t queueId)
{
    ParticleRenderer::setRenderQueueGroup(queueId);
    mSet.setRenderQueueGroup(limitRenderQueueGroup(queueId));
}

void BillboardRenderer::_prepare(ParticleTechnique* technique)
{
    if (!technique || isRendererInitialised())
        return;

    _notifyParticleQuota(technique->_getVisualCapacity());
    if (const ParticleSystem* system = technique->getParentSystem())
        _notifyAttached(system->getParentNode(), system->isParentTagPoint());
    _notifyDefaultDimensions(technique->getDefaultWidth() * rendererScale.x,
                             technique->getDefaultHeight() * rendererScale.y,
                             technique->getDefaultDepth() * rendererScale.z);
    mSet.setMaterial(technique->getMaterial());
    setRenderQueueGroup(getRenderQueueGroup());
    if (textureCoordsDefined)
        mSet.setTextureCoords(getTextureCoords());
    else if (textureCoordsRowsAndColumnsSet)
        mSet.setTextureStacksAndSlices(getTextureCoordsRows(), getTextureCoordsColumns());
    applyPointRendering();
    setRendererInitialised(true);
}

void BillboardRenderer::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    mSet._notifyAttached(nullptr);
    mSet._notifyAttached(parent, isTagPoint);
}

void BillboardRenderer::_setMaterialName(const Ogre::String& materialName)
{
    const ParticleTechnique* technique = getParentTechnique();
    const bool ofTechnique = isRendererInitialised() && technique && technique->getMaterialName() == materialName;
    if (const Ogre::MaterialPtr material =
            ofTechnique ? technique->getMaterial() : Ogre::MaterialManager::getSingleton().getByName(materialName))
        mSet.setMaterial(material);
}

void BillboardRenderer::_updateRenderQueue(Ogre::RenderQueue* queue, Ogre::Camera* camera,
                                           const Ogre::Camera* lodCamera, ParticlePool* pool)
{
    ParticleRenderer::_updateRenderQueue(queue, camera, lodCamera, pool);
    if (!visible || !mSet.isAttached() || pool->getVisualParticlesList().empty())
        return;

    using Heading = ParticleBillboardSet::Heading;
    mSet.setCullIndividually(cullIndividually);
    mSet._notifyCurrentCamera(camera);
    mSet.fill(pool->getVisualParticlesList(),
              mBillboardType == BillboardType::OrientedShape ? Heading::Orientation : Heading::Direction);
    if (mSet.getNumFilled() > 0)
        mSet._updateRenderQueue(queue);
}

void BillboardRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    ParticleRenderer::copyAttributesTo(renderer);
    auto* target = dynamic_cast<BillboardRenderer*>(renderer);
    if (!target)
        return;

    target->setBillboardType(mBillboardType);
    target->setBillboardOrigin(getBillboardOrigin());
    target->setBillboardRotationType(getBillboardRotationType());
    target->setCommonDirection(getCommonDirection());
    target->setCommonUpVector(getCommonUpVector());
    target->setPointRenderingEnabled(mPointRendering);
    target->setUseAccurateFacing(isUseAccurateFacing());
}

} // namespace Sparkfield
