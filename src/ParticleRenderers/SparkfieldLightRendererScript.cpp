#include "ParticleRenderers/SparkfieldLightRenderer.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& LightRenderer::getPropertyTable()
{
    static const PropertyTable table{
        Property::choice({Keyword::LightRendererLightType}, &LightRenderer::getLightType, &LightRenderer::setLightType,
                         {{Keyword::Point, Ogre::Light::LT_POINT}, {Keyword::Spot, Ogre::Light::LT_SPOTLIGHT}},
                         DEFAULT_LIGHT_TYPE),
        Property::value({Keyword::LightRendererSpecular}, &LightRenderer::getSpecularColour,
                        &LightRenderer::setSpecularColour, DEFAULT_SPECULAR),
        Property::value({Keyword::LightRendererAttRange}, &LightRenderer::getAttenuationRange,
                        &LightRenderer::setAttenuationRange, DEFAULT_ATT_RANGE),
        Property::value({Keyword::LightRendererAttConstant}, &LightRenderer::getAttenuationConstant,
                        &LightRenderer::setAttenuationConstant, DEFAULT_ATT_CONSTANT),
        Property::value({Keyword::LightRendererAttLinear}, &LightRenderer::getAttenuationLinear,
                        &LightRenderer::setAttenuationLinear, DEFAULT_ATT_LINEAR),
        Property::value({Keyword::LightRendererAttQuadratic}, &LightRenderer::getAttenuationQuadratic,
                        &LightRenderer::setAttenuationQuadratic, DEFAULT_ATT_QUADRATIC),
        Property::value({Keyword::LightRendererSpotInner}, &LightRenderer::getSpotlightInnerAngle,
                        &LightRenderer::setSpotlightInnerAngle, DEFAULT_SPOT_INNER_ANGLE),
        Property::value({Keyword::LightRendererSpotOuter}, &LightRenderer::getSpotlightOuterAngle,
                        &LightRenderer::setSpotlightOuterAngle, DEFAULT_SPOT_OUTER_ANGLE),
        Property::value({Keyword::LightRendererFalloff}, &LightRenderer::getSpotlightFalloff,
                        &LightRenderer::setSpotlightFalloff, DEFAULT_FALLOFF),
        Property::value({Keyword::LightRendererPowerscale}, &LightRenderer::getPowerScale,
                        &LightRenderer::setPowerScale, DEFAULT_POWER_SCALE),
        Property::value({Keyword::FlashFrequency}, &LightRenderer::getFlashFrequency, &LightRenderer::setFlashFrequency,
                        0),
        Property::value({Keyword::FlashLength}, &LightRenderer::getFlashLength, &LightRenderer::setFlashLength, 0),
        Property::value({Keyword::FlashRandom}, &LightRenderer::isFlashRandom, &LightRenderer::setFlashRandom, false),
    };
    return table;
}

} // namespace Sparkfield
