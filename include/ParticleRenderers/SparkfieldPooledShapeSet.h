#pragma once

#include "ParticleRenderers/SparkfieldPrimitiveShape.h"

#include <deque>

namespace Sparkfield
{

/// A shape set in one of two modes. Either it hands out shapes from a pool of its own and draws those in use; or, with
/// external data, it owns none and draws what was injected between the last begin and end.
template <class ShapeType>
class SPARKFIELD_EXPORT PooledShapeSet : public PrimitiveShapeSet
{
public:
    using Shape = ShapeType;

    PooledShapeSet(const Ogre::String& name, std::size_t poolSize, bool externalData);

    /// How many shapes the set owns: 0 with external data, where the size only limits a frame.
    unsigned int getPoolSize() const { return static_cast<unsigned int>(mPool.size()); }
    /// A pool of own shapes never shrinks.
    void setPoolSize(std::size_t size);
    /// Grows the pool to that size. Does nothing with external data.
    virtual void increasePool(std::size_t size);
    /// Whether a pool that is used up doubles. An empty one stays empty.
    bool isAutoextend() const { return mAutoextend; }
    void setAutoextend(bool autoextend) { mAutoextend = autoextend; }

    /// Takes back every shape that is in use.
    void clear();
    /// Fits the bounds to where the shapes are now, all taken to be of the default size.
    virtual void _updateBounds();

    void _updateRenderQueue(Ogre::RenderQueue* queue) override;

protected:
    template <class Set>
    friend class ShapeRenderer;

    /// How far from its centre a shape of the default size is taken to reach.
    virtual float getDefaultReach() const = 0;
    virtual void injectShape(const Shape& shape) = 0;

    Shape* createShape(const Ogre::Vector3& position);
    unsigned int getNumShapes() const { return static_cast<unsigned int>(mActive.size()); }
    Shape* getShape(std::size_t index) const { return index < mActive.size() ? mActive[index] : nullptr; }
    void removeShape(Shape* shape);

private:
    std::deque<Shape> mPool;
    std::vector<Shape*> mActive;
    /// The one that has been free for longest is used next.
    std::deque<Shape*> mFree;
    const bool mExternalData;
    bool mAutoextend = true;
};

} // namespace Sparkfield
