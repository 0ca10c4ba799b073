#pragma once

#include "ParticleRenderers/SparkfieldBillboardSet.h"
#include "ParticleRenderers/SparkfieldSetRenderer.h"
#include "SparkfieldTypeFamily.h"

#include <typeinfo>

namespace Sparkfield
{

/// Draws each particle as a rectangle that faces the camera or follows a direction.
class SPARKFIELD_EXPORT BillboardRenderer : public SetRenderer<ParticleBillboardSet>
{
public:
    enum class BillboardType
    {
        Point,
        OrientedCommon,
        OrientedSelf,
        /// As OrientedSelf, along the (x, y, z) of the particle's orientation in place of its direction.
        OrientedShape,
        PerpendicularCommon,
        PerpendicularSelf
    };

    static constexpr BillboardType DEFAULT_BILLBOARD_TYPE = BillboardType::Point;
    static constexpr Ogre::BillboardOrigin DEFAULT_ORIGIN = Ogre::BBO_CENTER;
    static constexpr Ogre::BillboardRotationType DEFAULT_ROTATION_TYPE = Ogre::BBR_TEXCOORD;
    static inline const Ogre::Vector3 DEFAULT_COMMON_DIRECTION{0, 0, 1};
    static inline const Ogre::Vector3 DEFAULT_COMMON_UP_VECTOR{0, 1, 0};
    static constexpr bool DEFAULT_POINT_RENDERING = false;
    static constexpr bool DEFAULT_ACCURATE_FACING = false;

    static const PropertyTable& getPropertyTable();

    BillboardType getBillboardType() const { return mBillboardType; }
    void setBillboardType(BillboardType type);
    /// Which point of the rectangle lies at the particle.
    Ogre::BillboardOrigin getBillboardOrigin() const { return mSet.getBillboardOrigin(); }
    void setBillboardOrigin(Ogre::BillboardOrigin origin) { mSet.setBillboardOrigin(origin); }
    /// Whether a particle's z rotation turns the rectangle or only the texture on it.
    Ogre::BillboardRotationType getBillboardRotationType() const { return mSet.getBillboardRotationType(); }
    void setBillboardRotationType(Ogre::BillboardRotationType type) { mSet.setBillboardRotationType(type); }
    /// The two common vectors are not normalised: their length scales the rectangle.
    const Ogre::Vector3& getCommonDirection() const { return mSet.getCommonDirection(); }
    void setCommonDirection(const Ogre::Vector3& direction) { mSet.setCommonDirection(direction); }
    const Ogre::Vector3& getCommonUpVector() const { return mSet.getCommonUpVector(); }
    void setCommonUpVector(const Ogre::Vector3& up) { mSet.setCommonUpVector(up); }
    /// Point sprites, where the render system has them. Their size comes from the material.
    bool isPointRenderingEnabled() const { return mPointRendering; }
    void setPointRenderingEnabled(bool enabled);
    /// Whether each rectangle faces the camera's position rather than lying parallel to the screen.
    bool isUseAccurateFacing() const { return mSet.getUseAccurateFacing(); }
    void setUseAccurateFacing(bool accurate) { mSet.setUseAccurateFacing(accurate); }

    ParticleBillboardSet* getBillboardSet() { return &mSet; }

    bool _watchesParticles() const override { return typeid(*this) != typeid(BillboardRenderer); }
    void _notifyDefaultDimensions(float width, float height, float) override
    {
        mSet.setDefaultDimensions(width, height);
    }
    void _notifyParticleResized() override {}
    virtual void _notifyCurrentCamera(Ogre::Camera* camera) { mSet._notifyCurrentCamera(camera); }
    Ogre::SortMode _getSortMode() const override { return mSet._getSortMode(); }
    void copyAttributesTo(ParticleRenderer* renderer) override;

protected:
    void configureSet() override;
    void fillSet(std::span<VisualParticle* const> particles) override;

private:
    void applyPointRendering();

    BillboardType mBillboardType = DEFAULT_BILLBOARD_TYPE;
    bool mPointRendering = DEFAULT_POINT_RENDERING;
};

using BillboardRendererTranslator = TypeTranslator<BillboardRenderer>;
using BillboardRendererWriter = TypeWriter<BillboardRenderer>;
using BillboardRendererFactory = TypeFactory<BillboardRenderer, "Billboard">;

} // namespace Sparkfield
