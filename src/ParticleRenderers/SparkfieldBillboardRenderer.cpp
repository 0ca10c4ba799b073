/*
 * Draws particles as billboards by passing its settings to a billboard set and filling that set
 * with the particles. The type and point rendering are also remembered here, because the set alone
 * cannot give back what was asked for.
 */
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"

#include <OgreRoot.h>

#include <array>

namespace Sparkfield
{

void BillboardRenderer::setBillboardType(BillboardType type)
{
    // Indexed by BillboardType, so the order must follow that enumeration. Two types share
    // BBT_ORIENTED_SELF, and fillSet tells them apart by the heading.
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
    // Before initialisation the wish is only stored; configureSet applies it.
    if (isRendererInitialised())
        applyPointRendering();
}

void BillboardRenderer::applyPointRendering()
{
    // The set asks the render system whether it can, without looking whether there is one.
    const Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    mSet.setPointRenderingEnabled(mPointRendering && renderSystem);
}

void BillboardRenderer::configureSet()
{
    // Explicit texture coordinates win over rows and columns. With neither defined, the set keeps
    // what it has.
    if (textureCoordsDefined)
        mSet.setTextureCoords(getTextureCoords());
    else if (textureCoordsRowsAndColumnsSet)
        mSet.setTextureStacksAndSlices(getTextureCoordsRows(), getTextureCoordsColumns());
    applyPointRendering();
}

void BillboardRenderer::fillSet(std::span<VisualParticle* const> particles)
{
    using Heading = ParticleBillboardSet::Heading;
    mSet.fill(particles, mBillboardType == BillboardType::OrientedShape ? Heading::Orientation : Heading::Direction);
}

void BillboardRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    ParticleRenderer::copyAttributesTo(renderer);
    // A renderer of another kind receives only the attributes copied by the base class.
    auto* target = dynamic_cast<BillboardRenderer*>(renderer);
    if (!target)
        return;

    // The setters are used so that the target's own set changes along with its members.
    target->setBillboardType(mBillboardType);
    target->setBillboardOrigin(getBillboardOrigin());
    target->setBillboardRotationType(getBillboardRotationType());
    target->setCommonDirection(getCommonDirection());
    target->setCommonUpVector(getCommonUpVector());
    target->setPointRenderingEnabled(mPointRendering);
    target->setUseAccurateFacing(isUseAccurateFacing());
}

} // namespace Sparkfield
