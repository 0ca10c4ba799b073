#pragma once

#include "Externs/SparkfieldAttachableAffector.h"
#include "ParticleAffectors/SparkfieldSphereCollider.h"

namespace Sparkfield
{

/// A sphere for particles to collide with, around the node that it is attached to.
class SPARKFIELD_EXPORT SphereColliderExtern : public AttachableAffector<SphereCollider>
{
public:
    static const PropertyTable& getPropertyTable();
};

using SphereColliderExternTranslator = TypeTranslator<SphereColliderExtern>;
using SphereColliderExternWriter = TypeWriter<SphereColliderExtern>;
using SphereColliderExternFactory = TypeFactory<SphereColliderExtern, "SphereCollider">;

} // namespace Sparkfield
