/*
 * Draws many like shapes as one renderable, from a dynamic vertex buffer and a static index buffer
 * that both have room for mCapacity shapes. A frame runs through beginFrame, which locks the
 * vertices, claimVertices, which hands out the room of one shape at a time, and endFrame, which
 * unlocks them. Only then does _updateRenderQueue queue the set, and getRenderOperation draws as
 * many shapes as were claimed. The buffers are built by the first frame that finds none, and a
 * change of capacity drops them.
 */
#include "ParticleRenderers/SparkfieldPrimitiveShapeSet.h"

#include "ParticleRenderers/SparkfieldRepeatedIndices.h"
#include "ParticleRenderers/SparkfieldSpinTextures.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystemManager.h"

#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <utility>

namespace Sparkfield
{

PrimitiveShapeSet::PrimitiveShapeSet(const Ogre::String& name) : Ogre::MovableObject(name)
{
    PrimitiveShapeSet::setMaterialName("BaseWhite");
    setCastShadows(false);
}

// NOLINTNEXTLINE(bugprone-exception-escape): OGRE raises only when a buffer that is not locked is unlocked.
PrimitiveShapeSet::~PrimitiveShapeSet()
{
    endFrame();
}

// Material

void PrimitiveShapeSet::setMaterialName(const Ogre::String& name, const Ogre::String& group)
{
    mMaterialName = name;
    if (const auto* manager = ParticleSystemManager::getSingletonPtr(); manager && !manager->isAutoLoadMaterials())
        return;

    mMaterial = Ogre::MaterialManager::getSingleton().getByName(mMaterialName, group);
    if (!mMaterial)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find material " + mMaterialName,
                    "PrimitiveShapeSet::setMaterialName");
    mMaterial->load();
}

void PrimitiveShapeSet::rotateTexture(float speed)
{
    if (getMaterial())
        spinTextures(*getMaterial(), speed);
}

// Place in the scene

void PrimitiveShapeSet::setBounds(const Ogre::AxisAlignedBox& box, float)
{
    // A finite box with a corner outside the placeable range becomes infinite, while null and
    // infinite boxes are taken as they are.
    if (box.isFinite() && !(isPlaceable(box.getMinimum()) && isPlaceable(box.getMaximum())))
        mBounds.setInfinite();
    else
        mBounds = box;
    if (mParentNode)
        mParentNode->needUpdate();
}

// Two opposite corners span the cube: centre (1, 2, 3) and half a side of 2 merge (-1, 0, 1) and
// (3, 4, 5). A corner that is not placeable is left out.
void PrimitiveShapeSet::mergeCube(Ogre::AxisAlignedBox& box, const Ogre::Vector3& centre, float halfSide)
{
    for (const Ogre::Vector3& corner : {centre - halfSide, centre + halfSide})
        if (isPlaceable(corner))
            box.merge(corner);
}

float PrimitiveShapeSet::getBoundingRadius() const
{
    if (mBounds.isFinite())
        return Ogre::Math::boundingRadiusFromAABB(mBounds);
    return mBounds.isInfinite() ? WORLD_LIMIT : 0;
}

Ogre::uint32 PrimitiveShapeSet::getTypeFlags() const
{
    return Ogre::SceneManager::FX_TYPE_MASK;
}

void PrimitiveShapeSet::getWorldTransforms(Ogre::Matrix4* transform) const
{
    *transform = mWorldSpace ? Ogre::Affine3::IDENTITY : _getParentNodeFullTransform();
}

float PrimitiveShapeSet::getSquaredViewDepth(const Ogre::Camera* camera) const
{
    return mParentNode ? mParentNode->getSquaredViewDepth(camera) : 0;
}

// Culling

void PrimitiveShapeSet::_notifyCurrentCamera(Ogre::Camera* camera)
{
    Ogre::MovableObject::_notifyCurrentCamera(camera);
    mCurrentCamera = camera;
}

// The camera may be gone by now, so its address is only compared with those of the scene's
// cameras, not followed. Without a scene to ask, it is kept.
void PrimitiveShapeSet::forgetDestroyedCamera()
{
    const Ogre::SceneNode* node = getParentSceneNode();
    const Ogre::SceneManager* scene = node ? node->getCreator() : _getManager();
    const auto isCurrent = [this](const auto& entry) { return entry.second == mCurrentCamera; };
    if (mCurrentCamera && scene && std::ranges::none_of(scene->getCameras(), isCurrent))
        mCurrentCamera = nullptr;
}

bool PrimitiveShapeSet::isInView(const Ogre::Vector3& centre, float radius) const
{
    if (!mCullIndividually || !mCurrentCamera)
        return true;
    return mCurrentCamera->isVisible(
        Ogre::Sphere(mWorldSpace ? centre : _getParentNodeFullTransform() * centre, radius));
}

// Buffers

void PrimitiveShapeSet::setCapacity(std::size_t shapes)
{
    mCapacity = shapes;
    _destroyBuffers();
}

void PrimitiveShapeSet::_createBuffers()
{
    const Topology topology = buildTopology();
    mVerticesPerShape = topology.vertexCount;
    mIndicesPerShape = topology.indices.size();

    mIndexData = std::make_unique<Ogre::IndexData>();
    mIndexData->indexBuffer = createRepeatedIndices(topology.indices, mVerticesPerShape, mCapacity);

    mVertexData = std::make_unique<Ogre::VertexData>();
    // The running size doubles as the next element's offset. With normals these are 0, 12, 24 and
    // 28 for a vertex of 36 bytes, without them 0, 12 and 16 for 24 bytes. Whoever fills claimed
    // vertices has to write in this order.
    std::size_t vertexSize = 0;
    const auto declare = [&](Ogre::VertexElementType type, Ogre::VertexElementSemantic semantic)
    { vertexSize += mVertexData->vertexDeclaration->addElement(0, vertexSize, type, semantic).getSize(); };
    declare(Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    if (topology.hasNormals)
        declare(Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    declare(Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    declare(Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);

    mVertexBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        vertexSize, mCapacity * mVerticesPerShape, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    mVertexData->vertexBufferBinding->setBinding(0, mVertexBuffer);
}

void PrimitiveShapeSet::_destroyBuffers()
{
    // The frame ends first: a locked buffer must be unlocked before it is let go, and no shapes
    // may stay counted without buffers.
    clearFrame();
    mVertexBuffer.reset();
    mVertexData.reset();
    mIndexData.reset();
}

// The frame

void PrimitiveShapeSet::beginFrame(std::size_t shapes)
{
    clearFrame();
    if (mCapacity == 0)
        return;

    if (!mVertexBuffer)
        _createBuffers();
    forgetDestroyedCamera();

    // Zero means an unknown number and locks everything. With a capacity of 100, 30 shapes lock
    // 30, while 0 and 250 both lock 100.
    const std::size_t room = shapes > 0 ? std::min(shapes, mCapacity) : mCapacity;
    const std::size_t bytes = room * mVerticesPerShape * mVertexBuffer->getVertexSize();
    mLockedVertices = static_cast<std::byte*>(mVertexBuffer->lock(0, bytes, Ogre::HardwareBuffer::HBL_DISCARD));
    mLockedShapes = room;
}

void* PrimitiveShapeSet::claimVertices(const Ogre::Vector3& centre, float boundingRadius)
{
    // A refused shape takes no room, so the written ones stay packed. Outside a frame
    // mLockedShapes is 0 and all are refused. With 4 vertices of 24 bytes, the third shape starts
    // at byte 2 * 4 * 24 = 192.
    if (mWrittenShapes >= mLockedShapes || !isPlaceable(centre) || !isInView(centre, boundingRadius))
        return nullptr;
    return mLockedVertices + mWrittenShapes++ * mVerticesPerShape * mVertexBuffer->getVertexSize();
}

void PrimitiveShapeSet::endFrame()
{
    mLockedShapes = 0;
    // Clearing the pointer lets endFrame run again, as from clearFrame, without a second unlock;
    // the written shapes stay counted and can be drawn.
    if (std::exchange(mLockedVertices, nullptr))
        mVertexBuffer->unlock();
}

void PrimitiveShapeSet::clearFrame()
{
    endFrame();
    mWrittenShapes = 0;
}

void PrimitiveShapeSet::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (mWrittenShapes > 0 && !mLockedVertices)
        queue->addRenderable(this, mRenderQueueID, mRenderQueuePriority);
}

void PrimitiveShapeSet::getRenderOperation(Ogre::RenderOperation& operation)
{
    operation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    operation.useIndexes = true;
    operation.vertexData = mVertexData.get();
    operation.indexData = mIndexData.get();
    if (!mVertexBuffer)
        return;

    mVertexData->vertexCount = mWrittenShapes * mVerticesPerShape;
    mIndexData->indexCount = mWrittenShapes * mIndicesPerShape;
}

} // namespace Sparkfield
