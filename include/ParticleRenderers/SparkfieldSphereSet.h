#pragma once

#include "ParticleRenderers/SparkfieldPooledShapeSet.h"
#include "ParticleRenderers/SparkfieldShapeSetFactory.h"

namespace Sparkfield
{

class SphereSet;

/// One sphere of a SphereSet. It has the set's default radius until it is given one of its own.
class SPARKFIELD_EXPORT Sphere : public PrimitiveShape
{
public:
    Sphere() = default;
    Sphere(const Ogre::Vector3& centre, SphereSet* owner);

    void setRadius(float radius)
    {
        mRadius = radius;
        takeOwnSize();
    }
    bool hasOwnRadius() const { return hasOwnSize(); }
    void resetRadius() { _resetSize(); }
    float getOwnRadius() const { return mRadius; }

private:
    float mRadius = 100;
};

/// Draws spheres, with normals, as rings from the pole at +y to the one at -y. The texture is wrapped round like a map.
class SPARKFIELD_EXPORT SphereSet : public PooledShapeSet<Sphere>
{
public:
    using PooledShapeSet::PooledShapeSet;

    /// Null when no sphere is free and the pool cannot grow.
    Sphere* createSphere(const Ogre::Vector3& position) { return createShape(position); }
    Sphere* createSphere(float x, float y, float z) { return createShape({x, y, z}); }
    unsigned int getNumSpheres() const { return getNumShapes(); }
    /// In the order of creation; null past the last.
    Sphere* getSphere(unsigned int index) const { return getShape(index); }
    void removeSphere(unsigned int index) { removeShape(getShape(index)); }
    void removeSphere(Sphere* sphere) { removeShape(sphere); }

    float getDefaultRadius() const { return mDefaultRadius; }
    void setDefaultRadius(float radius) { mDefaultRadius = radius; }
    /// Both are at least 1. A change drops what was injected.
    unsigned int getNumberOfRings() const { return mRings; }
    void setNumberOfRings(unsigned int rings) { setDivisions(mRings, rings); }
    unsigned int getNumberOfSegments() const { return mSegments; }
    void setNumberOfSegments(unsigned int segments) { setDivisions(mSegments, segments); }

    /// Whether positions are the world's, or relative to the set's node.
    void setSpheresInWorldSpace(bool worldSpace) { setWorldSpace(worldSpace); }

    /// Starts a frame of external data with at most so many spheres; 0 stands for the pool size.
    void beginSpheres(std::size_t numSpheres = 0) { beginFrame(numSpheres); }
    void injectSphere(const Sphere& sphere);
    void endSpheres() { endFrame(); }

    const Ogre::String& getMovableType() const override;

private:
    /// A ring or a segment: the sine and cosine of its angle, and its texture coordinate.
    struct Division
    {
        float sine, cosine, coordinate;
    };

    static std::vector<Division> divide(float angle, std::size_t parts);
    void setDivisions(unsigned int& divisions, unsigned int number);

    Topology buildTopology() override;
    float getDefaultReach() const override { return mDefaultRadius; }
    void injectShape(const Sphere& sphere) override { injectSphere(sphere); }

    float mDefaultRadius = 20;
    unsigned int mRings = 16;
    unsigned int mSegments = 16;
    /// Made with the buffers.
    std::vector<Division> mLatitudes;
    std::vector<Division> mLongitudes;
};

class SPARKFIELD_EXPORT SphereSetFactory final : public ShapeSetFactory
{
public:
    static const Ogre::String SF_FACTORY_TYPE_NAME;

    const Ogre::String& getType() const override { return SF_FACTORY_TYPE_NAME; }

private:
    SphereSet* createSet(const Ogre::String& name, std::size_t poolSize, bool externalData) override
    {
        return new SphereSet(name, poolSize, externalData);
    }
};

} // namespace Sparkfield
