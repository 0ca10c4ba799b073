#pragma once

#include "SparkfieldExport.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreMovableObject.h>
#include <OgreRenderable.h>
#include <OgreResourceGroupManager.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Sparkfield
{

/// Many shapes of one kind that are drawn in one batch with one material. It is both the movable object and its only
/// renderable.
class SPARKFIELD_EXPORT PrimitiveShapeSet : public Ogre::MovableObject, public Ogre::Renderable
{
public:
    explicit PrimitiveShapeSet(const Ogre::String& name);
    PrimitiveShapeSet(const PrimitiveShapeSet&) = delete;
    PrimitiveShapeSet& operator=(const PrimitiveShapeSet&) = delete;
    ~PrimitiveShapeSet() override; // NOLINT(bugprone-exception-escape)

    /// Raises `Ogre::ItemIdentityException` for an unknown material. While the manager does not load materials by
    /// itself, only the name changes.
    virtual void
    setMaterialName(const Ogre::String& name,
                    const Ogre::String& group = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    virtual const Ogre::String& getMaterialName() const { return mMaterialName; }

    /// Whether shapes that the camera cannot see are left out. Without a camera all are drawn.
    virtual bool isCullIndividually() const { return mCullIndividually; }
    virtual void setCullIndividually(bool cull) { mCullIndividually = cull; }

    /// Whether a particle has turned about its z axis, which its renderer shows by `rotateTexture`.
    virtual bool isZRotated() const { return mZRotated; }
    virtual void setZRotated(bool zRotated) { mZRotated = zRotated; }
    virtual void _notifyZRotated() { mZRotated = true; }
    /// Sets every texture of the material spinning that does not spin yet, in turns per second. This changes the
    /// material itself, for all who use it.
    virtual void rotateTexture(float speed);

    /// A shape has taken a size of its own.
    virtual void _notifyResized() {}
    /// The radius follows from the box.
    void setBounds(const Ogre::AxisAlignedBox& box, float /*radius*/ = 0);

    const Ogre::AxisAlignedBox& getBoundingBox() const override { return mBounds; }
    float getBoundingRadius() const override;
    Ogre::uint32 getTypeFlags() const override;
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor*, bool = false) override {}

    const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
    void getRenderOperation(Ogre::RenderOperation& operation) override;
    void getWorldTransforms(Ogre::Matrix4* transform) const override;
    float getSquaredViewDepth(const Ogre::Camera* camera) const override;
    const Ogre::LightList& getLights() const override { return queryLights(); }

protected:
    /// What all shapes of a set have in common. A vertex is a position, perhaps a normal, a colour and a (u, v).
    struct Topology
    {
        bool hasNormals = false;
        std::size_t vertexCount = 0;
        /// A triangle list, counted from the shape's first vertex.
        std::vector<std::uint32_t> indices;
    };

    /// Asked whenever the buffers are made.
    virtual Topology buildTopology() = 0;

    void setWorldSpace(bool worldSpace) { mWorldSpace = worldSpace; }
    /// How many shapes a frame can hold.
    void setCapacity(std::size_t shapes);
    /// Drops what was written. The next frame makes new buffers.
    void _destroyBuffers();
    /// Grows the box to hold a cube, unless OGRE could not take its corners.
    static void mergeCube(Ogre::AxisAlignedBox& box, const Ogre::Vector3& centre, float halfSide);

    /// Starts a frame of at most so many shapes; 0 stands for the capacity.
    void beginFrame(std::size_t shapes);
    /// Where to write the vertices of one more shape. Null when there is no room for it or it cannot be seen.
    void* claimVertices(const Ogre::Vector3& centre, float boundingRadius);
    void endFrame();
    void clearFrame();

private:
    void _createBuffers();
    bool isInView(const Ogre::Vector3& centre, float radius) const;
    /// A host may fill its set between two frames, when the camera of the last one is gone.
    void forgetDestroyedCamera();

    Ogre::String mMaterialName;
    Ogre::MaterialPtr mMaterial;
    Ogre::AxisAlignedBox mBounds;
    const Ogre::Camera* mCurrentCamera = nullptr;
    bool mCullIndividually = false;
    bool mWorldSpace = false;
    bool mZRotated = false;

    std::size_t mCapacity = 0;
    std::size_t mVerticesPerShape = 0;
    std::size_t mIndicesPerShape = 0;
    std::unique_ptr<Ogre::VertexData> mVertexData;
    std::unique_ptr<Ogre::IndexData> mIndexData;
    Ogre::HardwareVertexBufferSharedPtr mVertexBuffer;

    /// Null outside a frame.
    std::byte* mLockedVertices = nullptr;
    std::size_t mLockedShapes = 0;
    std::size_t mWrittenShapes = 0;
};

} // namespace Sparkfield
