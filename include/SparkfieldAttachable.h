#pragma once

#include "SparkfieldExtern.h"

#include <OgreMovableObject.h>

#include <limits>

namespace Sparkfield
{

/// An extern that the host attaches to a scene node, from which it takes its place. It draws nothing.
class SPARKFIELD_EXPORT Attachable : public Extern, public Ogre::MovableObject
{
public:
    /// The movable-object type of every attachable.
    static const Ogre::String SF_ATTACHABLE;
    static constexpr float DEFAULT_DISTANCE_THRESHOLD = std::numeric_limits<float>::max();

    Attachable();

    /// The name from the script. OGRE knows the object by `Ogre::MovableObject::getName`, which is unique.
    using Extern::getName;

    /// Once set, particles farther from the node than this are left alone.
    float getDistanceThreshold() const { return mDistanceThreshold; }
    void setDistanceThreshold(float threshold);
    bool isDistanceThresholdSet() const { return mDistanceThresholdSet; }

    void _prepare(ParticleTechnique*) override {}
    void _interface(ParticleTechnique*, Particle*, float) override {}
    void copyAttributesTo(Extern* externObject) override;

    const Ogre::String& getMovableType() const override { return SF_ATTACHABLE; }
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    Ogre::Real getBoundingRadius() const override { return 0; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    float mDistanceThreshold = DEFAULT_DISTANCE_THRESHOLD;
    bool mDistanceThresholdSet = false;
};

} // namespace Sparkfield
