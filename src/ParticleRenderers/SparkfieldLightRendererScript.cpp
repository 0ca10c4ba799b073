/*
 * Ties script keywords to the light renderer's settings, giving for each its getter, its setter
 * and its default. The values reach the lights in two ways: LightRenderer::configure applies the
 * type, attenuation, cone and the like when a light is made, whereas the flash settings are read
 * as particles are processed. Negative ranges and outer angles are raised to 0 in configure, not
 * in this table.
 */
#include "ParticleRenderers/SparkfieldLightRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& LightRenderer::getPropertyTable()
{
    using T = LightRenderer;
    // Built on the first call. The type can be point or spot; OGRE's directional lights have no
    // keyword. With the default flash frequency of 0 a light stays lit, and the flash length and
    // the random switch have no effect until the frequency is above 0.
    static const PropertyTable table{
        Property::choice({Keyword::LightRendererLightType}, &T::getLightType, &T::setLightType,
                         {{Keyword::Point, Ogre::Light::LT_POINT}, {Keyword::Spot, Ogre::Light::LT_SPOTLIGHT}},
                         DEFAULT_LIGHT_TYPE),
        Property::value({Keyword::LightRendererSpecular}, &T::getSpecularColour, &T::setSpecularColour,
                        DEFAULT_SPECULAR),
        Property::value({Keyword::LightRendererAttRange}, &T::getAttenuationRange, &T::setAttenuationRange,
                        DEFAULT_ATT_RANGE),
        Property::value({Keyword::LightRendererAttConstant}, &T::getAttenuationConstant, &T::setAttenuationConstant,
                        DEFAULT_ATT_CONSTANT),
        Property::value({Keyword::LightRendererAttLinear}, &T::getAttenuationLinear, &T::setAttenuationLinear,
                        DEFAULT_ATT_LINEAR),
        Property::value({Keyword::LightRendererAttQuadratic}, &T::getAttenuationQuadratic, &T::setAttenuationQuadratic,
                        DEFAULT_ATT_QUADRATIC),
        Property::value({Keyword::LightRendererSpotInner}, &T::getSpotlightInnerAngle, &T::setSpotlightInnerAngle,
                        DEFAULT_SPOT_INNER_ANGLE),
        Property::value({Keyword::LightRendererSpotOuter}, &T::getSpotlightOuterAngle, &T::setSpotlightOuterAngle,
                        DEFAULT_SPOT_OUTER_ANGLE),
        Property::value({Keyword::LightRendererFalloff}, &T::getSpotlightFalloff, &T::setSpotlightFalloff,
                        DEFAULT_FALLOFF),
        Property::value({Keyword::LightRendererPowerscale}, &T::getPowerScale, &T::setPowerScale, DEFAULT_POWER_SCALE),
        Property::value({Keyword::FlashFrequency}, &T::getFlashFrequency, &T::setFlashFrequency, 0),
        Property::value({Keyword::FlashLength}, &T::getFlashLength, &T::setFlashLength, 0),
        Property::value({Keyword::FlashRandom}, &T::isFlashRandom, &T::setFlashRandom, false),
    };
    return table;
}

} // namespace Sparkfield
