#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Starts every particle at the emitter's own position.
class SPARKFIELD_EXPORT PointEmitter : public ParticleEmitter
{
};

using PointEmitterWriter = TypeWriter<PointEmitter>;
using PointEmitterFactory = TypeFactory<PointEmitter, "Point">;

} // namespace Sparkfield
