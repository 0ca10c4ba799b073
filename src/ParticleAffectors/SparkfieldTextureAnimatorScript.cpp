/*
 * Ties the animator's timing, index range, start mode and animation type to script keywords, the
 * type being chosen from three words.
 */
#include "ParticleAffectors/SparkfieldTextureAnimator.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& TextureAnimator::getPropertyTable()
{
    using T = TextureAnimator;
    // The time step names the flag mTimeStepSet where others give a default, since an unset step
    // means timing by each particle's life. Start and end are set apart from each other, so the
    // end can be below the start, a case the animator's stepping allows for.
    static const PropertyTable table{
        Property::value({Keyword::TimeStep, Keyword::TimeStepAnimation}, &T::getAnimationTimeStep,
                        &T::setAnimationTimeStep, &T::mTimeStepSet),
        Property::value({Keyword::StartTextureCoordsRange, Keyword::TextureCoordsStart}, &T::getTextureCoordsStart,
                        &T::setTextureCoordsStart, DEFAULT_TEXCOORDS_START),
        Property::value({Keyword::EndTextureCoordsRange, Keyword::TextureCoordsEnd}, &T::getTextureCoordsEnd,
                        &T::setTextureCoordsEnd, DEFAULT_TEXCOORDS_END),
        Property::value({Keyword::TextureStartRandom}, &T::isStartRandom, &T::setStartRandom, DEFAULT_START_RANDOM),
        Property::choice({Keyword::TextureAnimationType}, &T::getTextureAnimationType, &T::setTextureAnimationType,
                         {{Keyword::Loop, TextureAnimationType::Loop},
                          {Keyword::UpDown, TextureAnimationType::UpDown},
                          {Keyword::Random, TextureAnimationType::Random}},
                         DEFAULT_ANIMATION_TYPE),
    };
    return table;
}

} // namespace Sparkfield
