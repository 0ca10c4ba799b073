#pragma once

#include "ParticleRenderers/SparkfieldPooledShapeSet.h"
#include "ParticleRenderers/SparkfieldShapeSetFactory.h"

namespace Sparkfield
{

class BoxSet;

/// One box of a BoxSet. It has the set's default size until it is given one of its own.
class SPARKFIELD_EXPORT Box : public PrimitiveShape
{
public:
    Box() = default;
    Box(const Ogre::Vector3& centre, BoxSet* owner);

    void setDimensions(float width, float height, float depth)
    {
        mDimensions = {width, height, depth};
        takeOwnSize();
    }
    bool hasOwnDimensions() const { return hasOwnSize(); }
    void resetDimensions() { _resetSize(); }
    float getOwnWidth() const { return mDimensions.x; }
    float getOwnHeight() const { return mDimensions.y; }
    float getOwnDepth() const { return mDimensions.z; }

    /// A corner at the box's own size, turned, relative to the centre. Bits 0, 1 and 2 of the index choose the positive
    /// side in x, y and z.
    Ogre::Vector3 getCorner(std::size_t index) const;
    Ogre::Vector3 getWorldspaceCorner(std::size_t index) const { return position + getCorner(index); }

private:
    friend class BoxSet;

    Ogre::Vector3 mDimensions{10, 10, 10};
};

/// Draws boxes, without normals. Each face shows its own sixth of the texture, which is split 2 across by 3 down.
class SPARKFIELD_EXPORT BoxSet : public PooledShapeSet<Box>
{
public:
    using PooledShapeSet::PooledShapeSet;

    /// Null when no box is free and the pool cannot grow.
    Box* createBox(const Ogre::Vector3& position) { return createShape(position); }
    Box* createBox(float x, float y, float z) { return createShape({x, y, z}); }
    unsigned int getNumBoxes() const { return getNumShapes(); }
    /// In the order of creation; null past the last.
    Box* getBox(unsigned int index) const { return getShape(index); }
    void removeBox(unsigned int index) { removeShape(getShape(index)); }
    void removeBox(Box* box) { removeShape(box); }

    void setDefaultDimensions(float width, float height, float depth) { mDefaultDimensions = {width, height, depth}; }
    float getDefaultWidth() const { return mDefaultDimensions.x; }
    void setDefaultWidth(float width) { mDefaultDimensions.x = width; }
    float getDefaultHeight() const { return mDefaultDimensions.y; }
    void setDefaultHeight(float height) { mDefaultDimensions.y = height; }
    float getDefaultDepth() const { return mDefaultDimensions.z; }
    void setDefaultDepth(float depth) { mDefaultDimensions.z = depth; }

    /// Whether positions are the world's, or relative to the set's node.
    void setBoxesInWorldSpace(bool worldSpace) { setWorldSpace(worldSpace); }

    /// Starts a frame of external data with at most so many boxes; 0 stands for the pool size.
    void beginBoxes(std::size_t numBoxes = 0) { beginFrame(numBoxes); }
    void injectBox(const Box& box);
    void endBoxes() { endFrame(); }

    const Ogre::String& getMovableType() const override;

private:
    Topology buildTopology() override;
    float getDefaultReach() const override;
    void injectShape(const Box& box) override { injectBox(box); }

    Ogre::Vector3 mDefaultDimensions{100, 100, 100};
};

class SPARKFIELD_EXPORT BoxSetFactory final : public ShapeSetFactory
{
public:
    static const Ogre::String SF_FACTORY_TYPE_NAME;

    const Ogre::String& getType() const override { return SF_FACTORY_TYPE_NAME; }

private:
    BoxSet* createSet(const Ogre::String& name, std::size_t poolSize, bool externalData) override
    {
        return new BoxSet(name, poolSize, externalData);
    }
};

} // namespace Sparkfield
