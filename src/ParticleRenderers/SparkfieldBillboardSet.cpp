#include "ParticleRenderers/SparkfieldBillboardSet.h"

#include "ParticleRenderers/SparkfieldRenderLimits.h"
#include "SparkfieldMath.h"

#include <OgreHardwareBufferManager.h>
#include <OgreRenderOperation.h>

namespace Sparkfield
{

ParticleBillboardSet::ParticleBillboardSet() : Ogre::BillboardSet("", 0, true)
{
    setBillboardsInWorldSpace(true);
}

void ParticleBillboardSet::setPoolSize(std::size_t size)
{
    Ogre::BillboardSet::setPoolSize(size);
    mCapacity = size;
    mFilled = 0;
}

void ParticleBillboardSet::getRenderOperation(Ogre::RenderOperation& operation)
{
    Ogre::BillboardSet::getRenderOperation(operation);
    operation.vertexData->vertexCount = mPointRendering ? mFilled : 4 * mFilled;
    if (operation.useIndexes)
        operation.indexData->indexCount = 6 * mFilled;
}

void ParticleBillboardSet::fill(Particles particles, Heading heading)
{
    mFilled = 0;
    particles = particles.first(std::min(particles.size(), mCapacity));
    if (particles.empty())
        return;

    beginBillboards(particles.size());
    inject(particles, heading);
    endBillboards();
    widenIndices();
}

/// Replaces the 16-bit indices that OGRE makes with its buffers, if they cannot reach every vertex.
void ParticleBillboardSet::widenIndices()
{
    using Indices = Ogre::HardwareIndexBuffer;
    if (mPointRendering || 4 * mCapacity <= 0x10000 || mIndexData->indexBuffer->getType() == Indices::IT_32BIT)
        return;

    mIndexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Indices::IT_32BIT, 6 * mCapacity, Indices::HBU_STATIC_WRITE_ONLY);
    const Ogre::HardwareBufferLockGuard lock(mIndexData->indexBuffer, Indices::HBL_DISCARD);
    auto* index = static_cast<std::uint32_t*>(lock.pData);
    for (std::uint32_t first = 0; first < 4 * mCapacity; first += 4)
        for (const std::uint32_t corner : {0u, 2u, 1u, 1u, 2u, 3u})
            *index++ = first + corner;
}

void ParticleBillboardSet::inject(Particles particles, Heading heading)
{
    const bool selfOriented =
        mBillboardType == Ogre::BBT_ORIENTED_SELF || mBillboardType == Ogre::BBT_PERPENDICULAR_SELF;
    const std::size_t lastRectangle = mTextureCoords.size() - 1;

    Billboard billboard;
    for (const VisualParticle* particle : particles)
    {
        if (!isPlaceable(particle->position))
            continue;

        billboard.mPosition = particle->position;
        if (selfOriented)
        {
            const Ogre::Quaternion& shape = particle->orientation;
            billboard.mDirection =
                heading == Heading::Direction ? particle->direction : Ogre::Vector3(shape.x, shape.y, shape.z);
            billboard.mDirection.normalise();
        }
        billboard.mColour = clampColour(particle->colour);
        billboard.mRotation = Ogre::Radian(particle->zRotation);
        if (particle->ownDimensions)
            billboard.setDimensions(particle->width, particle->height);
        else
            billboard.resetDimensions();
        billboard.setTexcoordIndex(
            std::uint16_t(std::min<std::size_t>(particle->textureCoordinateIndex, lastRectangle)));

        // OGRE counts in 16 bits, so its count only tells whether it took this one.
        mNumVisibleBillboards = 0;
        injectBillboard(billboard);
        mFilled += mNumVisibleBillboards;
    }
}

} // namespace Sparkfield
