#pragma once

#include "ParticleRenderers/SparkfieldSlotRenderer.h"
#include "SparkfieldTypeFamily.h"

#include <OgreLight.h>

namespace Sparkfield
{

class SPARKFIELD_EXPORT LightRendererVisualData final : public SceneSlot
{
public:
    using SceneSlot::SceneSlot;
    ~LightRendererVisualData() override;

    Ogre::Light* getLight() const { return static_cast<Ogre::Light*>(scene.getObject()); }

    /// Seconds since the last flash was due, and that it has been on. Both carry over to the next particle.
    float flashIntervalTimer = 0;
    float flashLengthTimer = 0;
};

/// Makes every visual particle a light of its colour that shines along its direction. It draws nothing itself.
///
/// The settings of the lights reach them at the next preparation.
class SPARKFIELD_EXPORT LightRenderer : public SlotRenderer
{
public:
    static constexpr Ogre::Light::LightTypes DEFAULT_LIGHT_TYPE = Ogre::Light::LT_POINT;
    static inline const Ogre::ColourValue DEFAULT_DIFFUSE{0, 0, 0, 1};
    static inline const Ogre::ColourValue DEFAULT_SPECULAR{0, 0, 0, 1};
    static constexpr float DEFAULT_ATT_RANGE = 100000;
    static constexpr float DEFAULT_ATT_CONSTANT = 1;
    static constexpr float DEFAULT_ATT_LINEAR = 0;
    static constexpr float DEFAULT_ATT_QUADRATIC = 0;
    static inline const Ogre::Radian DEFAULT_SPOT_INNER_ANGLE{Ogre::Degree(30)};
    static inline const Ogre::Radian DEFAULT_SPOT_OUTER_ANGLE{Ogre::Degree(40)};
    static constexpr float DEFAULT_FALLOFF = 1;
    static constexpr float DEFAULT_POWER_SCALE = 1;

    static const PropertyTable& getPropertyTable();

    Ogre::Light::LightTypes getLightType() const { return mSettings.lightType; }
    void setLightType(Ogre::Light::LightTypes lightType) { mSettings.lightType = lightType; }

    const Ogre::ColourValue& getSpecularColour() const { return mSettings.specularColour; }
    void setSpecularColour(const Ogre::ColourValue& colour) { mSettings.specularColour = colour; }

    float getAttenuationRange() const { return mSettings.attenuationRange; }
    void setAttenuationRange(float range) { mSettings.attenuationRange = range; }
    float getAttenuationConstant() const { return mSettings.attenuationConstant; }
    void setAttenuationConstant(float constant) { mSettings.attenuationConstant = constant; }
    float getAttenuationLinear() const { return mSettings.attenuationLinear; }
    void setAttenuationLinear(float linear) { mSettings.attenuationLinear = linear; }
    float getAttenuationQuadratic() const { return mSettings.attenuationQuadratic; }
    void setAttenuationQuadratic(float quadratic) { mSettings.attenuationQuadratic = quadratic; }

    const Ogre::Radian& getSpotlightInnerAngle() const { return mSettings.spotlightInnerAngle; }
    void setSpotlightInnerAngle(const Ogre::Radian& angle) { mSettings.spotlightInnerAngle = angle; }
    const Ogre::Radian& getSpotlightOuterAngle() const { return mSettings.spotlightOuterAngle; }
    void setSpotlightOuterAngle(const Ogre::Radian& angle) { mSettings.spotlightOuterAngle = angle; }
    float getSpotlightFalloff() const { return mSettings.spotlightFalloff; }
    void setSpotlightFalloff(float falloff) { mSettings.spotlightFalloff = falloff; }

    float getPowerScale() const { return mSettings.powerScale; }
    void setPowerScale(float powerScale) { mSettings.powerScale = powerScale; }

    /// Seconds from one flash to the next; 0 for a steady light. A flashing light starts dark.
    float getFlashFrequency() const { return mSettings.flashFrequency; }
    void setFlashFrequency(float seconds) { mSettings.flashFrequency = seconds; }
    /// Seconds that a flash stays on.
    float getFlashLength() const { return mSettings.flashLength; }
    void setFlashLength(float seconds) { mSettings.flashLength = seconds; }
    /// Whether a coin is tossed instead, whenever a flash is due, to switch the light over.
    bool isFlashRandom() const { return mSettings.flashRandom; }
    void setFlashRandom(bool random) { mSettings.flashRandom = random; }

    void _processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed,
                          bool firstParticle) override;
    virtual void _notifyCurrentCamera(Ogre::Camera*) {}
    void copyAttributesTo(ParticleRenderer* renderer) override;

protected:
    void makeSlots(ParticleTechnique& technique, Ogre::SceneNode* parent) override;
    // Lights are placed in the update, and OGRE chooses them before it looks at the system.
    bool isPassedOver() const override { return false; }

private:
    struct Settings
    {
        Ogre::Light::LightTypes lightType = DEFAULT_LIGHT_TYPE;
        Ogre::ColourValue specularColour = DEFAULT_SPECULAR;
        float attenuationRange = DEFAULT_ATT_RANGE;
        float attenuationConstant = DEFAULT_ATT_CONSTANT;
        float attenuationLinear = DEFAULT_ATT_LINEAR;
        float attenuationQuadratic = DEFAULT_ATT_QUADRATIC;
        Ogre::Radian spotlightInnerAngle = DEFAULT_SPOT_INNER_ANGLE;
        Ogre::Radian spotlightOuterAngle = DEFAULT_SPOT_OUTER_ANGLE;
        float spotlightFalloff = DEFAULT_FALLOFF;
        float powerScale = DEFAULT_POWER_SCALE;
        float flashFrequency = 0;
        float flashLength = 0;
        bool flashRandom = false;
    };

    void configure(Ogre::Light& light) const;
    /// Runs the slot's timers, and says whether its light is on.
    bool flash(LightRendererVisualData& slot, float timeElapsed) const;

    Settings mSettings;
};

using LightRendererTranslator = TypeTranslator<LightRenderer>;
using LightRendererWriter = TypeWriter<LightRenderer>;
using LightRendererFactory = TypeFactory<LightRenderer, "Light">;

} // namespace Sparkfield
