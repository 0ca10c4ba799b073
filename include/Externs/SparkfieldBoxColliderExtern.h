#pragma once

#include "Externs/SparkfieldAttachableAffector.h"
#include "ParticleAffectors/SparkfieldBoxCollider.h"

namespace Sparkfield
{

/// An axis-aligned box for particles to collide with, around the node that it is attached to.
class SPARKFIELD_EXPORT BoxColliderExtern : public AttachableAffector<BoxCollider>
{
public:
    static const PropertyTable& getPropertyTable();
};

using BoxColliderExternTranslator = TypeTranslator<BoxColliderExtern>;
using BoxColliderExternWriter = TypeWriter<BoxColliderExtern>;
using BoxColliderExternFactory = TypeFactory<BoxColliderExtern, "BoxCollider">;

} // namespace Sparkfield
