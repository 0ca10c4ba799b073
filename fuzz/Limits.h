#pragma once

namespace Sparkfield
{
class ParticleSystem;
}

namespace Sparkfield::Fuzzing
{

/// Cuts down whatever a template asks for in memory and in work for each frame. A large request is slow, but it is no
/// fault. The steps of time need no cut: the library bounds those of an update and of a start.
void limit(ParticleSystem& system);

} // namespace Sparkfield::Fuzzing
