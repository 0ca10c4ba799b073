/*
 * Keeps shapes in a pool and moves pointers to them between a free and an active list. createShape
 * takes from the free list, removeShape and clear give back to it, and _updateRenderQueue injects
 * the active shapes anew for the frame. With external data the pool stays empty and a pool size
 * merely sets the capacity.
 */
#include "ParticleRenderers/SparkfieldPooledShapeSet.h"

#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"

namespace Sparkfield
{

template <class Shape>
PooledShapeSet<Shape>::PooledShapeSet(const Ogre::String& name, std::size_t poolSize, bool externalData)
    : PrimitiveShapeSet(name), mExternalData(externalData)
{
    setPoolSize(poolSize);
}

template <class Shape>
void PooledShapeSet<Shape>::setPoolSize(std::size_t size)
{
    if (mExternalData)
        setCapacity(size);
    else if (size > mPool.size())
        increasePool(size);
}

template <class Shape>
void PooledShapeSet<Shape>::increasePool(std::size_t size)
{
    if (mExternalData)
        return;

    // Both lists hold addresses of pool elements, so mPool has to be a container that leaves its
    // elements in place as it grows at the end.
    while (mPool.size() < size)
        mFree.push_back(&mPool.emplace_back());
    setCapacity(mPool.size());
}

template <class Shape>
Shape* PooledShapeSet<Shape>::createShape(const Ogre::Vector3& position)
{
    // A used-up pool of 10 grows to 20. An empty one is left alone, since twice nothing is
    // nothing, and the caller gets null.
    if (mFree.empty() && mAutoextend && !mPool.empty())
        setPoolSize(2 * mPool.size());
    if (mFree.empty())
        return nullptr;

    // Must come before the shape joins mActive: the first active shape starts a fresh box instead
    // of widening the one left by shapes now gone.
    Ogre::AxisAlignedBox bounds = mActive.empty() ? Ogre::AxisAlignedBox() : getBoundingBox();
    mergeCube(bounds, position, getDefaultReach());
    setBounds(bounds);

    // Colour and orientation stay as they were in the shape's last use.
    Shape* shape = mActive.emplace_back(mFree.front());
    mFree.pop_front();
    shape->setPosition(position);
    shape->_resetSize();
    shape->_notifyOwner(this);
    return shape;
}

template <class Shape>
void PooledShapeSet<Shape>::removeShape(Shape* shape)
{
    // A shape that is not active is ignored, so removing it twice cannot put it on the free list
    // twice.
    if (std::erase(mActive, shape) > 0)
        mFree.push_back(shape);
}

template <class Shape>
void PooledShapeSet<Shape>::clear()
{
    mFree.insert(mFree.end(), mActive.begin(), mActive.end());
    mActive.clear();
}

template <class Shape>
void PooledShapeSet<Shape>::_updateBounds()
{
    const float reach = getDefaultReach();
    Ogre::AxisAlignedBox bounds;
    for (const Shape* shape : mActive)
        mergeCube(bounds, shape->position, reach);
    setBounds(bounds);
}

template <class Shape>
void PooledShapeSet<Shape>::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!mActive.empty())
    {
        beginFrame(mActive.size());
        for (const Shape* shape : mActive)
            injectShape(*shape);
        endFrame();
    }
    else if (!mExternalData)
        clearFrame();
    PrimitiveShapeSet::_updateRenderQueue(queue);
}

// The member functions are defined in this source file, so a further kind of shape needs its own
// line here to link.
template class PooledShapeSet<Box>;
template class PooledShapeSet<Sphere>;

} // namespace Sparkfield
