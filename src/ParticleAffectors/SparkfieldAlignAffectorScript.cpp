/*
 * Ties the resize option to its script keywords, accessors and default. Both keywords lead to the
 * same property.
 */
#include "ParticleAffectors/SparkfieldAlignAffector.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& AlignAffector::getPropertyTable()
{
    using T = AlignAffector;
    static const PropertyTable table{
        Property::value({Keyword::Resize, Keyword::AlignAffResize}, &T::isResize, &T::setResize, DEFAULT_RESIZE),
    };
    return table;
}

} // namespace Sparkfield
